/*
 * Gathers the rules into one list and searches it in order, so the first rule added for a key is
 * the one found.
 */
#include "engine/data/setting_rules.h"

namespace stage {

namespace {

// Built on first call, so a SettingRulesAdded in another file can add rules whatever order the
// statics start in.
std::vector<SettingRule>& rules() {
  static std::vector<SettingRule> all;
  return all;
}

}  // namespace

const std::vector<SettingRule>& setting_rules() {
  return rules();
}

const SettingRule* find_setting_rule(const std::string& key) {
  for (const SettingRule& r : rules())
    if (r.key == key) return &r;
  return nullptr;
}

SettingRulesAdded::SettingRulesAdded(std::vector<SettingRule> added) {
  for (SettingRule& r : added) rules().push_back(std::move(r));
}

}  // namespace stage
