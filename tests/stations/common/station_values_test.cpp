// What each station's order cycle does with its own values, all five stations side by side:
// whether the patience is logged, where a collected coin flies and what its collection logs.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "frame/SceneIndex.h"
#include "stations/common/StationLevel.h"
#include "tests/stations/common/level_scene.h"

namespace {

// Runs every row of one table through the same two tests. start_at points the fixture at the row's
// scene and starts it; the test then steps frames until an order opens or a coin is gone, and
// compares the debug log, the coin's last position and the stored coins with the row. Log checks
// note the line count before the action and read only what came after.
struct Station {
  const char* name;
  int scene;
  const char* level_object;
  stage::Vec2 coin_target;
  bool logs_patience;
  bool coin_logs_total;  // else the coin's own points
};

const Station kStations[] = {
    {"burger", scene_index::kBurgerLevel, "Level1", {2.05f, 2.85f}, true, false},
    {"beach", scene_index::kBeachLevel, "Level2", {2.12f, 2.91f}, true, false},
    {"desert", scene_index::kDesertLevel, "Level3", {2.17f, 2.83f}, false, false},
    {"pizza", scene_index::kPizzaLevel, "Level4", {2.34f, 2.88f}, true, true},
    {"ice land", scene_index::kIceLevel, "Level5", {2.33f, 2.84f}, true, false},
};

// Not zero, so that a total differs from a coin's own points: a 10-point coin logs "60" where the
// total is logged and "10" elsewhere.
constexpr int kCoinsBefore = 50;

// The whole text has to parse: "12.5" counts, while "12.5 s" stops short of the end and "" is an
// error.
bool is_number(const std::string& s) {
  float v = 0;
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  return err == std::errc{} && end == s.data() + s.size();
}

class EveryStation : public station_test::LevelScene<StationLevel> {
 protected:
  EveryStation() : LevelScene(scene_index::kBurgerLevel, "Level1") {}

  void start_at(const Station& s) {
    scene_ = s.scene;
    level_object_ = s.level_object;
    start(1, [](stage::Prefs& p) { p.set("Coins", kCoinsBefore); });
  }
  // The debug lines written since line `from` of the log.
  std::vector<std::string> lines_since(size_t from) const {
    std::vector<std::string> out;
    const auto& lines = h->log().lines();
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i].level == stage::LogLevel::Debug) out.push_back(lines[i].text);
    return out;
  }
  stage::Object* bubble() const {
    return h->find("Character" + std::to_string(level->character))->child(1);
  }
};

TEST_F(EveryStation, ThePatienceOfANewOrderIsLoggedWhereTheStationLogsIt) {
  for (const Station& s : kStations) {
    SCOPED_TRACE(s.name);
    start_at(s);
    // A fatal failure inside a helper only leaves that helper, so the test has to stop itself
    // before it uses the level.
    if (HasFatalFailure()) return;
    size_t before = 0;
    for (int i = 0; i < 300 && !level->helper; ++i) {
      // Taken anew before each step, so after the loop it marks where the order's opening frame
      // began to write.
      before = h->log().lines().size();
      h->step();
    }
    ASSERT_TRUE(level->helper);
    // The frame that opened the order wrote the patience, and nothing else that is a number.
    int numbers = 0;
    for (const std::string& line : lines_since(before)) numbers += is_number(line);
    EXPECT_EQ(numbers, s.logs_patience ? 1 : 0);
  }
}

TEST_F(EveryStation, ACollectedCoinFliesToTheStationsCounterAndLogsItsLine) {
  for (const Station& s : kStations) {
    SCOPED_TRACE(s.name);
    start_at(s);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(until_order());
    const int points = level->a == 1 ? 20 : 10;
    // Child 0 stays; going from the last index down keeps the remaining indices valid.
    for (int i = bubble()->child_count() - 1; i >= 1; --i) stage::destroy(bubble()->child(i));
    stage::Object* holder = h->find("Coin_Container");
    h->step(2);
    ASSERT_EQ(holder->child_count(), 1);
    // A reference that turns false once the coin is destroyed, which ends the loop below.
    stage::ObjectRef coin = holder->child(0);
    size_t before = h->log().lines().size();
    ASSERT_TRUE(h->tap(coin->position()));
    stage::Vec3 last = coin->position();
    for (int i = 0; i < 120 && coin; ++i) {
      // Read before the step, because a coin destroyed in that step can no longer be asked.
      last = coin->position();
      h->step();
    }
    EXPECT_FALSE(coin);
    EXPECT_NEAR(last.x, s.coin_target.x, 1e-3);
    EXPECT_NEAR(last.y, s.coin_target.y, 1e-3);
    EXPECT_EQ(h->prefs().get("Coins"), kCoinsBefore + points);
    const std::string total = std::to_string(kCoinsBefore + points);
    const std::string own = std::to_string(points);
    std::vector<std::string> lines = lines_since(before);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), s.coin_logs_total ? total : own);
  }
}

}  // namespace
