// The drag frame's events: subscribers added and removed by token, raised in the order added.
#include <gtest/gtest.h>

#include <string>

#include "stations/common/DragFrame.h"

namespace {

TEST(DragEvent, RemovedSubscribersHearNothingAndTheOthersKeepTheirOrder) {
  DragFrame::Event e;
  std::string heard;
  auto a = e.add([&] { heard += "a"; });
  auto b = e.add([&] { heard += "b"; });
  auto c = e.add([&] { heard += "c"; });
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  e.raise();
  EXPECT_EQ(heard, "abc");

  EXPECT_TRUE(e.remove(b));
  EXPECT_FALSE(e.remove(b));  // already gone
  heard.clear();
  e.raise();
  EXPECT_EQ(heard, "ac");

  // A token is never given twice, so an old one cannot remove a newer subscriber.
  auto d = e.add([&] { heard += "d"; });
  EXPECT_NE(d, b);
  EXPECT_FALSE(e.remove(b));
  heard.clear();
  e.raise();
  EXPECT_EQ(heard, "acd");
  EXPECT_FALSE(e.remove(0));
  EXPECT_EQ(e.size(), 3u);
}

TEST(DragEvent, ASubscriberMayRemoveItselfOrAddAnotherWhileTheEventIsRaised) {
  DragFrame::Event e;
  int once = 0, added = 0, steady = 0;
  DragFrame::Event::Token self = 0;
  self = e.add([&] {
    ++once;
    e.remove(self);
    e.add([&] { ++added; });
  });
  e.add([&] { ++steady; });
  e.raise();  // the new subscriber hears the next raise, not this one
  EXPECT_EQ(once, 1);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(steady, 1);
  e.raise();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(steady, 2);
}

}  // namespace
