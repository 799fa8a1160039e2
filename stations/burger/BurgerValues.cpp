/*
 * Builds the burger station's two tables of numbers, one for the order cycle and one for the juice
 * machine. They are made on the first call and shared by const reference from then on, so a change
 * here reaches every reader of the tables.
 */
#include "stations/burger/BurgerValues.h"

#include "stations/common/Faces.h"

namespace burger {

namespace {

station::StationValues make() {
  station::StationValues v;
  v.level_object = "Level1";
  v.station_name = "Level1_SCript";
  v.stand_min = -2.33f;
  v.stand_max = 2.59f;
  v.patience_switch = 6;
  v.long_min = 55;
  v.long_max = 60;
  v.short_min = 22;
  v.short_max = 28;
  v.counter_key = "main_counter1";
  // The fields interstitial_at and time_up_sets_a3 aren't set in this table, so they keep the
  // defaults of StationValues.
  v.interstitial_flag_key = "helper1";
  v.bubble_position = {{{-1, 1.54f},
                        {-1.59f, 0.6f},
                        {-1.59f, -0.02f},
                        {-1.59f, 0.6f},
                        {-1.02f, 1.5f},
                        {-0.95f, 0.08f}}};
  v.coin_dy = {0.44f, -0.7f, -0.9f, -0.9f, 0.5f, -0.7f};
  v.faces = station::usual_faces();
  v.coin_target = {2.05f, 2.85f};
  return v;
}

}  // namespace

// Being a static local, the table is ready even if a caller asks for it during the program's
// static initialisation.
const station::StationValues& values() {
  static const station::StationValues v = make();
  return v;
}

const station::JuiceValues& juice() {
  static const station::JuiceValues v{
      .pour = {.item = "Mango_Bowl",
               .particle = "Mango_Particle",
               .sound = "Juice_Sound",
               .pour_spot = {-4.08f, 2.04f},
               .tilt = 75.19f,
               .rest_spot = {-3.6f, 0.51f},
               .start_wait = 0.5f,
               .pour_time = 1.5f,
               .straighten_wait = 0.5f,
               .back_wait = 0.3f},
      .rest_wait = 0,
      .rest_orders = {5, 7, 6, 6},
      .glass_at = {-4.295f, 0.301f, 0},
      .rearm = station::BowlRearm::WhenNoGlassWaits,
  };
  return v;
}

}  // namespace burger
