/*
 * Holds the desert station's settings and hands them to the shared code by reference. Each set is
 * a local static, built on the first call and kept until the program ends, so callers can keep the
 * reference.
 */
#include "stations/desert/DesertValues.h"

#include <array>

#include "stations/common/Faces.h"

namespace desert {

namespace {

using station::customer6_reactions;
using station::usual_faces;

// Fields not assigned here keep the defaults of StationValues.
station::StationValues make() {
  station::StationValues v;
  v.level_object = "Level3";
  v.station_name = "Level3";
  v.stand_min = -2.33f;
  v.stand_max = 2.59f;
  v.patience_switch = 3;
  v.long_min = 55;
  v.long_max = 60;
  v.short_min = 18;
  v.short_max = 22;
  v.counter_key = "main_counter3";
  v.interstitial_flag_key = "helper3";
  v.interstitial_at = 1;
  v.bubble_position = {
      {{-1, 1.9f}, {-1.59f, 1}, {-1.59f, 0.5f}, {-1.59f, 1}, {-1.02f, 1.5f}, {-0.95f, 1.7f}}};
  v.coin_dy = {0.7f, -0.8f, -0.8f, -0.9f, 0.8f, 0.7f};
  // The usual faces must be assigned first: they replace the whole set and would overwrite the
  // special entry for index 5, the sixth customer.
  v.faces = usual_faces();
  v.faces[5] = customer6_reactions();
  v.coin_target = {2.17f, 2.83f};
  v.logs_patience = false;
  v.time_up_sets_a3 = true;
  v.served_pauses_timer = true;
  return v;
}

}  // namespace

const station::StationValues& values() {
  static const station::StationValues v = make();
  return v;
}

const station::JuiceValues& juice() {
  static const station::JuiceValues v{
      .pour = {.item = "Mango_Bowl",
               .particle = "Mango_Particle",
               .sound = "Juice_Sound",
               .pour_spot = {-3.11f, 2.76f},
               .tilt = 75.19f,
               .rest_spot = {-4.246f, -0.084f},
               .start_wait = 0.5f,
               .pour_time = 1.5f,
               .straighten_wait = 0.5f,
               .back_wait = 0.3f},
      // The bowl settles for half a second on its way home before the button is readied.
      .rest_wait = 0.5f,
      .rest_orders = {10, 13, 11, 11},
      .glass_at = {-3.306f, 0.2f, 0},
      .rearm = station::BowlRearm::OnServe,
  };
  return v;
}

// The index must be 0 to 3, as the array access does not check it. For example, bottle(2) copies
// Juice3 into Juice3_Container at local position (2.04, -2.02, 0).
const supply::CopySpec& bottle(int i) {
  using supply::Place;
  static const std::array<supply::CopySpec, kBottles> specs{{
      {"Juice1", "Juice1_Container", Place::LocalAfter, {1.77f, -0.84f, 0}},
      {"Juice2", "Juice2_Container", Place::LocalAfter, {3.15f, -0.9f, 0}},
      {"Juice3", "Juice3_Container", Place::LocalAfter, {2.04f, -2.02f, 0}},
      {"Juice4", "Juice4_Container", Place::LocalAfter, {3.36f, -2.09f, 0}},
  }};
  return specs[i];
}

}  // namespace desert
