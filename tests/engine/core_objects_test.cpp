// Deferred destruction, copies, transforms and lookups.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/core_fixture.h"

using core_test::Recorder;
using stage::Vec3;
using stage::testing::Harness;

namespace {

TEST(Destruction, TakesEffectAtTheEndOfTheFrameAndShiftsIndices) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [ { "name": "P", "children": [
    { "name": "C0" }, { "name": "C1" }, { "name": "C2" } ] } ] })"));
  stage::Object* p = h.find("P");
  stage::ObjectRef c0 = p->child(0);
  stage::destroy(c0.get());
  stage::destroy(c0.get());  // twice does nothing more
  stage::destroy(static_cast<stage::Object*>(nullptr));
  // Until the end of the frame it is still there, found and counted.
  EXPECT_EQ(p->child_count(), 3);
  EXPECT_EQ(p->child(0), c0.get());
  EXPECT_EQ(h.find("C0"), c0.get());
  h.step();
  EXPECT_FALSE(c0);
  EXPECT_EQ(p->child_count(), 2);
  EXPECT_EQ(p->child(0)->name(), "C1");
  EXPECT_EQ(h.find("C0"), nullptr);
}

TEST(Destruction, ComponentStaysReturnedUntilTheEndOfTheFrame) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(
      R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder" } ] } ] })"));
  stage::Object* a = h.find("A");
  stage::ComponentRef<Recorder> r = a->get<Recorder>();
  stage::destroy(r.get());
  EXPECT_EQ(a->get<Recorder>(), r.get());
  h.step();
  EXPECT_EQ(a->get<Recorder>(), nullptr);
  EXPECT_FALSE(r);
}

TEST(Copies, DeepWithOneNameAtTheTemplatesWorldTransform) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Outside" },
    { "name": "Holder", "position": [1, 2, 0], "scale": 2, "children": [
      { "name": "Bubble", "active": false, "position": [0.5, 0, 0], "components": [
        { "type": "Recorder", "value": 7, "label": "x", "target": "Holder/Bubble/Item",
          "targets": ["Outside", "Holder/Bubble/Item"], "peer": "Holder/Bubble/Item" } ],
        "children": [ { "name": "Item", "components": [ { "type": "Recorder" } ] },
                      { "name": "Off", "active": false } ] } ] } ] })"));
  stage::Object* tmpl = h.find_path("Holder/Bubble");
  stage::Object* a = stage::instantiate(*tmpl);
  stage::Object* b = stage::instantiate(*tmpl);
  EXPECT_EQ(a->name(), "Bubble(copy)");
  EXPECT_EQ(b->name(), "Bubble(copy)");
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_FALSE(a->active_self());  // an inactive template gives an inactive copy
  EXPECT_FALSE(a->child(1)->active_self());
  Vec3 p = a->position();
  EXPECT_FLOAT_EQ(p.x, 2.0f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_FLOAT_EQ(a->local_scale().x, 2.0f);

  auto* r = a->get<Recorder>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->value, 7);
  EXPECT_EQ(r->label, "x");
  EXPECT_EQ(r->target.get(), a->child(0));            // points into the copy
  EXPECT_EQ(r->targets[0].get(), h.find("Outside"));  // outside stays
  EXPECT_EQ(r->targets[1].get(), a->child(0));
  EXPECT_EQ(r->peer.get(), a->child(0)->get<Recorder>());
  EXPECT_NE(r->peer.get(), tmpl->child(0)->get<Recorder>());
}

