#pragma once
// The numbers that make one station's order cycle its own. Every station passes its table to
// the shared cycle in StationLevel.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace station {

// One sprite put on one object of a customer, found by child indices from the customer.
struct FaceChange {
  std::vector<int> path;  // {0}: child 0; {0, 0}: child 0's child 0
  const char* sprite;
};

// A face is every change of one step; an empty face changes nothing.
using Face = std::vector<FaceChange>;

struct CustomerFaces {
  Face full_win, half_win, loss;
  // Shown 1 s after the reaction; per outcome, since some customers keep their face after one.
  Face neutral_after_full, neutral_after_half, neutral_after_loss;
};

enum class Outcome { FullWin, HalfWin, Loss };

// Every station has the same six customers, "Character1" to "Character6".
inline constexpr int kCustomers = 6;

// A coin left by a served order: its look, what it adds to the coins, how far it grows the bar.
struct CoinReward {
  const char* sprite;
  int points;
  float bar;
};

struct StationValues {
  const char* level_object;  // the object every coin's button sends "coin" to
  const char* station_name;  // used in warnings
  float stand_min, stand_max;
  float walk_in_time = 0.5f;
  int patience_switch;  // long patience while the counter is at most this
  float long_min, long_max, short_min, short_max;
  const char* counter_key;
  const char* interstitial_flag_key;
  int interstitial_at = 7;
  std::array<stage::Vec2, kCustomers> bubble_position;
  std::array<float, kCustomers> coin_dy;
  std::array<CustomerFaces, kCustomers> faces;
  // Every station pays these today; a station with other coins sets its own.
  CoinReward small_coin{"burger/14", 10, 0.002f};  // one-item orders and half wins
  CoinReward big_coin{"burger/15", 20, 0.004f};    // two-item orders served in full
  stage::Vec2 coin_target;
  float coin_fly_time = 0.3f;
  const char* one_item_log = "order1complete";
  const char* two_item_log = "order2complete";
  const char* half_log = "order2 half complete";
  bool logs_patience = true;     // the patience drawn for an order is written to the log
  bool coin_logs_total = false;  // a collected coin logs the new total, not the coin's points
  bool time_up_sets_a3 = false;  // the two-scoop stations close their serving tests after time up
  bool served_pauses_timer = false;  // pause the timer's tween instead of stopping it
  float walk_out_x = 10.0f, walk_out_delay = 0.5f, walk_out_time = 1.0f;
  float next_customer_delay = 1.5f;
  float home_wait = 0.3f;
};

}  // namespace station
