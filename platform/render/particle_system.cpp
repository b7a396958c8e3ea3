/*
 * Runs a particle effect's clock and feeds it to the emission schedule and the particle pool. Play
 * stamps the start time; isPlaying and isEmitting are worked out from it on demand, so a play
 * without looping runs out by itself and playing_ can stay true after it. Update ages the
 * particles already out, lets go of a shape picture that is no longer read, then steps the
 * emission, whose callback adds each particle due. OnDisable stops before it clears, since Stop
 * sets an end time that Clear has to wipe.
 */
#include "render/particle_system.h"

#include <cmath>
#include <limits>

#include "core/game_object.h"
#include "core/log.h"
#include "core/redraw.h"
#include "core/reflection.h"
#include "core/time.h"
#include "core/transform.h"
#include "render/particle_shape.h"
#include "resources/resources.h"

BD_REGISTER_COMPONENT(ParticleSystem) {
    r.Field("playOnAwake", &ParticleSystem::playOnAwake);
    r.Field("loop", &ParticleSystem::loop);
    r.Field("duration", &ParticleSystem::duration);
    r.Field("startLifetime", &ParticleSystem::startLifetime);
    r.Field("startSpeed", &ParticleSystem::startSpeed);
    r.Field("startSize", &ParticleSystem::startSize);
    r.Field("startColor", &ParticleSystem::startColor);
    r.Field("emissionRate", &ParticleSystem::emissionRate);
    r.Field("burstCount", &ParticleSystem::burstCount);
    r.Field("look", &ParticleSystem::look);
    r.Field("shapeSpriteRenderer", &ParticleSystem::shapeSpriteRenderer);
    r.Field("sortingLayerName", &ParticleSystem::sortingLayerName);
    r.Field("sortingOrder", &ParticleSystem::sortingOrder);
    r.Method("Play", &ParticleSystem::Play);
    r.Method("Stop", &ParticleSystem::Stop);
    r.Method("Clear", &ParticleSystem::Clear);
}

double ParticleSystem::Elapsed() const {
    return Time::timeAsDouble - startTime_;
}

void ParticleSystem::Play() {
    // isPlaying stays true while the last particles live out, so a call in that time does nothing
    // either: with a duration and a lifetime of 1 second, a play without loop can be restarted
    // from second 2.
    if (isPlaying() || !gameObject()->activeInHierarchy()) return;
    playing_ = true;
    startTime_ = Time::timeAsDouble;
    emission_.Restart(startTime_);
    // The shape is made on a worker until the first particle needs it (at once when it is due now).
    if (const SpriteRenderer* shape = shapeSpriteRenderer.get()) ParticleShape::Prefetch(*shape);
}

void ParticleSystem::Stop() {
    if (!isPlaying()) return;
    // Stopped 0.4 seconds into emission with a lifetime of 1, particles may be out until 1.4.
    // After emission the last one was born no later than startTime_ + duration, so the end counts
    // from there.
    if (isEmitting())
        particlesEndTime_ = Time::timeAsDouble + startLifetime;
    else
        particlesEndTime_ = startTime_ + duration + startLifetime;
    // Cleared last: isEmitting above reads it.
    playing_ = false;
}

void ParticleSystem::Clear() {
    particlesEndTime_ = 0;
    simulation_.Clear();
    // Past its emission a play has nothing left but the particles.
    if (isPlaying() && !isEmitting()) playing_ = false;
}

bool ParticleSystem::isPlaying() const {
    return playing_ && (loop || Elapsed() < duration + startLifetime);
}

bool ParticleSystem::isEmitting() const {
    return playing_ && (loop || Elapsed() < duration);
}

