// The shared layout check finds each fault it is there for, in a small kitchen of its own.
#include "tests/stations/common/scene_layout.h"

#include <gtest/gtest.h>

namespace {

// A coin template, a bowl button over the coins' landing row, a slot, a label and a home
// button; each case moves one of them into a fault.
std::string kitchen(const std::string& bowl_y, const std::string& slot_scale,
                    const std::string& label_y, const std::string& coins_z = "0") {
  return R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "tag": "MainCamera",
      "components": [ { "type": "Camera", "size": 3.6 } ] },
    { "name": "Coin_Prefab", "position": [0, -12],
      "components": [ { "type": "SpriteRenderer", "sprite": "burger/14", "enabled": false },
                      { "type": "BoxCollider" } ] },
    { "name": "Coin_Container", "position": [0, 0, )" +
         coins_z + R"(] },
    { "name": "Bowl", "position": [1, )" +
         bowl_y + R"(],
      "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/bun_bowl", "order": 1 },
                      { "type": "SpriteButton" } ] },
    { "name": "Pan", "position": [4, -2], "scale": 0.68, "children": [
      { "name": "Pan_Slot", "scale": )" +
         slot_scale + R"(,
        "components": [ { "type": "SpriteRenderer", "sprite": "burger/7" } ] } ] },
    { "name": "Label", "position": [-4, )" +
         label_y + R"(],
      "components": [ { "type": "TextMesh", "text": "Hello", "size": 0.4 } ] }
  ] })";
}

layout_test::SceneRules rules_for(const std::string& scene) {
  layout_test::SceneRules rules;
  rules.scene_json = scene;
  layout_test::CoinSpots coins;
  coins.sprites = {"burger/14"};
  coins.stand_min = -2;
  coins.stand_max = 2;
  coins.customer_y = -0.4f;
  coins.coin_dy = {0.5f, -0.7f};
  rules.coins = coins;
  rules.pulsing = {"Pan_Slot"};
  return rules;
}

TEST(SceneLayoutCheck, EachFaultIsNamedAndAGoodKitchenHasNone) {
  struct Case {
    const char* name;
    std::string scene;
    std::vector<std::string> faults;  // the start of each line expected
  };
  const Case cases[] = {
      {"good", kitchen("-3", "1", "2"), {}},
      {"a coin lands on the bowl",
       kitchen("-1.1", "1", "2"),
       {"customer 2's coin burger/14 is under Bowl"}},
      {"coins in front of the bowl", kitchen("-1.1", "1", "2", "-1"), {}},
      {"a slot authored at another scale",
       kitchen("-3", "1.471", "2"),
       {"'Pan_Slot' pulses but is authored at scale (1.471, 1.471)"}},
      {"a label in the banner strip", kitchen("-3", "1", "3.2"), {"'Label' reaches y 3.4"}},
      {"a button in the banner strip", kitchen("3", "1", "2"), {"'Bowl' reaches y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto faults = layout_test::layout_faults(rules_for(c.scene));
    ASSERT_EQ(faults.size(), c.faults.size()) << (faults.empty() ? "" : faults.front());
    for (size_t i = 0; i < faults.size(); ++i)
      EXPECT_EQ(faults[i].rfind(c.faults[i], 0), 0u) << faults[i];
  }
}

TEST(SceneLayoutCheck, ANamedExceptionIsKeptAndAMissingObjectIsAFault) {
  auto rules = rules_for(kitchen("-3", "0.8", "3.2"));
  rules.pulse_scale_exceptions["Pan_Slot"] = 0.8f;
  rules.banner_exceptions = {"Label"};
  EXPECT_TRUE(layout_test::layout_faults(rules).empty());
  rules.pulsing.push_back("Missing_Slot");
  EXPECT_EQ(layout_test::layout_faults(rules),
            std::vector<std::string>{"no pulsing object 'Missing_Slot'"});
}

}  // namespace
