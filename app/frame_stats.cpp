/*
 * Collects the time each frame took and turns the list into percentiles and a short text report.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

double FrameStats::percentile(double p) const {
  if (work_.empty()) return 0;
  std::vector<double> sorted = work_;
  std::sort(sorted.begin(), sorted.end());
  // With 10 frames, p 50 gives rank 5 and sorted[4], while p 99 gives 9.9, rounded up to rank 10.
  // The clamp lifts p 0 from rank 0 to 1, so i - 1 cannot wrap.
  const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted.size()));
  const size_t i = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size())));
  return sorted[i - 1];
}

std::string FrameStats::report() const {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "frames: %zu; frame work ms: p50 %.2f, p90 %.2f, p99 %.2f, max %.2f\n",
                work_.size(), percentile(50), percentile(90), percentile(99), percentile(100));
  std::string out = buf;
  if (first_frame_ms_ >= 0) {
    std::snprintf(buf, sizeof buf, "first frame drawn %.1f ms after start\n", first_frame_ms_);
    out += buf;
  } else {
    out += "no frame drawn\n";
  }
  return out;
}

}  // namespace app
