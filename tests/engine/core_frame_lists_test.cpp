// Which components update and which table tweens step, and in what order, comes from lists the
// engine keeps between frames. Whatever changes the tree (components added, removed, disabled;
// objects reparented, activated, destroyed, carried across loads) must show in the next frame
// exactly as a fresh walk of the scene would give it, while a change made during a phase leaves
// the list of that phase as it was at its start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component_walk.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/tween/tween.h"

namespace lists_test {

std::vector<std::string>& ran() {
  static std::vector<std::string> names;
  return names;
}

// Notes its object's name on every update, then runs its action once, if it has one.
class OrderProbe : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<OrderProbe>&) {}
  std::function<void()> once;
  void update() override {
    ran().push_back(object()->name());
    if (once) std::exchange(once, nullptr)();
  }
};

}  // namespace lists_test

STAGE_REGISTER_AS(lists_test::OrderProbe, "OrderProbe")

namespace {

using lists_test::OrderProbe;
using lists_test::ran;
using Names = std::vector<std::string>;

class FrameLists : public ::testing::Test {
 public:  // the table of cases below reaches the objects
  // A, B, C at the root, each with a probe; B has a child B1 with one too.
  void SetUp() override {
    ran().clear();
    a = make("A");
    b = make("B");
    b1 = make("B1", b);
    c = make("C");
    h.step();  // starts
    ran().clear();
  }
  stage::Object* make(const std::string& name, stage::Object* parent = nullptr) {
    stage::Object* o = stage::create_object(name);
    if (parent) o->set_parent(parent, false);
    o->add<OrderProbe>();
    return o;
  }
  // The names that updated in the next frame.
  Names frame() {
    ran().clear();
    h.step();
    return ran();
  }

