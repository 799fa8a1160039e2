#pragma once
// Reads the fields of one entry of a data file (a sprite, a sound, a build list line, a replay
// frame). Every failure is one message naming the file, the entry and the field:
//   "assets/sounds.json: sound 'pop', field 'loop': expected true or false"
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stage {

class EntryReader {
 public:
  // `where` names the file and the entry: "assets/sounds.json: sound 'pop'".
  EntryReader(const nlohmann::json& entry, std::string where, std::vector<std::string>& errors)
      : entry_(entry), where_(std::move(where)), errors_(errors) {}

  // The entry itself must be an object.
  bool object();
  // A field that is absent reads as false and leaves `out` alone, an error when `required`.
  bool whole(const char* key, long long low, long long high, long long& out, bool required);
  bool number(const char* key, double low, double high, double& out, bool required);
  bool boolean(const char* key, bool& out, bool required);
  // A text of at most `longest` bytes.
  bool text(const char* key, size_t longest, std::string& out, bool required);

  void fail(const std::string& field, const std::string& why);
  void fail_entry(const std::string& why);
  // Errors this reader added.
  int failures() const { return failures_; }
  const nlohmann::json* find(const char* key) const;

 private:
  const nlohmann::json* field(const char* key, bool required);
  const nlohmann::json& entry_;
  std::string where_;
  std::vector<std::string>& errors_;
  int failures_ = 0;
};

}  // namespace stage
