#include "engine/data/entry_reader.h"

#include "engine/core/json_number.h"

namespace stage {

void EntryReader::fail(const std::string& field, const std::string& why) {
  errors_.push_back(where_ + ", field '" + field + "': " + why);
  ++failures_;
}

void EntryReader::fail_entry(const std::string& why) {
  errors_.push_back(where_ + ": " + why);
  ++failures_;
}

bool EntryReader::object() {
  if (entry_.is_object()) return true;
  fail_entry("expected an object");
  return false;
}

const nlohmann::json* EntryReader::find(const char* key) const {
  if (!entry_.is_object()) return nullptr;
  auto it = entry_.find(key);
  return it == entry_.end() ? nullptr : &*it;
}

const nlohmann::json* EntryReader::field(const char* key, bool required) {
  const nlohmann::json* v = find(key);
  if (!v && required) fail(key, "is missing");
  return v;
}

bool EntryReader::whole(const char* key, long long low, long long high, long long& out,
                        bool required) {
  const nlohmann::json* v = field(key, required);
  if (!v) return false;
  std::string why;
  if (json_whole(*v, low, high, out, why)) return true;
  fail(key, why);
  return false;
}

bool EntryReader::number(const char* key, double low, double high, double& out, bool required) {
  const nlohmann::json* v = field(key, required);
  if (!v) return false;
  std::string why;
  if (json_number(*v, low, high, out, why)) return true;
  fail(key, why);
  return false;
}

bool EntryReader::boolean(const char* key, bool& out, bool required) {
  const nlohmann::json* v = field(key, required);
  if (!v) return false;
  if (v->is_boolean()) {
    out = v->get<bool>();
    return true;
  }
  fail(key, "expected true or false");
  return false;
}

bool EntryReader::text(const char* key, size_t longest, std::string& out, bool required) {
  const nlohmann::json* v = field(key, required);
  if (!v) return false;
  if (!v->is_string()) {
    fail(key, "expected a text");
    return false;
  }
  const auto& s = v->get_ref<const std::string&>();
  if (s.size() > longest) {
    fail(key, "is longer than " + std::to_string(longest) + " bytes");
    return false;
  }
  out = s;
  return true;
}

}  // namespace stage
