/*
 * Builds the ice-land station's constant tables: one set of order-cycle values and one row for
 * each drink line. Each table is a function-local static, built on the first call and then
 * returned by const reference, so Level5's routines can hold a row across their waits. The jars,
 * the water glass and the milk all go through poured(), which gives them common timings and takes
 * only names, spots and tilt from the row.
 */
#include "stations/iceland/IceValues.h"

#include "stations/common/Faces.h"

namespace iceland {

namespace {

station::StationValues make() {
  station::StationValues v;
  v.level_object = "Level5";
  v.station_name = "Level5";
  v.stand_min = -0.74f;
  v.stand_max = 0.73f;
  v.patience_switch = 4;
  v.long_min = 55;
  v.long_max = 60;
  v.short_min = 25;
  v.short_max = 32;
  v.counter_key = "main_counter5";
  v.interstitial_flag_key = "helper5";
  v.bubble_position = {
      {{-1, 1.8f}, {-1.59f, 0.8f}, {-1.59f, 0.4f}, {-1.59f, 0.8f}, {-1.02f, 1}, {-0.95f, 0.5f}}};
  v.coin_dy = {0.3f, -1.1f, -0.9f, -0.9f, -0.5f, -1};
  v.faces = station::usual_faces();
  // These two must follow the assignment of the usual faces, which would otherwise overwrite them.
  // Index 4 is customer 5 and index 5 is customer 6.
  v.faces[4] = {};  // customers 5 and 6 keep their faces here, whatever the outcome
  v.faces[5] = {};
  v.coin_target = {2.33f, 2.84f};
  v.served_pauses_timer = true;
  return v;
}

// The jars and the water glass turn back as soon as they stop and move back 0.2 s later.
station::PourValues poured(const char* item, const char* particle, const char* sound,
                           stage::Vec2 spot, float tilt, stage::Vec2 rest) {
  return {.item = item,
          .particle = particle,
          .sound = sound,
          .pour_spot = spot,
          .tilt = tilt,
          .rest_spot = rest,
          .start_wait = 0.3f,
          .pour_time = 1.0f,
          .straighten_wait = 0,
          .back_wait = 0.2f};
}

}  // namespace

const station::StationValues& values() {
  static const station::StationValues v = make();
  return v;
}

const DrinkLine& line1() {
  // The second item's orders 6 and 7 equal the water glass's resting pose in Level5Drag.cpp, so it
  // lies at the same depth after a pour as after a release. Change them together.
  static const DrinkLine l{
      .cup = "Coffe1_Cup",
      .jar = poured("Coffee_Jar", "Coffee_Jar_Particle", "C_Jar_Sound", {2.81f, 1.57f}, 116.744f,
                    {2.81f, -2.3f}),
      .second = poured("Water_Glass", "Water_Particle", "Water_Sound", {2.88f, 1.73f}, 105.874f,
                       {3.78f, -2.29f}),
      .second_scale = {1, 1},
      .second_settle_wait = 0.2f,
      .second_rest_order = 6,
      .second_child_order = 7,
      .machine_button = "Machine1_Button",
      .machine_sound = "Machine1_Sound",
      .lever = "Machine1_Lever",
      .coffee_particle = "Coffee1_Particle",
      .coffee_sound = "Coffe1_Sound",
      .drink = "Coffee1",
      .lever_settle_wait = 0.2f,
      .fill_stays_opaque = true,
  };
  return l;
}

const DrinkLine& line2() {
  // Built in a lambda because poured() takes no sorting orders: the milk's two are set on the
  // finished row before it becomes the const static.
  static const DrinkLine l = [] {
    DrinkLine d{
        .cup = "Coffe2_Cup",
        .jar = poured("Coffee_Jar1", "Coffee1_Jar_Particle", "Coffee_Jar_Sound", {-2.55f, 1.46f},
                      -107.94f, {-2.55f, -2.45f}),
        .second = poured("Milk", "Milk_Particle", "Milk_Sound", {-1.05f, 1.62f}, 106.236f,
                         {-3.82f, -2.26f}),
        // The milk rests smaller than the other items, and its pour sets it back there.
        .second_scale = {0.7f, 0.7f},
        .second_settle_wait = 0,
        .second_rest_order = -1,
        .second_child_order = -1,
        .machine_button = "Machine2_Button",
        .machine_sound = "Machine2_Sound",
        .lever = "Machine2_Lever",
        .coffee_particle = "Coffee2_Particle",
        .coffee_sound = "Coffe2_Sound",
        .drink = "Coffee2",
        .lever_settle_wait = 0,
        .fill_stays_opaque = false,
    };
    // The milk pours at sorting order 8 and keeps 15 from its turn back on.
    d.second.pouring_order = 8;
    // The -1 in second_rest_order makes pour_second() leave the order alone, so this 15 is still
    // in force when the machine button is offered.
    d.second.straight_order = 15;
    return d;
  }();
  return l;
}

}  // namespace iceland
