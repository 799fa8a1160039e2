/*
 * Builds the beach's two tables of numbers, one for the order cycle and one for the juice machine.
 * Both are static locals, made on the first call and then handed out by const reference, so
 * callers share one copy that they can't change.
 */
#include "stations/beach/BeachValues.h"

#include "stations/common/Faces.h"

namespace beach {

namespace {

using station::customer6_reactions;
using station::CustomerFaces;
using station::usual_faces;

station::StationValues make() {
  station::StationValues v;
  v.level_object = "Level2";
  v.station_name = "Level2";
  v.stand_min = -2.33f;
  v.stand_max = 2.59f;
  v.patience_switch = 6;
  v.long_min = 55;
  v.long_max = 60;
  v.short_min = 18;
  v.short_max = 22;
  v.counter_key = "main_counter";
  v.interstitial_flag_key = "helper2";
  v.interstitial_at = 7;
  v.bubble_position = {
      {{-1, 1.6f}, {-1.59f, 0.6f}, {-1.59f, 0.2f}, {-1.59f, 0.6f}, {-1.02f, 0.8f}, {-0.95f, 1.7f}}};
  v.coin_dy = {0.73f, -0.5f, -0.8f, -0.8f, 0.1f, 1.15f};
  // The whole table is assigned first; the entries at 4 and 5 then replace two of its rows, so
  // they must stay below this line.
  v.faces = usual_faces();
  v.faces[4] = CustomerFaces{};  // no faces at this station
  v.faces[5] = customer6_reactions();
  v.coin_target = {2.12f, 2.91f};
  v.time_up_sets_a3 = true;
  return v;
}

}  // namespace

const station::StationValues& values() {
  static const station::StationValues v = make();
  return v;
}

// The named initialisers must keep the order in which the structs declare their fields, or the
// table won't compile.
const station::JuiceValues& juice() {
  static const station::JuiceValues v{
      .pour = {.item = "Mango_Bowl",
               .particle = "Mango_Particle",
               .sound = "Juice_Sound",
               .pour_spot = {-3.31f, 2.75f},
               .tilt = 75.19f,
               .rest_spot = {-4.211f, -0.047f},
               .start_wait = 0.5f,
               .pour_time = 1.5f,
               .straighten_wait = 0.5f,
               .back_wait = 0.3f},
      .rest_wait = 0,
      .rest_orders = {10, 13, 11, 11},
      .glass_at = {-3.314f, 0.194f, 0},
      .rearm = station::BowlRearm::OnServe,
  };
  return v;
}

}  // namespace beach
