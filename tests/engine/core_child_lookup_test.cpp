// A lookup among an object's children by name, with few children (a scan) and with many
// (through the index), must give the same answer: the first child of that name in child order,
// inactive ones included, and nothing for a child that has left, been renamed or destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace {

class ChildLookup : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    h.load_scene_json(R"({ "objects": [ { "name": "Parent" }, { "name": "Elsewhere" } ] })");
    parent = h.find("Parent");
    for (int i = 0; i < GetParam(); ++i) kids.push_back(add("Kid" + std::to_string(i)));
  }
  stage::Object* add(const std::string& name) {
    stage::Object* o = stage::create_object(name);
    o->set_parent(parent, false);
    return o;
  }
  stage::testing::Harness h;
  stage::Object* parent = nullptr;
  std::vector<stage::Object*> kids;
};

TEST_P(ChildLookup, FindsEachChildAndNothingElse) {
  for (stage::Object* k : kids) EXPECT_EQ(parent->find_child(k->name()), k) << k->name();
  EXPECT_EQ(parent->find_child("Kid"), nullptr);
  EXPECT_EQ(parent->find_child("Elsewhere"), nullptr) << "not a child";
  kids.back()->set_active(false);
  EXPECT_EQ(parent->find_child(kids.back()->name()), kids.back()) << "inactive children count";
}

TEST_P(ChildLookup, TheFirstOfTwoNamesakesInChildOrder) {
  stage::Object* first = add("Twin");
  stage::Object* second = add("Twin");
  ASSERT_EQ(parent->find_child("Twin"), first);
  // Renamed into the name, the earlier child wins even though it took the name last.
  kids.front()->set_name("Twin");
  EXPECT_EQ(parent->find_child("Twin"), kids.front());
  EXPECT_EQ(parent->find_child("Kid0"), nullptr) << "the old name is gone";
  kids.front()->set_name("Kid0");
  EXPECT_EQ(parent->find_child("Twin"), first);
  // The first leaves for another parent: the second one is found, the first not.
  first->set_parent(h.find("Elsewhere"), false);
  EXPECT_EQ(parent->find_child("Twin"), second);
  EXPECT_EQ(h.find("Elsewhere")->find_child("Twin"), first);
}

TEST_P(ChildLookup, ADestroyedChildIsFoundUntilTheFrameEndsThenNotAgain) {
  stage::Object* doomed = kids.size() > 3 ? kids[3] : add("Doomed");
  const std::string name = doomed->name();
  stage::destroy(doomed);
  EXPECT_EQ(parent->find_child(name), doomed) << "destruction waits for the end of the frame";
  h.step();
  EXPECT_EQ(parent->find_child(name), nullptr);
  // A new child of the same name after the old one went is the one found.
  stage::Object* fresh = add(name);
  EXPECT_EQ(parent->find_child(name), fresh);
  if (kids.size() > 4) {
    EXPECT_EQ(parent->find_child(kids[4]->name()), kids[4]) << "later siblings moved up";
  }
}

// Few children (scanned) and many (indexed), so both ways give the same answers.
INSTANTIATE_TEST_SUITE_P(Counts, ChildLookup, ::testing::Values(3, 40, 600));

}  // namespace
