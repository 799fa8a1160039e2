#pragma once
// Frame times of a run, summarised at exit by --stats.
#include <string>
#include <vector>

namespace app {

class FrameStats {
 public:
  void add(double work_ms) { work_.push_back(work_ms); }
  void set_first_frame(double ms_since_start) { first_frame_ms_ = ms_since_start; }
  size_t frames() const { return work_.size(); }
  // The p-th percentile (0..100) by nearest rank; 0 without frames.
  double percentile(double p) const;
  std::string report() const;

 private:
  std::vector<double> work_;
  double first_frame_ms_ = -1;
};

}  // namespace app
