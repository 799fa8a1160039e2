/*
 * Builds the pizza station's figures once and gives the same constant object to every caller,
 * Level4's constructor among them.
 */
#include "stations/pizza/PizzaValues.h"

#include "stations/common/Faces.h"

namespace pizza {

namespace {

station::StationValues make() {
  station::StationValues v;
  v.level_object = "Level4";
  v.station_name = "Level4";
  v.stand_min = -2.33f;
  v.stand_max = 2.59f;
  v.patience_switch = 6;
  v.long_min = 55;
  v.long_max = 60;
  v.short_min = 24;
  v.short_max = 29;
  v.counter_key = "main_counter4";
  v.interstitial_flag_key = "helper4";
  v.bubble_position = {
      {{-1, 1.7f}, {-1.59f, 0.8f}, {-1.59f, 0.5f}, {-1.59f, 0.8f}, {-1.02f, 1.6f}, {-0.95f, 0.6f}}};
  v.coin_dy = {0.95f, -0.35f, -0.6f, -0.6f, 0.9f, -0.35f};
  v.faces = station::usual_faces();
  v.coin_target = {2.34f, 2.88f};
  v.coin_logs_total = true;
  v.served_pauses_timer = true;
  return v;
}

}  // namespace

const station::StationValues& values() {
  // Filled on the first call, so it is ready even for a caller that runs while other global
  // objects are still being set up.
  static const station::StationValues v = make();
  return v;
}

}  // namespace pizza
