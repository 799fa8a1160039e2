#pragma once
// What the settings files may hold: every key something in the game reads, whether the shipped
// file must have it, and a check of a value as its reader will take it. Each reader adds the
// rules of its keys once, as the program starts (a SettingRulesAdded at namespace scope), so that
// reading the files can name every bad or unknown key before anything asks for one.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stage {

struct SettingRule {
  std::string key;
  bool required = false;  // the shipped settings.json must hold it
  // Why the value cannot be used, or empty when it can.
  std::function<std::string(const nlohmann::json&)> problem;
};

const std::vector<SettingRule>& setting_rules();
const SettingRule* find_setting_rule(const std::string& key);

struct SettingRulesAdded {
  explicit SettingRulesAdded(std::vector<SettingRule> rules);
};

}  // namespace stage
