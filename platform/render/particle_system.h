#pragma once
// ParticleSystem: the play state and settings of a particle effect (sparkle bursts, gem flights, star
// showers). A play lasts `duration` seconds of emission; without `loop` the system keeps playing until
// the last particle emitted has lived `startLifetime` more seconds, then stops by itself. Times are the
// engine's frame time.
//
// The particles themselves are simulated in Update (see ParticleSimulation), from the first update after
// Play: `burstCount` at once at the start of each cycle and `emissionRate` per second while emitting, at
// most ParticleSimulation::kCapacity out at once. Each lives up to `startLifetime` seconds in world space,
// starting at the node's position, or at a random opaque point of `shapeSpriteRenderer`'s sprite when
// that is set; the direction of emission turns with the node's rotation. Speeds and sizes are world
// units, not scaled by the node. What `look` adds to these fields is described in render/particle_look.h.
// An inactive or disabled system has no particles.
#include <memory>
#include <string>
#include <vector>

#include "core/component.h"
#include "core/math.h"
#include "core/ref.h"
#include "render/particle_emission.h"
#include "render/particle_look.h"
#include "render/particle_simulation.h"
#include "render/sorting_layer.h"
#include "render/sprite_renderer.h"
#include "resources/sprite.h"

class ParticleSystem : public Component {
  public:
    bool playOnAwake = true;  // plays whenever its object becomes active
    bool loop = false;
    float duration = 1.0f;       // seconds of emission per play (per cycle when looping)
    float startLifetime = 1.0f;  // seconds each particle lives
    float startSpeed = 5.0f;     // world units per second
    float startSize = 0.1f;      // world units
    Color startColor = Color::white();
    float emissionRate = 10.0f;    // particles per second while emitting
    int burstCount = 0;            // particles emitted at once at the start of each cycle
    std::string look = "sparkle";  // particle picture: "sparkle", "gem" or "star"
    // When set, particles start on this renderer's sprite instead of at the node.
    Ref<SpriteRenderer> shapeSpriteRenderer;
    std::string sortingLayerName = SortingLayer::kDefault;
    int sortingOrder = 0;

    // Starts a play from the beginning; no effect while it is already playing or while its object is
    // inactive.
    void Play();
    // Ends emission; particles already out live on for their lifetime.
    void Stop();
    // Removes the particles already out; emission goes on if it is playing.
    void Clear();

    bool isPlaying() const;
    bool isEmitting() const;
    // Particles may still be out: playing, or stopped less than a lifetime ago and not cleared since.
    bool IsAlive() const;
    // Seconds into the current cycle of emission (0 when not playing).
    float time() const;

    // What the draw path draws: the particles out now, and the look's sprite (null when the look has
    // none or its file is missing).
    const std::vector<Particle>& liveParticles() const { return simulation_.particles(); }
    Sprite* particleSprite() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    double Elapsed() const;
    // The look named by `look`; an unknown name is logged once and shows as the default look.
    const ParticleLook& ChosenLook();
    // The point a new particle starts from.
    Vector3 EmissionPoint() const;

    bool playing_ = false;
    double startTime_ = 0;
    double particlesEndTime_ = 0;  // when the last particle emitted before a Stop dies
    ParticleSimulation simulation_;
    ParticleEmission emission_;
    std::string unknownLook_;  // the unknown look last logged
    // The picture the particles were last shaped on: its decoded pixels are given back once the burst
    // is over or the shape shows another picture.
    std::weak_ptr<Texture> shaped_;
    bool loggedFull_ = false;
};
