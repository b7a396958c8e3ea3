#pragma once
// ParticlesScript: the particle burst of the versus screen, and the logo intro (LogoAnimation), which
// switches the lightning bolts off, marks "KEY2" and goes on to the title scene "Loading". What starts
// the logo intro is its scene (an animation event).
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"

class ParticlesScript : public Component {
  public:
    Ref<GameObject> VsScene_Object;  // children 5 and 6 carry the lightning-bolt effects

    Routine LogoAnimation();
    // Plays the particle system of the object named "StarParticles".
    void VS_fun();
    // Kept for the scenes' bindings; they have no effect.
    void Particle_VsLine() {}
    void AudioVs() {}
    void vsSound() {}
};
