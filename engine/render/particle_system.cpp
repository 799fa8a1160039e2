/*
 * Keeps a burst as a flag and a start time: play stamps the game clock, and is_playing compares it
 * with lifetime at each call.
 */
#include "engine/render/particle_system.h"

#include "engine/core/world.h"

namespace stage {

void ParticleSystem::describe(ClassInfo<ParticleSystem>& c) {
  c.field("sprite", &ParticleSystem::sprite);
  c.field("count", &ParticleSystem::count);
  c.field("spread", &ParticleSystem::spread);
  c.field("lifetime", &ParticleSystem::lifetime);
  c.field("play_on_start", &ParticleSystem::play_on_start);
  c.method("play", &ParticleSystem::play);
  c.method("stop", &ParticleSystem::stop);
}

STAGE_REGISTER(ParticleSystem)

void ParticleSystem::start() {
  if (play_on_start) play();
}

void ParticleSystem::play() {
  playing_ = true;
  ++plays_;
  started_ = World::current().clock().time;
}

void ParticleSystem::stop() {
  playing_ = false;
}

// playing_ stays set when the time runs out, so the clock decides: started at 2 with lifetime 1,
// the burst ends at about 3.
bool ParticleSystem::is_playing() const {
  World* w = World::current_or_null();
  return playing_ && w && w->clock().time + kTimeEpsilon < started_ + lifetime;
}

}  // namespace stage
