#pragma once
// The game's configuration from assets/settings.json (and the user's override file): ad-unit
// ids, banner position and outside addresses.
// read_game_settings is the one place that checks them.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/banner_position.h"

struct GameSettings {
  // Each 32 lowercase hexadecimal digits; empty when the setting is missing or malformed.
  std::string banner_ad_unit;
  std::string interstitial_ad_unit;
  std::string rewarded_video_ad_unit;
  stage::BannerPosition banner_position = stage::BannerPosition::TopCenter;

  // https or store addresses; empty when missing or refused.
  std::string privacy_document_url;
  std::string privacy_page_url;
  std::string game_store_url;
  std::string maker_store_url;
};

struct SettingsCheck {
  GameSettings values;
  std::vector<std::string> errors;  // each names its setting
  bool ok() const { return errors.empty(); }
};

// The file a setting came from, to name it in an error; empty when unknown.
using FileOf = std::function<std::string(const std::string& key)>;

// Reads and checks every game setting; a bad one keeps its empty default and adds an error.
SettingsCheck read_game_settings(const nlohmann::json& settings, const FileOf& file_of = {});

// The current world's settings, read and checked.
SettingsCheck current_game_settings();
