/*
 * Checks the fields of one JSON entry and gathers messages instead of stopping at the first
 * problem. The typed readers get their value through field(), which reports a missing required
 * key, and then report a wrong type or range themselves. A false result means absent or bad;
 * failures() tells whether an error was added. The reader keeps references to the entry and the
 * error list, so both must outlive it. The free functions find the known key that an unknown one
 * resembles, for the warning text.
 */
#include "engine/data/entry_reader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/json_number.h"
#include "engine/data/quoted_text.h"

namespace stage {

namespace {

std::string lowered(std::string s) {
  // std::tolower is undefined for negative values other than EOF, so each byte goes through
  // unsigned char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Letters to add, drop or change to turn a into b, when that is at most `limit`; otherwise
// some number above it. Texts whose lengths differ by more than the limit are not compared at
// all, and a row that is all above the limit ends the work. `cells` counts the work done.
size_t edit_distance_within(const std::string& a, const std::string& b, size_t limit,
                            size_t& cells) {
  const size_t longer = std::max(a.size(), b.size()), shorter = std::min(a.size(), b.size());
  // Each edit changes the length by at most one, so the difference in length is a lower bound on
  // the distance.
  if (longer - shorter > limit) return limit + 1;
  std::vector<size_t> row(b.size() + 1);
  // Row for an empty start of a: reaching the first j letters of b takes j additions.
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // A single row is overwritten in place, so diagonal keeps the previous row's value at j - 1,
    // which row no longer holds. For "lop" and "loop" the last row ends as 3 2 1 1 1, giving
    // distance 1.
    size_t diagonal = row[0];
    row[0] = i;
    size_t lowest = row[0];
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
      lowest = std::min(lowest, row[j]);
    }
    cells += b.size();
    // The lowest value of a row cannot fall in later rows, so the final distance would exceed the
    // limit too.
    if (lowest > limit) return limit + 1;
  }
  return row[b.size()];
}

// How far a key may be from a known one and still be taken for it.
size_t allowed_distance(size_t key_size, size_t known_size) {
  // A third of the shorter length, at least 1: lengths 4 and 6 allow 1 edit, lengths 10 and 12
  // allow 3.
  return std::max<size_t>(1, std::min(key_size, known_size) / 3);
}

}  // namespace

std::string closest_key(const std::string& key, const std::vector<std::string>& known,
                        size_t* cells) {
  size_t work = 0;
  if (cells) *cells = 0;
  // A key far longer than every known one resembles none (and is not even copied).
  size_t longest = 0;
  for (const std::string& k : known) longest = std::max(longest, k.size());
  // With a longest known key of 12 bytes, 4 edits are allowed, so a key over 16 bytes ends here.
  // cells has already been set to 0.
  if (key.size() > longest + allowed_distance(longest, longest)) return "";
  const std::string low = lowered(key);
  // A key that is the start of one known key ("game_store" of "game_store_url") means it.
  std::string start;
  int starts = 0;
  for (const std::string& k : known)
    if (low.size() >= 3 && lowered(k).rfind(low, 0) == 0) {
      start = k;
      ++starts;
    }
  // Two or more known keys with this start are ambiguous, so the choice falls to the edit
  // distance. A key differing only in case can also match here, as it is the start of its own
  // lowered form.
  if (starts == 1) return start;
  std::string best;
  size_t best_distance = 0;
  for (const std::string& k : known) {
    const std::string other = lowered(k);
    const size_t limit = allowed_distance(low.size(), other.size());
    const size_t d = edit_distance_within(low, other, limit, work);
    // The strict comparison keeps the earlier key of known when two are equally close.
    if (d <= limit && (best.empty() || d < best_distance)) {
      best = k;
      best_distance = d;
    }
  }
  if (cells) *cells = work;
  return best;
}

std::string unknown_key_message(const std::string& key, const std::vector<std::string>& known) {
  const std::string close = closest_key(key, known);
  return "unknown key, left out" + (close.empty() ? "" : " (did you mean '" + close + "'?)");
}

bool EntryReader::unknown_keys(const std::vector<std::string>& known,
                               std::vector<std::string>& warnings, nlohmann::json* kept,
                               const std::string& prefix) {
  // An entry that is not an object has no keys to judge and gives no warning; object() is the call
  // that reports it.
  if (!entry_.is_object()) return true;
  bool none = true;
  // The loop walks entry_ while erasing from kept, so kept must be a separate copy: erasing from
  // the entry itself would break the iteration.
  for (auto& [key, value] : entry_.items()) {
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    warn(warnings, prefix + key, unknown_key_message(key, known));
    if (kept && kept->is_object()) kept->erase(key);
    none = false;
  }
  return none;
}

void EntryReader::warn(std::vector<std::string>& warnings, const std::string& field,
                       const std::string& why) const {
  // Leaves failures_ alone, so a caller that checks failures() still accepts the entry.
  warnings.push_back(where_ + ", field " + quote(field) + ": " + why);
}

void EntryReader::fail(const std::string& field, const std::string& why) {
  errors_.push_back(where_ + ", field " + quote(field) + ": " + why);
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
  // The pointer leads into the entry itself. A key whose value is JSON null counts as present, so
  // boolean() and text() report a wrong type for it.
  return it == entry_.end() ? nullptr : &*it;
}

const nlohmann::json* EntryReader::field(const char* key, bool required) {
  const nlohmann::json* v = find(key);
  // Absence is reported here once; the typed readers then return false without adding a second
  // message.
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
  // No conversion is made: 1 and "true" are both errors.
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
  // Takes a reference, so an overlong text is refused before it is copied. The limit counts bytes,
  // and a text of exactly longest bytes passes.
  const auto& s = v->get_ref<const std::string&>();
  if (s.size() > longest) {
    fail(key, "is longer than " + std::to_string(longest) + " bytes");
    return false;
  }
  out = s;
  return true;
}

}  // namespace stage
