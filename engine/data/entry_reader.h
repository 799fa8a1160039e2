#pragma once
// Reads the fields of one entry of a data file (a sprite, a sound, a build list line, a replay
// frame). Every failure is one message naming the file, the entry and the field:
//   "assets/sounds.json: sound 'pop', field 'loop': expected true or false"
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stage {

// Of `known`, the key `key` most likely meant to be (a different case, or a letter or two
// wrong); empty when none is close. Cheap on any key a file may hold: a key far longer or
// shorter than a known one is not compared with it letter by letter. `cells`, when given, is
// set to the number of letter comparisons made.
std::string closest_key(const std::string& key, const std::vector<std::string>& known,
                        size_t* cells = nullptr);

// "unknown key, left out (did you mean 'loop'?)": the message of an unknown key.
std::string unknown_key_message(const std::string& key, const std::vector<std::string>& known);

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

  // Every key of the entry that is not `known` is a warning naming it (and the known key it
  // most resembles) and is taken out of `kept`, a copy of the entry the caller uses. True
  // when there was none.
  bool unknown_keys(const std::vector<std::string>& known, std::vector<std::string>& warnings,
                    nlohmann::json* kept = nullptr, const std::string& prefix = "");

  // A warning about one field: the entry is still used.
  void warn(std::vector<std::string>& warnings, const std::string& field,
            const std::string& why) const;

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
