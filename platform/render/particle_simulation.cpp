/*
 * Emits particles with randomised birth values and ages them until they die. Two arrays run in
 * parallel: a body holds what was fixed at birth plus its age, and the particle at the same index
 * holds the look derived from it. Pose recomputes that look from the age alone, so motion does not
 * build up error from step to step.
 */
#include "render/particle_simulation.h"

#include <cmath>

#include "core/random.h"

namespace {
constexpr float kGravity = 9.81f;  // world units per second², times the look's modifier

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

bool ParticleSimulation::Emit(const ParticleLook& look, const Start& start, Vector3 origin, float age) {
    if (count() >= kCapacity) return false;
    // Storage is reserved at the first emission, so a simulation that never emits allocates none
    // here.
    if (particles_.capacity() == 0) {
        particles_.reserve(kCapacity);
        bodies_.reserve(kCapacity);
    }
    const ParticleLook::Tint& tint = look.palette[static_cast<size_t>(
        Random::RangeInclusive(0, static_cast<int>(look.palette.size()) - 1))];
    // Half the spread goes to either side: the gem's 70 degrees around 90, with a start direction
    // of 0, gives 55 to 125.
    const float half = look.spreadDegrees * 0.5f;
    const float direction =
        (start.directionDegrees + look.directionDegrees + Random::Range(-half, half)) * Mathf::Deg2Rad;
    const float speed = start.speed * Random::Range(look.speedMin, 1.0f);
    Body body;
    body.origin = origin;
    body.velocity = Vector3{std::cos(direction), std::sin(direction), 0} * speed;
    body.age = age;
    body.lifetime = start.lifetime * Random::Range(look.lifetimeMin, 1.0f);
    body.size = start.size * Random::Range(look.sizeMin, 1.0f);
    body.rotation = Random::Range(0.0f, 360.0f);
    body.spin =
        Random::Range(look.spinMin, look.spinMax) * (Random::RangeInclusive(0, 1) == 0 ? -1.0f : 1.0f);
    body.birth = Times(start.color, tint.birth);
    body.death = Times(start.color, tint.death);
    // Returns true because false means full. A zero lifetime at age 0 also stops here, before Pose
    // would divide by it.
    if (!(body.age < body.lifetime)) return true;  // born dead: nothing to show
    bodies_.push_back(body);
    particles_.emplace_back();
    Pose(look, body, particles_.back());
    return true;
}

void ParticleSimulation::Advance(const ParticleLook& look, float dt) {
    // Keeps the living in order, packed at the front.
    size_t kept = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body& body = bodies_[i];
        body.age += dt;
        if (!(body.age < body.lifetime)) continue;
        // `kept` never passes `i`, so no unread body is overwritten. If the second of three dies,
        // the third moves into its slot and is posed there.
        bodies_[kept] = body;
        Pose(look, body, particles_[kept]);
        ++kept;
    }
    bodies_.resize(kept);
    particles_.resize(kept);
}

void ParticleSimulation::Clear() {
    particles_.clear();
    bodies_.clear();
}

void ParticleSimulation::Pose(const ParticleLook& look, const Body& body, Particle& out) {
    const float t = body.age / body.lifetime;
    const Vector3 gravity{0, -kGravity * look.gravityModifier, 0};
    // Closed form of constant acceleration, so a particle emitted with an age starts where it
    // would have moved to by then.
    out.position = body.origin + body.velocity * body.age + gravity * (0.5f * body.age * body.age);
    out.size = body.size * look.SizeAt(t);
    out.color = Color::Lerp(body.birth, body.death, t);
    out.color.a *= look.FadeAt(t);
    out.rotation = body.rotation + body.spin * body.age;
}
