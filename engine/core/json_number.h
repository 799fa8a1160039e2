#pragma once
// Numbers read from JSON must fit what they are stored in: a whole number out of range or a
// number beyond a float is refused, never wrapped or turned into infinity.
#include <nlohmann/json.hpp>
#include <string>

namespace stage {

// A whole number from low to high. False with `why` otherwise.
bool json_whole(const nlohmann::json& j, long long low, long long high, long long& out,
                std::string& why);
// A finite number that a float holds. False with `why` otherwise.
bool json_float(const nlohmann::json& j, float& out, std::string& why);
// A finite number from low to high. False with `why` otherwise.
bool json_number(const nlohmann::json& j, double low, double high, double& out, std::string& why);

}  // namespace stage
