/*
 * Checks how frame times are summarised: percentiles over samples added out of order, and the
 * report before and after a first frame time is set.
 */
#include <gtest/gtest.h>

#include "app/frame_stats.h"

namespace {

TEST(AppFrameStats, PercentilesAreNearestRankOverUnsortedFrames) {
  app::FrameStats s;
  EXPECT_EQ(s.percentile(50), 0);  // no frames yet
  for (double ms : {9.0, 1.0, 5.0, 3.0, 7.0, 2.0, 10.0, 4.0, 8.0, 6.0}) s.add(ms);
  struct Case {
    double p, ms;
  };
  // With ten frames p50 is rank 5, and p99 rounds 9.9 up to rank 10.
  for (const Case& c :
       {Case{0, 1}, Case{10, 1}, Case{50, 5}, Case{90, 9}, Case{99, 10}, Case{100, 10}})
    EXPECT_EQ(s.percentile(c.p), c.ms) << "p" << c.p;
  EXPECT_NE(s.report().find("no frame drawn"), std::string::npos);
  s.set_first_frame(250);
  EXPECT_NE(s.report().find("first frame drawn 250.0 ms"), std::string::npos) << s.report();
}

}  // namespace
