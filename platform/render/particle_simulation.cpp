#include "render/particle_simulation.h"

void ParticleSimulation::Clear() {
    particles_.clear();
}