TEST(Transforms, ReparentingKeepsTheWorldTransformAndZeroScaleIsNotNan) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "P", "position": [3, 1, 0], "rotation": 90, "scale": [2, 2, 1] },
    { "name": "Z", "scale": [0, 0, 1] },
    { "name": "X", "position": [1, 1, 0], "rotation": 30 } ] })"));
  stage::Object* x = h.find("X");
  x->set_parent(h.find("P"));
  EXPECT_NEAR(x->position().x, 1.0f, 1e-5);
  EXPECT_NEAR(x->position().y, 1.0f, 1e-5);
  EXPECT_NEAR(x->euler().z, 30.0f, 1e-3);
  EXPECT_NEAR(x->lossy_scale().x, 1.0f, 1e-5);
  x->set_parent(h.find("Z"));
  Vec3 lp = x->local_position();
  EXPECT_FALSE(std::isnan(lp.x) || std::isnan(lp.y) || std::isnan(x->local_scale().x));
  Vec3 wp = x->position();
  EXPECT_FALSE(std::isnan(wp.x) || std::isnan(wp.y));
  // At the root a rotation reads back exactly as set, sign included.
  x->set_parent(nullptr);
  x->set_euler({0, 0, -107.94f});
  EXPECT_EQ(x->euler().z, -107.94f);
}

TEST(Lookups, ActiveOnlyByNameChildrenByIndexIncludeInactive) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "P", "children": [ { "name": "Twin", "active": false }, { "name": "Twin" } ] },
    { "name": "Twin", "tag": "later" } ] })"));
  stage::Object* p = h.find("P");
  EXPECT_EQ(h.find("Twin"), p->child(1));  // first active one in scene order
  EXPECT_EQ(p->child_count(), 2);
  EXPECT_FALSE(p->child(0)->active_self());
  EXPECT_EQ(p->child(5), nullptr);
  p->set_active(false);
  EXPECT_EQ(h.find("Twin")->tag(), "later");
}

TEST(RandomDraws, HalfOpenIntsAndFloatsBetweenTheirBounds) {
  stage::Random r(42);
  bool saw_low = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(1, 7);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 7);
    saw_low |= v == 1;
    float f = r.range(2.59f, -2.33f);  // bounds in either order
    ASSERT_GE(f, -2.33f);
    ASSERT_LE(f, 2.59f);
  }
  EXPECT_TRUE(saw_low);
  EXPECT_EQ(r.range(5, 5), 5);
}

}  // namespace

namespace {

TEST(Lookups, TheOneInstanceOfAClassOnAnActiveObject) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Off", "active": false, "components": [ { "type": "Recorder", "label": "off" } ] },
    { "name": "P", "children": [ { "name": "On", "components": [ { "type": "Recorder", "label": "on" } ] } ] } ] })"));
  auto* r = stage::find_object_of_type<Recorder>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->label, "on");
  h.find("P")->set_active(false);
  EXPECT_EQ(stage::find_object_of_type<Recorder>(), nullptr);
}

}  // namespace

namespace {

TEST(Lookups, FollowRenamesMovesDestructionAndCopies) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "A", "children": [ { "name": "Deep", "children": [ { "name": "Twin" } ] } ] },
    { "name": "Twin", "tag": "root" } ] })"));
  stage::Object* deep_twin = h.find_path("A/Deep/Twin");
  EXPECT_EQ(h.find("Twin"), deep_twin);  // depth first: A's subtree comes before the later root
  deep_twin->set_name("Renamed");
  EXPECT_EQ(h.find("Twin")->tag(), "root");
  EXPECT_EQ(h.find("Renamed"), deep_twin);
  deep_twin->set_parent(nullptr);  // now the last root
  deep_twin->set_name("Twin");
  EXPECT_EQ(h.find("Twin")->tag(), "root");
  stage::Object* copy = stage::instantiate(*deep_twin);
  EXPECT_EQ(h.find("Twin(copy)"), copy);
  stage::keep_across_loads(h.find("A"));
  stage::destroy(h.find("Twin"));
  h.step();
  EXPECT_EQ(h.find("Twin"), deep_twin);
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [ { "name": "Other" } ] })"));
  EXPECT_EQ(h.find("Twin"), nullptr);  // gone with its scene
  EXPECT_NE(h.find("Deep"), nullptr);  // a survivor is still found
  EXPECT_EQ(h.find("Renamed"), nullptr);
}

}  // namespace
