#pragma once
// ParticleSimulation: the particles of one particle system, in a pool of fixed capacity (taken on the
// first emission, never grown). Particles move in world space from where they were emitted, so a moving
// emitter leaves a trail; their motion, size and colour follow their look (render/particle_look.h) and
// are worked out from their age, the same at any frame rate.
#include <vector>

#include "core/math.h"
#include "render/particle_look.h"

// One live particle as the draw path sees it: world position, size in world units (the sprite is drawn
// that wide), tint and rotation in degrees about z.
struct Particle {
    Vector3 position;
    float size = 0;
    Color color;
    float rotation = 0;
};

class ParticleSimulation {
  public:
    // Most particles one system has out at once; emission past it is dropped.
    static constexpr int kCapacity = 500;

    // The field values a new particle starts from (the look varies them).
    struct Start {
        float lifetime = 1;
        float speed = 0;
        float size = 0;
        Color color;
        float directionDegrees = 0;  // turns the look's direction of emission (the emitter's rotation)
    };

    // Adds a particle at `origin` that has already lived `age` seconds. False when the pool is full.
    bool Emit(const ParticleLook& look, const Start& start, Vector3 origin, float age);
    // Ages every particle by dt seconds; those past their lifetime go.
    void Advance(const ParticleLook& look, float dt);
    void Clear();

    // Oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    int count() const { return static_cast<int>(particles_.size()); }

  private:
    // What a particle was born with, parallel to particles_.
    struct Body {
        Vector3 origin;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0;
        float rotation = 0;
        float spin = 0;  // degrees per second
        Color birth;
        Color death;
    };

    static void Pose(const ParticleLook& look, const Body& body, Particle& out);

    std::vector<Particle> particles_;
    std::vector<Body> bodies_;
};
