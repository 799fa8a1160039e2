// What a message about a damaged entry shows of the text it names, and the known key it offers
// for an unknown one, on keys of any size a file may hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/entry_reader.h"
#include "engine/data/quoted_text.h"

namespace {

const std::vector<std::string> kKnown = {
    "index", "name", "file", "loop", "game_store_url", "privacy_page_url", "banner_position"};

TEST(DataMessages, TheClosestKeyIsFoundForSmallSlipsAndOnlyThem) {
  struct Case {
    std::string key;
    std::string closest;
  };
  const Case cases[] = {
      {"Loop", "loop"},                         // another case
      {"files", "file"},                        // a letter too many
      {"privacy_pag_url", "privacy_page_url"},  // a letter too few
      {"game_store", "game_store_url"},         // the start of one known key
      {"colour", ""},                           // like none
      {"banner_positionnnnnnnnnnn", ""},        // too far past a known key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(stage::closest_key(c.key, kKnown), c.closest);
  }
  EXPECT_EQ(stage::unknown_key_message("Loop", kKnown),
            "unknown key, left out (did you mean 'loop'?)");
  EXPECT_EQ(stage::unknown_key_message("colour", kKnown), "unknown key, left out");
}

TEST(DataMessages, AKeyOfMegabytesIsComparedWithNoKnownKey) {
  // Each known key is short: a key of megabytes, even one that starts as a known key does,
  // resembles none, and finding that takes no letter-by-letter comparison at all.
  for (const std::string& key : {std::string(16u << 20, 'a'), "loop" + std::string(4u << 20, 'p'),
                                 "game_store_url" + std::string(1u << 20, 'x')}) {
    size_t cells = 1;
    EXPECT_EQ(stage::closest_key(key, kKnown, &cells), "");
    EXPECT_EQ(cells, 0u);
  }
  // A key near the known ones costs at most a few comparisons per letter of each.
  size_t cells = 0;
  EXPECT_EQ(stage::closest_key("privacy_pag_url", kKnown, &cells), "privacy_page_url");
  size_t bound = 0;
  for (const std::string& k : kKnown) bound += (k.size() + 1) * (k.size() + 6);
  EXPECT_GT(cells, 0u);
  EXPECT_LE(cells, bound);
}

TEST(DataMessages, TextFromAFileIsShownWholeWhenShortAndByItsStartOtherwise) {
  EXPECT_EQ(stage::quote("loop"), "'loop'");
  EXPECT_EQ(stage::quote(std::string(60, 'a')), std::string("'").append(60, 'a').append("'"));
  EXPECT_EQ(stage::quote(std::string(10u << 20, 'a')),
            std::string("'").append(60, 'a').append("...' (10485760 bytes)"));
  EXPECT_EQ(stage::shortened(std::string(61, 'b')), std::string(60, 'b') + "... (61 bytes)");
  // A letter of several bytes that does not fit whole is left out, not cut in two.
  const std::string burgers = std::string(58, 'c') + "\xF0\x9F\x8D\x94\xF0\x9F\x8D\x94";
  EXPECT_EQ(stage::shortened(burgers), std::string(58, 'c') + "... (66 bytes)");
  // A value is shown as JSON, escapes and all.
  EXPECT_EQ(stage::shortened_json({1, 1, 1}), "[1,1,1]");
  EXPECT_EQ(stage::shortened_json("a\nb"), "\"a\\nb\"");
  EXPECT_EQ(stage::shortened_json(std::string(100, 'z')),
            std::string("\"").append(59, 'z').append("... (102 bytes)"));
}

}  // namespace
