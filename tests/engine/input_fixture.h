#pragma once
// Shared by the input and render tests: a harness on the tiny test catalogue and a scene text
// with the main camera at z -10 prepended to the given objects.
#include <filesystem>
#include <string>

#include "engine/testing/harness.h"

namespace yum_test {

inline stage::testing::HarnessOptions test_assets() {
  stage::testing::HarnessOptions o;
  o.assets_dir = (std::filesystem::path(YUM_SOURCE_ASSETS).parent_path() / "tests/assets").string();
  return o;
}

inline std::string with_camera(const std::string& objects) {
  return R"({ "objects": [ { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                             "components": [ { "type": "Camera", "size": 3.6 } ] })" +
         std::string(objects.empty() ? "" : ", ") + objects + "] }";
}

// Whether any log line contains this text.
inline bool logged_part(const stage::testing::Harness& h, const std::string& part) {
  for (const auto& l : h.log().lines())
    if (l.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace yum_test
