#pragma once
// Text from a file, shown in a message. A file within its size limit may still hold a key or a
// value of megabytes; a message shows only its start and says how long it is, so that every
// log line stays short.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace stage {

// The most of a text a message shows (bytes).
constexpr size_t kShownBytes = 60;

// "loop", or "aaaa... (10485760 bytes)" for a text longer than kShownBytes, cut before a
// UTF-8 letter that would not fit whole.
std::string shortened(const std::string& text);
// "'loop'", or "'aaaa...' (10485760 bytes)".
std::string quote(const std::string& text);
// A JSON value as its text (escapes included), shortened: [1,1,1], or "#zzzz... (1048579 bytes)
// for a long text (its closing quote cut off with the rest).
std::string shortened_json(const nlohmann::json& value);

}  // namespace stage
