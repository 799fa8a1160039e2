#pragma once

// Turns a sound recipe from assets/sounds.json into mono 16-bit PCM. Pure computation: the
// SDL audio side plays the result, and tests check it sample by sample.
//
// A recipe holds exactly one kind, plus an optional "loop":
//   { "tone":  { "freq": [600, 900], "duration": 0.08, "wave": "sine",
//                "attack": 0.005, "release": 0.04, "volume": 0.5 } }
//   { "noise": { "duration": 0.6, "attack": 0.02, "release": 0.2, "volume": 0.2,
//                "lowpass": 3000 } }
//   { "tune":  { "notes": ["C5:0.25", "E5:0.25", "R:0.25"], "wave": "square",
//                "volume": 0.15 }, "loop": true }
//   { "file":  "sounds/x.wav" }

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stage {

// Mono PCM at sample_rate. On a malformed recipe `error` says what is wrong and the result is
// empty; no clip lasts longer than 60 seconds. A "file" recipe yields empty PCM and no error: the
// audio back end loads files itself.
std::vector<int16_t> synthesise(const nlohmann::json& recipe, int sample_rate, std::string& error);

// The keys a recipe may hold at its top (its kind and "loop"), and those within one kind (none
// for "file", which is a path).
const std::vector<std::string>& recipe_keys();
const std::vector<std::string>& recipe_kind_keys(const std::string& kind);

// The recipe's "loop" flag (false when absent or not a boolean).
bool is_looping(const nlohmann::json& recipe);

}  // namespace stage
