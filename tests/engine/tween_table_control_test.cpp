// Table tweens as components: replacement, pause and resume, stopping, completion calls,
// copies, order within the tween phase and the end of their object.
#include "tests/engine/tween_support.h"

namespace tween_test {
namespace {

using stage::Ease;
using stage::Loop;
using stage::TableTween;
namespace tween = stage::tween;

TEST_F(TweenTest, ANewTweenOfTheSameKindReplacesTheRunningOneAndItsCallNeverRuns) {
  stage::Object* o = make("Mover");
  probe(o, "first");
  stage::Object* other = make("Other");
  probe(other, "second");
  tween::move_to(o, {.x = 5.0f, .time = 1.0f, .on_complete = "done"});
  tween::scale_to(o, {.x = 2.0f, .time = 1.0f, .on_complete = "done"});  // another kind stays
  step(10);
  // A local move counts as the same kind as a world move, so this replaces the move to x = 5. Had
  // the old call run, "first" would appear in the list twice.
  tween::move_local_to(o, {.y = 1.0f,
                           .time = 0.5f,
                           .ease = Ease::Linear,
                           .on_complete = "done",
                           .on_complete_target = other});
  float x_when_replaced = o->position().x;
  step(30);
  EXPECT_EQ(o->position().y, 1.0f);
  EXPECT_EQ(o->position().x, x_when_replaced);  // the replaced move wrote nothing more
  // The replacement ends in frame 40 and the scale in frame 60, which gives the order second,
  // first.
  step(60);
  EXPECT_EQ(calls(), (std::vector<std::string>{"second", "first"}));  // the scale's call
  EXPECT_EQ(o->local_scale().x, 2.0f);
  EXPECT_TRUE(o->get_all<TableTween>().empty());
}

TEST_F(TweenTest, SwitchingTheComponentOffPausesAndOnResumesWhereItWas) {
  stage::Object* o = make("Hand");
  TableTween* t = tween::move_to(o, {.x = 1.0f, .time = 1.0f, .ease = Ease::Linear});
  step(30);
  EXPECT_NEAR(o->position().x, 0.5f, 1e-4f);
  o->get<TableTween>()->set_enabled(false);
  // This is longer than the whole tween. Had time run on while it was off, switching it on would
  // land at once; instead the remaining 30 frames still have to pass.
  step(90);
  EXPECT_NEAR(o->position().x, 0.5f, 1e-4f);
  t->set_enabled(true);
  step(29);
  EXPECT_LT(o->position().x, 1.0f);
  step(1);
  EXPECT_EQ(o->position().x, 1.0f);
}

TEST_F(TweenTest, RemovingTheComponentEndsTheTweenWithoutItsCall) {
  stage::Object* o = make("Mover");
  probe(o, "mover");
  tween::move_to(o, {.x = 1.0f, .time = 0.5f, .on_complete = "done"});
  step(10);
  stage::destroy(o->get<TableTween>());
  // The position is read a frame after the destroy, so the test does not depend on whether the
  // tween still writes in that frame.
  step();
  float x = o->position().x;
  step(60);
  EXPECT_EQ(o->position().x, x);
  EXPECT_TRUE(calls().empty());
}

TEST_F(TweenTest, StopTweensEndsEveryTableTweenWhereItStandsAndLeavesFluentOnes) {
  stage::Object* o = make("Pulse");
  probe(o, "pulse");
  tween::scale_to(
      o, {.x = 1.1f, .y = 1.1f, .time = 0.5f, .ease = Ease::OutElastic, .loop = Loop::PingPong});
  tween::move_to(o, {.x = 3.0f, .time = 1.0f, .on_complete = "done"});
  tween::Tween turn = tween::rotate(o, {0, 0, 90}, 1.0f).ease(Ease::Linear);
  // Frame 12 is inside both table tweens. The move would have ended and called back in frame 60,
  // which the 48 frames below reach.
  step(12);
  tween::stop_tweens(o);
  stage::Vec3 scale = o->local_scale();
  float x = o->position().x;
  step(48);
  EXPECT_EQ(o->local_scale().x, scale.x);
  EXPECT_EQ(o->local_scale().y, scale.y);
  EXPECT_EQ(o->position().x, x);
  EXPECT_TRUE(o->get_all<TableTween>().empty());
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(o->euler().z, 90.0f);  // the fluent turn ran to its end
  EXPECT_FALSE(turn.active());
}

TEST_F(TweenTest, TheCompletionCallReachesEveryBehaviourWithTheMethodOnTheTarget) {
  stage::Object* level = make("Level1");
  // Two receivers sit on one object: the call does not end with the first one, and they get it in
  // the order they were added.
  probe(level, "level a");
  probe(level, "level b");
  stage::Object* character = make("Character1");
  // This probe sits on the tweened object and must stay silent, because a given target takes the
  // place of the object itself.
  probe(character, "character");
  tween::move_to(stage::find("Character1"), {.x = 1.5f,
                                             .time = 0.5f,
                                             .ease = Ease::Linear,
                                             .on_complete = "done",
                                             .on_complete_target = stage::find("Level1")});
  step(29);
  EXPECT_TRUE(calls().empty());
  step(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"level a", "level b"}));
}