  stage::testing::Harness h;
  stage::Object* a = nullptr;
  stage::Object* b = nullptr;
  stage::Object* b1 = nullptr;
  stage::Object* c = nullptr;
};

TEST_F(FrameLists, ChangesBetweenFramesShowInTheNextFrameInSceneOrder) {
  struct Case {
    const char* what;
    std::function<void(FrameLists&)> change;
    Names expected;
  };
  const std::vector<Case> cases = {
      {"nothing", [](FrameLists&) {}, {"A", "B", "B1", "C"}},
      {"disabled",
       [](FrameLists& t) { t.b->get<OrderProbe>()->set_enabled(false); },
       {"A", "B1", "C"}},
      {"enabled again",
       [](FrameLists& t) { t.b->get<OrderProbe>()->set_enabled(true); },
       {"A", "B", "B1", "C"}},
      {"deactivated parent", [](FrameLists& t) { t.b->set_active(false); }, {"A", "C"}},
      {"activated parent", [](FrameLists& t) { t.b->set_active(true); }, {"A", "B", "B1", "C"}},
      {"moved under a later object",
       [](FrameLists& t) { t.a->set_parent(t.c); },
       {"B", "B1", "C", "A"}},
      {"moved back to the root, last",
       [](FrameLists& t) { t.a->set_parent(nullptr); },
       {"B", "B1", "C", "A"}},
      {"child moved out", [](FrameLists& t) { t.b1->set_parent(t.a); }, {"B", "C", "A", "B1"}},
      {"second component on one object",
       [](FrameLists& t) { t.c->add<OrderProbe>(); },
       {"B", "C", "C", "A", "B1"}},  // started at the top of the frame, then in its place
      {"component destroyed",
       [](FrameLists& t) { stage::destroy(t.c->get<OrderProbe>()); },
       {"B", "C", "C", "A", "B1"}},  // destruction waits for the end of the frame
      {"...gone in the next", [](FrameLists&) {}, {"B", "C", "A", "B1"}},
      {"object destroyed", [](FrameLists& t) { stage::destroy(t.a); }, {"B", "C", "A", "B1"}},
      {"...gone with its child", [](FrameLists&) {}, {"B", "C"}},
      {"renamed", [](FrameLists& t) { t.c->set_name("C2"); }, {"B", "C2"}},
      {"carried across loads",
       [](FrameLists& t) { stage::keep_across_loads(t.b); },
       {"C2", "B"}},  // survivors after the scene
  };
  // Each case starts from where the one before left the tree; once A is destroyed, the
  // pointers a and b1 are no longer used.
  for (const Case& k : cases) {
    k.change(*this);
    EXPECT_EQ(frame(), k.expected) << k.what;
  }
}

TEST_F(FrameLists, ChangesDuringThePhaseLeaveItsListAsItWasAtTheStart) {
  stage::Object* late = make("Late");
  late->set_active(false);
  h.step();
  // A, during its update: disables C (checked at the call: C does not run), activates Late
  // (not in this frame's list), adds a probe to B (starts next frame) and moves B1 to the front.
  a->get<OrderProbe>()->once = [&] {
    c->get<OrderProbe>()->set_enabled(false);
    late->set_active(true);
    b->add<OrderProbe>();
    b1->set_parent(nullptr);
  };
  EXPECT_EQ(frame(), (Names{"A", "B", "B1"}));
  // Next frame: the tree as the changes left it (B's new probe started at the top of the frame,
  // C off, Late on, B1 last at the root).
  EXPECT_EQ(frame(), (Names{"A", "B", "B", "Late", "B1"}));
}

// A phase borrows the kept list instead of copying it. While it is lent a walk still answers in
// full, and once it is back it stands only if the tree has not changed meanwhile.
TEST_F(FrameLists, AListLentToAPhaseLeavesTheWalkWhole) {
  stage::ComponentWalk probes(
      [](const stage::Component& k) { return dynamic_cast<const OrderProbe*>(&k) != nullptr; });
  auto names = [](const std::vector<stage::Component*>& list) {
    Names n;
    for (const stage::Component* k : list) n.push_back(k->object()->name());
    return n;
  };
  const stage::Scene& scene = h.world().scene();
  const stage::Scene& survivors = h.world().persistent();
  const Names all{"A", "B", "B1", "C"};

  std::vector<stage::Component*> lent = probes.lend(scene, survivors);
  EXPECT_EQ(names(lent), all);
  EXPECT_EQ(names(probes.get(scene, survivors)), all);  // asked while it is lent
  probes.give_back(std::move(lent));
  EXPECT_EQ(names(probes.get(scene, survivors)), all);

  lent = probes.lend(scene, survivors);
  probes.give_back(std::move(lent));  // the tree unchanged: kept
  EXPECT_EQ(names(probes.get(scene, survivors)), all);

  lent = probes.lend(scene, survivors);
  c->set_active(false);  // the phase changes the tree
  EXPECT_EQ(names(lent), all);
  probes.give_back(std::move(lent));
  EXPECT_EQ(names(probes.get(scene, survivors)), (Names{"A", "B", "B1"}));
}

TEST_F(FrameLists, AnObjectDestroyedDuringTheFrameStillRunsItThenNeverAgain) {
  a->get<OrderProbe>()->once = [&] { stage::destroy(c); };
  EXPECT_EQ(frame(), (Names{"A", "B", "B1", "C"}));
  EXPECT_EQ(frame(), (Names{"A", "B", "B1"}));
}

TEST_F(FrameLists, ALoadedSceneRunsOnlyItsOwnComponents) {
  stage::keep_across_loads(c);
  ASSERT_TRUE(h.load_scene_json(
      R"({ "objects": [ { "name": "N1", "components": [ { "type": "OrderProbe" } ] },
                        { "name": "N2", "components": [ { "type": "OrderProbe" } ] } ] })"));
  h.step();  // starts
  EXPECT_EQ(frame(), (Names{"N1", "N2", "C"}));
}

namespace tween = stage::tween;

TEST_F(FrameLists, TableTweensFollowTheTreeBetweenFrames) {
  stage::Object* holder = stage::create_object("Holder");
  holder->set_active(false);
  tween::move_to(a, {.x = 1.0f, .time = 1.0f, .ease = stage::Ease::Linear});
  h.step(30);
  const float half = a->position().x;
  EXPECT_NEAR(half, 0.5f, 1e-4f);
  a->set_parent(holder);  // under an inactive parent: waits
  h.step(10);
  EXPECT_EQ(a->position().x, half);
  a->set_parent(nullptr);  // back: resumes where it was
  h.step(30);
  EXPECT_EQ(a->position().x, 1.0f);
  // A tween added to an object already in the list's tree steps too; one stopped never again.
  tween::move_to(b, {.x = 2.0f, .time = 1.0f, .ease = stage::Ease::Linear});
  h.step(30);
  EXPECT_NEAR(b->position().x, 1.0f, 1e-4f);
  tween::stop_tweens(b);
  h.step(30);
  EXPECT_NEAR(b->position().x, 1.0f, 1e-4f);
}

}  // namespace