bool ParticleSystem::IsAlive() const {
    return isPlaying() || Time::timeAsDouble < particlesEndTime_;
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0;
    const double t = Elapsed();
    // fmod by 0 would give NaN. With duration 2, second 5 of a looping play gives 1; without loop
    // the value stays at 2 while the last particles live out.
    if (duration <= 0) return 0;
    return static_cast<float>(loop ? std::fmod(t, duration) : std::min<double>(t, duration));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    // Nothing reads the shape of a cleared system.
    if (const std::shared_ptr<Texture> shaped = shaped_.lock()) shaped->ForgetOpaqueMask();
    shaped_.reset();
}

void ParticleSystem::Update() {
    const ParticleLook& shown = ChosenLook();
    // Comes before the emission step: a new particle already gets its age up to now, and ageing it
    // here as well would count time twice.
    simulation_.Advance(shown, Time::deltaTime);
    if (isPlaying() || simulation_.count() > 0) Redraw::Request();
    const SpriteRenderer* shape = shapeSpriteRenderer.get();
    const std::shared_ptr<Texture> picture =
        shape && shape->sprite ? shape->sprite->sharedTexture() : nullptr;
    if (const std::shared_ptr<Texture> shaped = shaped_.lock();
        shaped && (shaped != picture || (!isPlaying() && simulation_.count() == 0))) {
        // Keep a picture's shape only while a burst reads it.
        shaped->ForgetOpaqueMask();
        shaped_.reset();
    }
    // Tests playing_ and not isPlaying, so a long frame that runs past the end of the play still
    // gets its step, bounded by emissionEnd.
    if (!playing_) return;
    // A shape that got a new picture has its mask made on a worker until the next particle needs it
    // (while particles can still come: after that the burst reads no shape).
    if (shape && isEmitting()) {
        ParticleShape::Prefetch(*shape);
        shaped_ = picture;
    }

    ParticleEmission::Play play;
    play.start = startTime_;
    play.emissionEnd = loop ? std::numeric_limits<double>::infinity() : startTime_ + duration;
    play.cycle = duration;
    play.burstCount = burstCount;
    play.rate = emissionRate;
    ParticleSimulation::Start start;
    start.lifetime = startLifetime;
    start.speed = startSpeed;
    start.size = startSize;
    start.color = startColor;
    start.directionDegrees = transform()->rotationZ();
    const double now = Time::timeAsDouble;
    // The age makes up for late frames: a particle due at 10.02 and emitted at 10.05 starts 0.03
    // seconds old, as if it had left on time.
    emission_.Step(play, now, startLifetime, [&](double due) {
        if (simulation_.Emit(shown, start, EmissionPoint(), static_cast<float>(now - due))) return true;
        if (!loggedFull_) {
            Debug::LogWarning("ParticleSystem on '" + name() + "': more than " +
                              std::to_string(ParticleSimulation::kCapacity) +
                              " particles at once; the rest are not emitted");
            loggedFull_ = true;
        }
        return false;
    });
}

const ParticleLook& ParticleSystem::ChosenLook() {
    if (const ParticleLook* found = ParticleLook::Find(look)) return *found;
    if (look != unknownLook_) {
        Debug::LogWarning("ParticleSystem on '" + name() + "': unknown look '" + look +
                          "' (sparkle, gem or star); showing " + std::string(ParticleLook::Default().name));
        unknownLook_ = look;
    }
    return ParticleLook::Default();
}

Vector3 ParticleSystem::EmissionPoint() const {
    // An unset shape, or one that yields no point, falls back to the node's position.
    if (const SpriteRenderer* shape = shapeSpriteRenderer.get())
        if (std::optional<Vector3> point = ParticleShape::RandomPoint(*shape)) return *point;
    return transform()->position();
}

// Finds the look itself because ChosenLook may log and write unknownLook_, which a const method
// cannot.
Sprite* ParticleSystem::particleSprite() const {
    const ParticleLook* found = ParticleLook::Find(look);
    const ParticleLook& shown = found ? *found : ParticleLook::Default();
    if (shown.spritePath.empty()) return nullptr;
    return Resources::LoadSprite(shown.spritePath);
}
