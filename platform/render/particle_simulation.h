#pragma once
// ParticleSimulation: the particles of one particle system, in a pool of fixed capacity. Particles move
// in world space from where they were emitted (a moving emitter leaves a trail), with their look's
// gravity, spin, size over life and colour over life.
#include <vector>

#include "core/math.h"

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

    const std::vector<Particle>& particles() const { return particles_; }
    int count() const { return static_cast<int>(particles_.size()); }
    void Clear();

  private:
    std::vector<Particle> particles_;
};
