/*
 * Reads numbers from JSON with type and range checks before any narrowing. On failure the
 * functions return false, put the reason in why and leave out untouched.
 */
#include "engine/core/json_number.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <sstream>

namespace stage {

namespace {

std::string shown(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

bool json_whole(const nlohmann::json& j, long long low, long long high, long long& out,
                std::string& why) {
  const std::string range = " (" + std::to_string(low) + " to " + std::to_string(high) + ")";
  // Tested first because the library counts unsigned values as integers too. Comparing them
  // unsigned keeps a value past the long long limit from turning negative, and a negative high is
  // caught before its cast.
  if (j.is_number_unsigned()) {
    const auto u = j.get<nlohmann::json::number_unsigned_t>();
    if (high < 0 || u > static_cast<unsigned long long>(high)) {
      why = std::to_string(u) + " is out of range" + range;
      return false;
    }
    out = static_cast<long long>(u);
    return true;
  }
  if (!j.is_number_integer()) {
    why = "expected a whole number";
    return false;
  }
  const long long v = j.get<long long>();
  if (v < low || v > high) {
    why = std::to_string(v) + " is out of range" + range;
    return false;
  }
  out = v;
  return true;
}

bool json_number(const nlohmann::json& j, double low, double high, double& out, std::string& why) {
  if (!j.is_number()) {
    why = "expected a number";
    return false;
  }
  const double v = j.get<double>();
  // NaN would pass both comparisons, so it needs the isfinite test.
  if (!std::isfinite(v) || v < low || v > high) {
    why = shown(v) + " is out of range (" + shown(low) + " to " + shown(high) + ")";
    return false;
  }
  out = v;
  return true;
}

bool json_float(const nlohmann::json& j, float& out, std::string& why) {
  double v = 0;
  // The check is made on the double: 1e39 fits there but is refused before the cast to float.
  if (!json_number(j, -FLT_MAX, FLT_MAX, v, why)) return false;
  out = static_cast<float>(v);
  return true;
}

}  // namespace stage