TEST_F(TweenTest, WithoutATargetTheCallGoesToTheTweenedObjectAndAMissingMethodIsLogged) {
  stage::Object* o = make("Mover");
  probe(o, "self");
  // With a time of 0 both tweens end in the first step. They are of different kinds, so neither
  // replaces the other.
  tween::scale_to(o, {.x = 2.0f, .time = 0.0f, .on_complete = "done"});
  tween::move_to(o, {.x = 1.0f, .time = 0.0f, .on_complete = "no_such_method"});
  step();
  EXPECT_EQ(calls(), std::vector<std::string>{"self"});
  EXPECT_TRUE(h.logged("message 'no_such_method' has no receiver on 'Mover'"));
}

TEST_F(TweenTest, TableTweensStepInSceneOrderThenFluentTweensInTheOrderStarted) {
  stage::Object* first = make("First");
  probe(first, "table first");
  stage::Object* second = make("Second");
  probe(second, "table second");
  stage::Object* fluent = make("Fluent");
  // Started in the opposite order, all ending in the same frame.
  tween::local_move(fluent, {1, 0, 0}, 0.5f).on_complete([] { calls().push_back("fluent a"); });
  tween::scale(fluent, {2, 2, 2}, 0.5f).on_complete([] { calls().push_back("fluent b"); });
  // The second object's tween starts before the first one's, so the expected order can come from
  // the scene but not from the start. The fluent tweens were started before both and still run
  // after them.
  tween::move_to(second, {.x = 1.0f, .time = 0.5f, .on_complete = "done"});
  tween::move_to(first, {.x = 1.0f, .time = 0.5f, .on_complete = "done"});
  step(30);
  EXPECT_EQ(calls(),
            (std::vector<std::string>{"table first", "table second", "fluent a", "fluent b"}));
}

TEST_F(TweenTest, ATweenStartedByACompletionCallFirstStepsInTheNextFrame) {
  stage::Object* o = make("Chain");
  // The new tween starts while table tweens are being stepped, and fluent ones step after those in
  // the same frame. It must still wait: x is 0 after frame 1, 3 / 30 = 0.1 after frame 2 and 3
  // after frame 31.
  probe(o, "chain")->then = [o] { tween::local_move(o, {3, 0, 0}, 0.5f).ease(Ease::Linear); };
  tween::scale_to(o, {.x = 2.0f, .time = 0.0f, .on_complete = "done"});
  step();
  EXPECT_EQ(calls(), std::vector<std::string>{"chain"});
  EXPECT_EQ(o->position().x, 0.0f);
  step();
  EXPECT_NEAR(o->position().x, 0.1f, 1e-4f);
  step(29);
  EXPECT_EQ(o->position().x, 3.0f);
}

TEST_F(TweenTest, ACopyOfAMovingObjectDoesNotCarryItsTween) {
  stage::Object* o = make("Coin_Prefab");
  tween::move_to(o, {.x = 1.0f, .time = 1.0f, .ease = Ease::Linear});
  step(30);
  // The copy takes the half-way position but not the component, so it stays at 0.5 while the
  // original goes on to 1.
  stage::Object* copy = stage::instantiate(o);
  EXPECT_EQ(copy->get<TableTween>(), nullptr);
  step(30);
  EXPECT_EQ(o->position().x, 1.0f);
  EXPECT_NEAR(copy->position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, TweensDieWithTheirObjectAndAnInactiveObjectsTableTweenWaits) {
  stage::Object* doomed = make("Doomed");
  probe(doomed, "doomed");
  tween::move_to(doomed, {.x = 1.0f, .time = 0.5f, .on_complete = "done"});
  bool fluent_called = false;
  tween::Tween jump =
      tween::jump(doomed, {2, 0, 0}, 1.0f, 1, 0.5f).on_complete([&] { fluent_called = true; });
  stage::Object* hidden = make("Hidden");
  tween::move_to(hidden, {.x = 1.0f, .time = 0.5f, .ease = Ease::Linear});
  step(10);
  stage::destroy(doomed);
  // Ten of the 30 frames have run. The 60 inactive frames do not count, so 20 more bring it
  // exactly to its end.
  hidden->set_active(false);
  step(60);
  EXPECT_FALSE(jump.active());
  EXPECT_FALSE(fluent_called);
  EXPECT_TRUE(calls().empty());
  // The tween system must have dropped the jump, not just report it as inactive.
  EXPECT_EQ(h.world().tweens().fluent_count(), 0);
  float x = hidden->position().x;
  EXPECT_LT(x, 1.0f);
  hidden->set_active(true);
  step(20);
  EXPECT_EQ(hidden->position().x, 1.0f);
}

}  // namespace
}  // namespace tween_test
