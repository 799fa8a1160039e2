#include "engine/data/quoted_text.h"

namespace stage {

namespace {

bool too_long(const std::string& text) {
  return text.size() > kShownBytes;
}

// The first kShownBytes bytes, less the start of a letter cut in two.
std::string start_of(const std::string& text) {
  size_t end = kShownBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string length_of(const std::string& text) {
  return " (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

std::string shortened(const std::string& text) {
  if (!too_long(text)) return text;
  std::string out = start_of(text);
  out += "...";
  out += length_of(text);
  return out;
}

// Built by appending: GCC 12 at -O3 warns falsely of overlapping copies in "'" + text.
std::string quote(const std::string& text) {
  std::string out = "'";
  if (!too_long(text)) {
    out += text;
    out += '\'';
    return out;
  }
  out += start_of(text);
  out += "...'";
  out += length_of(text);
  return out;
}

std::string shortened_json(const nlohmann::json& value) {
  return shortened(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace stage
