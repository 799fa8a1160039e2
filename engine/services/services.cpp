/*
 * Gives the engine services that need no window, and drives the adverts once a frame.
 */
#include "engine/services/services.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/local_ads_sdk.h"

namespace stage {

Services::Services()
    : ads(std::make_unique<LocalAdsSdk>()),
      browser(std::make_unique<HeadlessBrowser>()),
      alert(std::make_unique<HeadlessAlert>()) {}

Services::~Services() = default;

void Services::frame(World& world) {
  if (!ads) return;
  // Advancing first lets events raised by its timers go out in this same frame.
  ads->advance(world.clock().real_delta, world.input());
  ads->deliver_events();
}

}  // namespace stage
