// Every file the game reads, damaged on purpose and read through the real loading path: one
// message naming the file (and the entry and the field), and a sound outcome.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/scene_manager.h"
#include "engine/data/catalogues.h"
#include "engine/data/scene_loader.h"
#include "engine/testing/harness.h"

namespace fs = std::filesystem;

namespace {

using stage::testing::Harness;
using stage::testing::HarnessOptions;

// Builds a small assets folder on disk, damages a file, starts a Harness on it and compares
// errors, warnings, log lines and remaining data with what is expected. DataFiles owns the folder
// and keeps its paths in root_, assets_ and user_settings_. Damage to catalogues and settings must
// come before open(), since they are read as the world starts, while a scene file is read when a
// load asks for it. Tests that run through a table call TearDown and SetUp between cases, or
// rewrite one file. nested makes deep input, such as "[[1]]" for two levels.
std::string nested(const std::string& open, const std::string& close, int levels,
                   const std::string& inner = "") {
  std::string s;
  for (int i = 0; i < levels; ++i) s += open;
  s += inner;
  for (int i = 0; i < levels; ++i) s += close;
  return s;
}

// Text for failed checks. Each line is cut to 300 bytes, so a message holding a huge name cannot
// flood the output; a shorter line is kept whole, since substr stops at its end.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l.substr(0, 300) + "\n";
  return s;
}

// A small, good assets folder in a fresh temporary folder, with the user's settings folder
// beside it; each test damages one file.
class DataFiles : public ::testing::Test {
 public:
  // Tests also call this between cases. Each call makes a new folder and points all three paths at
  // it, so TearDown must come first or the folder before it is left on disk.
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a string it may write to.
    std::string pattern = (fs::temp_directory_path() / "yum-files-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    assets_ = root_ + "/assets";
    // Only the folder of this file is made here; a test that wants user settings writes the file
    // itself. The path has to agree with XDG_CONFIG_HOME below, which turns the game away from the
    // real settings of whoever runs the tests.
    user_settings_ = root_ + "/config/yumstreet/settings.json";
    fs::create_directories(assets_ + "/scenes");
    fs::create_directories(root_ + "/config/yumstreet");
    ::setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    write("sprites.json", R"({ "good/one": { "size": [1, 1], "layers": [ { "emoji": "🍔" } ] } })");
    write("sounds.json", R"({ "ding": { "tone": { "freq": 440, "duration": 0.1 } } })");
    // A copy of the shipped settings, so a case can change one key and have only that key to
    // complain of.
    fs::copy_file(YUM_SOURCE_ASSETS "/settings.json", assets_ + "/settings.json");
    write("scenes/build.json",
          R"({ "scenes": [ { "index": 0, "name": "Menu", "file": "menu.json" } ] })");
    // Two objects share one sprite and a third uses the sound. If a catalogue cannot be used, a
    // message for each reference would raise the counts the cases check. The names must match
    // those written above for the undamaged folder to give no errors.
    write("scenes/menu.json", R"({ "objects": [
      { "name": "A", "components": [ { "type": "SpriteRenderer", "sprite": "good/one" } ] },
      { "name": "B", "components": [ { "type": "SpriteRenderer", "sprite": "good/one" } ] },
      { "name": "C", "components": [ { "type": "AudioSource", "clip": "ding" } ] } ] })");
  }
  // Drops the variable along with the folder, so later tests in this process do not look for
  // settings in a deleted place. gtest's own call removes the folder of the last case.
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root_);
  }

  // Replaces the file; its folder must exist already, as ofstream makes none. The stream is a
  // temporary, so it is closed and the text written out before the next statement.
  void write(const std::string& relative, const std::string& text) {
    std::ofstream(assets_ + "/" + relative, std::ios::trunc) << text;
  }
  // Call it after the damage: the catalogues and settings are read as the world starts.
  std::unique_ptr<Harness> open() {
    HarnessOptions o;
    o.assets_dir = assets_;
    return std::make_unique<Harness>(o);
  }

  std::string root_, assets_, user_settings_;
};

// One row of the table below: damage runs on a fresh folder, then the harness is opened and the
// single message is compared, from its start, with the folder path plus message. An empty outcome
// means the message is the whole check. warning comes last with a default, so rows that expect an
// error can leave it out.
struct CatalogueCase {
  const char* name;
  std::function<void(DataFiles&)> damage;
  std::string message;  // the start of the one error, after the folder
  bool whole_file;      // the file cannot be used at all
  std::function<void(Harness&)> outcome;
  bool warning = false;  // the entry is still used: the message is a warning
};

TEST_F(DataFiles, DamagedCataloguesAndSettingsGiveOneMessageEach) {
  // The inner function copies file and text, since it runs long after the arguments given to in
  // are gone.
  auto in = [](const std::string& file, const std::string& text) {
    return [=](DataFiles& f) { f.write(file, text); };
  };
  // The shipped settings with one key set (or, for null, taken out).
  auto setting = [](const std::string& key, const nlohmann::json& value) {
    // Reads the file when the case runs, not when the table is built, because assets_ is a new
    // folder by then.
    return [=](DataFiles& f) {
      nlohmann::json j = nlohmann::json::parse(std::ifstream(f.assets_ + "/settings.json"));
      if (value.is_null())
        j.erase(key);
      else
        j[key] = value;
      f.write("settings.json", j.dump(2));
    };
  };
  const std::string deep_layer =
      R"({ "deep": { "size": [1, 1], "layers": )" + nested("[", "]", 10000) + " } }";
  // Three kinds of row: a file of no use at all (whole_file true), a single entry in error, and a
  // warning where only the unknown key is left out.
  const CatalogueCase cases[] = {
      {"sprites as a list", in("sprites.json", "[1, 2]"),
       "/sprites.json: expected an object of sprites, not array", true,
       [](Harness& h) {
         // Its one message says it all: no "unknown sprite" for every reference to one.
         EXPECT_TRUE(h.world().scenes().check_all().empty());
         EXPECT_EQ(stage::load_sprite("good/one"), nullptr);
         EXPECT_EQ(h.log().lines().size(), 1u);
       }},
      {"sprites not JSON", in("sprites.json", "{ \"a\": { \"size\": [1, 1], }\n}"),
       "/sprites.json: not valid JSON at line 1, column 26: ", true,
       [](Harness& h) { EXPECT_TRUE(h.world().catalogues().sprites_unusable()); }},
      {"sprite layer nested 10,000 deep", in("sprites.json", deep_layer),
       "/sprites.json: nested deeper than 100 levels", true, nullptr},
      {"sprites a FIFO",
       [](DataFiles& f) {
         // mkfifo fails on a path that exists, so the file goes first. Opening a FIFO for reading
         // normally waits for a writer, and none comes here, so the reader must check the kind of
         // file beforehand or the test would hang.
         fs::remove(f.assets_ + "/sprites.json");
         ASSERT_EQ(::mkfifo((f.assets_ + "/sprites.json").c_str(), 0600), 0);
       },
       "/sprites.json: is not a regular file", true, nullptr},
      {"sprites too large",
       [](DataFiles& f) { fs::resize_file(f.assets_ + "/sprites.json", 17u << 20); },
       "/sprites.json: is larger than 16777216 bytes", true, nullptr},
      {"image outside the folder",
       in("sprites.json",
          R"({ "good/one": { "size": [1, 1] },
               "bad/img": { "size": [1, 1], "layers": [ { "image": "../../secret.png" } ] } })"),
       "/sprites.json: sprite 'bad/img', field 'layers[0].image': '../../secret.png' leaves its "
       "folder through '..'",
       false,
       [](Harness& h) {
         // The entry is kept without its bad layer, so scenes naming it still find a sprite, and
         // its neighbour is untouched.
         const stage::Sprite* s = h.world().catalogues().sprite("bad/img");
         ASSERT_NE(s, nullptr);
         EXPECT_TRUE(s->layers.empty());  // drawn as nothing
         EXPECT_NE(h.world().catalogues().sprite("good/one"), nullptr);
       }},
      {"sprite size beyond a float",
       in("sprites.json", R"({ "good/one": { "size": [1, 1] }, "big": { "size": [1e308, 1] } })"),
       "/sprites.json: sprite 'big', field 'size': 1e+308 is out of range", false,
       [](Harness& h) {
         // 1e308 fits a double but not a float, whose largest value is about 3.4e38, so it is
         // refused, not turned into infinity.
         EXPECT_EQ(h.world().catalogues().sprite("big")->size.x, 1.0f);  // the default
       }},
      {"sprite not an object", in("sprites.json", R"({ "good/one": { "size": [1, 1] }, "x": 3 })"),
       "/sprites.json: sprite 'x': expected an object", false,
       [](Harness& h) { EXPECT_EQ(h.world().catalogues().sprite("x"), nullptr); }},
      {"sounds a string", in("sounds.json", "\"x\""),
       "/sounds.json: expected an object of sounds, not string", true,
       [](Harness& h) {
         // The menu scene names "ding", yet the check stays silent, since the fault has been told
         // once for the file.
         EXPECT_TRUE(h.world().scenes().check_all().empty());
         EXPECT_EQ(h.log().lines().size(), 1u);
       }},
      {"loop is a list",
       in("sounds.json", R"({ "ding": { "tone": { "freq": 440, "duration": 0.1 }, "loop": [] } })"),
       "/sounds.json: sound 'ding', field 'loop': expected true or false", false,
       [](Harness& h) {
         // Kept silent, so that the scenes naming it still load.
         const stage::SoundClip* c = h.world().catalogues().sound("ding");
         ASSERT_NE(c, nullptr);
         // A null recipe stands for silence in these cases: the clip is found by name but has
         // nothing to play.
         EXPECT_TRUE(c->recipe.is_null());
         EXPECT_FALSE(c->loop);
         EXPECT_TRUE(h.world().scenes().check_all().empty());
       }},
      {"sound file outside the folder",
       in("sounds.json", R"({ "ding": { "file": "../../../etc/passwd" } })"),
       "/sounds.json: sound 'ding', field 'file': '../../../etc/passwd' leaves its folder", false,
       [](Harness& h) { EXPECT_TRUE(h.world().catalogues().sound("ding")->recipe.is_null()); }},
      {"sprite without its size",
       in("sprites.json", R"({ "good/one": { "layers": [ { "emoji": "🍔" } ] } })"),
       "/sprites.json: sprite 'good/one', field 'size': is missing", false,
       [](Harness& h) { EXPECT_TRUE(h.world().catalogues().sprite("good/one")->layers.empty()); }},
      {"layer of no kind",
       in("sprites.json",
          R"({ "good/one": { "size": [1, 1], "layers": [ { "tint": "#fff" } ] } })"),
       "/sprites.json: sprite 'good/one', field 'layers[0]': has no kind: it needs one of", false,
       [](Harness& h) { EXPECT_TRUE(h.world().catalogues().sprite("good/one")->layers.empty()); }},
      {"layer of two kinds",
       in("sprites.json",
          R"({ "good/one": { "size": [1, 1], "layers": [ { "shape": "rect", "emoji": "🍔" } ] } })"),
       "/sprites.json: sprite 'good/one', field 'layers[0]': has one kind, found both 'emoji' and "
       "'shape'",
       false, nullptr},
      {"layer with a key of no kind", in("sprites.json", R"({ "good/one": { "size": [1, 1],
            "layers": [ { "shape": "rect", "fill": "#fff", "opacity": 0.5 } ] } })"),
       "/sprites.json: sprite 'good/one', field 'layers[0].opacity': unknown key, left out", false,
       [](Harness& h) {
         // The layer is drawn without it.
         const auto& layers = h.world().catalogues().sprite("good/one")->layers;
         ASSERT_EQ(layers.size(), 1u);
         // Compares the whole layer, so opacity must be gone and the other two keys unchanged.
         EXPECT_EQ(layers[0], (nlohmann::json{{"shape", "rect"}, {"fill", "#fff"}}));
       },
       true},
      {"clip of a kind that is not an object", in("sounds.json", R"({ "ding": { "tune": null } })"),
       "/sounds.json: sound 'ding', field 'tune': expected an object", false,
       [](Harness& h) { EXPECT_TRUE(h.world().catalogues().sound("ding")->recipe.is_null()); }},
      {"clip field of the wrong type",
       in("sounds.json", R"({ "ding": { "noise": { "duration": 0.2, "release": [0.25] } } })"),
       "/sounds.json: sound 'ding', field 'noise.release': must be a number", false, nullptr},
      {"clip field out of range",
       in("sounds.json", R"({ "ding": { "tune": { "notes": ["C5:0.1"], "volume": -1e308 } } })"),
       "/sounds.json: sound 'ding', field 'tune.volume': must be between 0 and 1", false, nullptr},
      {"clip without a required field",
       in("sounds.json", R"({ "ding": { "tone": { "freq": 440 } } })"),
       "/sounds.json: sound 'ding', field 'tone.duration': is missing", false, nullptr},
      {"note the synthesiser cannot play",
       in("sounds.json", R"({ "ding": { "tune": { "notes": ["C10:0.1"] } } })"),
       "/sounds.json: sound 'ding', field 'tune.notes': bad note name 'C10'", false, nullptr},
      {"clip file that is not there",
       in("sounds.json", R"({ "ding": { "file": "sounds/gone.wav" } })"),
       "/sounds.json: sound 'ding', field 'file': 'sounds/gone.wav' does not exist", false,
       [](Harness& h) { EXPECT_TRUE(h.world().catalogues().sound("ding")->recipe.is_null()); }},
      {"clip with an unknown key",
       in("sounds.json",
          R"({ "ding": { "tone": { "freq": 440, "duration": 0.1 }, "Loop": true } })"),
       "/sounds.json: sound 'ding', field 'Loop': unknown key, left out (did you mean 'loop'?)",
       false,
       [](Harness& h) {
         // Played without it.
         EXPECT_EQ(h.world().catalogues().sound("ding")->recipe,
                   (nlohmann::json{{"tone", {{"freq", 440}, {"duration", 0.1}}}}));
       },
       true},
      {"setting the game does not read", setting("game_store", "market://details?id=x"),
       "/settings.json: setting 'game_store': unknown key, left out (did you mean "
       "'game_store_url'?)",
       false,
       [](Harness& h) { EXPECT_FALSE(h.world().catalogues().settings().contains("game_store")); },
       true},
      {"setting the game cannot use",
       setting("banner_ad_unit", "000000000000000000000000000000b1\n"),
       "/settings.json: setting 'banner_ad_unit': must be 32 lowercase hexadecimal digits, not "
       "\"000000000000000000000000000000b1\\n\"",
       false, nullptr},
      {"setting the game needs left out", setting("banner_position", nullptr),
       "/settings.json: setting 'banner_position': is missing", false, nullptr},
      {"settings value nested 10,000 deep",
       in("settings.json", "{ \"a\": " + nested("{\"b\":", "}", 10000, "1") + " }"),
       "/settings.json: nested deeper than 100 levels", true, nullptr},
  };
  for (const CatalogueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp once, so each case clears that folder, or the one of the case
    // before, and starts from undamaged files.
    TearDown();
    SetUp();
    c.damage(*this);
    auto h = open();
    const stage::Catalogues& cat = h->world().catalogues();
    // The message must be in the list its row names and the other list empty, so a warning raised
    // to an error, or the reverse, fails.
    const auto& problems = c.warning ? cat.warnings() : cat.errors();
    ASSERT_EQ(problems.size(), 1u) << joined(cat.errors()) << joined(cat.warnings());
    EXPECT_EQ((c.warning ? cat.errors() : cat.warnings()).size(), 0u) << joined(cat.warnings());
    EXPECT_EQ(problems[0].rfind(assets_ + c.message, 0), 0u) << problems[0];
    EXPECT_EQ(cat.file_errors().size(), c.whole_file ? 1u : 0u);
    // Logged once, as the world started.
    EXPECT_EQ(h->log().count(problems[0]), 1);
    // A row with nullptr gives an empty function, and calling one would throw bad_function_call.
    if (c.outcome) c.outcome(*h);
  }
}

TEST_F(DataFiles, ABrokenUserSettingsFileIsReportedAndIgnored) {
  struct Case {
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {"{ \"privacy_page_url\": \"https://elsewhere.example\",\n  oops }",
       ": not valid JSON at line 2, column 3: "},
      {"[\"https://elsewhere.example\"]", ": expected an object of settings, not array"},
      {"", ": not valid JSON at line 1, column 1: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    std::ofstream(user_settings_) << c.text;
    auto h = open();
    const auto& errors = h->world().catalogues().errors();
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(errors[0].rfind(user_settings_ + c.message, 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("; the file is ignored"), std::string::npos) << errors[0];
    EXPECT_TRUE(h->world().catalogues().file_errors().empty());  // the game goes on
    // The first text sets this very key before it breaks, so a reader that kept what it had parsed
    // so far would fail here.
    EXPECT_EQ(h->world().catalogues().setting("privacy_page_url"),
              "https://yumstreet.example/privacy");
  }
  // A good one still overrides key by key, and is named as the source of its keys.
  TearDown();
  SetUp();
  std::ofstream(user_settings_) << R"({ "privacy_page_url": "https://elsewhere.example" })";
  auto h = open();
  EXPECT_TRUE(h->world().catalogues().errors().empty());
  EXPECT_EQ(h->world().catalogues().setting("privacy_page_url"), "https://elsewhere.example");
  EXPECT_EQ(h->world().catalogues().setting_file("privacy_page_url"), user_settings_);
}

TEST_F(DataFiles, UserSettingsTheGameCannotUseAreWarnedOfAndTheShippedValuesStay) {
  struct Case {
    const char* key;
    nlohmann::json value;
    std::string message;  // after the user's file
  };
  const Case cases[] = {
      {"url", "https://elsewhere.example", ": setting 'url': unknown key, left out"},
      {"privacy_page_url", "https://elsewhere.example/\a",
       ": setting 'privacy_page_url': must be an https:// or store (market://, itms-apps://) "
       "address with no space, control or invisible character, not "
       "\"https://elsewhere.example/\\u0007\"; the shipped value is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TearDown();
    SetUp();
    // dump writes the control character as an escape, so the file is valid JSON and the value
    // fails only at the check of the setting.
    std::ofstream(user_settings_) << nlohmann::json{{c.key, c.value}}.dump();
    auto h = open();
    const stage::Catalogues& cat = h->world().catalogues();
    EXPECT_TRUE(cat.errors().empty()) << joined(cat.errors());
    EXPECT_EQ(cat.warnings(), std::vector<std::string>{user_settings_ + c.message});
    EXPECT_EQ(h->log().count(user_settings_ + c.message), 1);  // a normal start says it
    EXPECT_EQ(cat.setting("privacy_page_url"), "https://yumstreet.example/privacy");
    EXPECT_FALSE(cat.settings().contains("url"));
  }
}

TEST_F(DataFiles, TheBuildListRefusesEntriesItCannotHold) {
  // A second good file, so that the entries naming it fail, if at all, for their index, name or
  // spelling and not for the scene inside.
  write("scenes/level.json", R"({ "objects": [] })");
  // Messages count by place in the list, not by build index: the second "Menu" has index 1 but is
  // scenes[5]. Places 0, 12 and 15 are good, which leaves 13 refusals out of 16.
  write("scenes/build.json", R"({ "scenes": [
    { "index": 0, "name": "Menu", "file": "menu.json" },
    { "index": 99999999999, "name": "Huge", "file": "menu.json" },
    { "index": -1, "name": "Negative", "file": "menu.json" },
    { "index": 1.5, "name": "Half", "file": "menu.json" },
    { "index": 0, "name": "Again", "file": "level.json" },
    { "index": 1, "name": "Menu", "file": "level.json" },
    { "index": 2, "name": "Up", "file": "../../../etc/passwd" },
    { "index": 3, "name": "Rooted", "file": "/etc/passwd" },
    { "index": 4, "name": "Empty", "file": "" },
    { "index": 5, "name": "Long", "file": ")" +
                                 std::string(1 << 20, 'x') + R"(" },
    { "index": 6, "name": "", "file": "level.json" },
    { "index": 7, "file": "level.json" },
    { "index": 8, "name": "Level", "file": "level.json" },
    { "index": 9, "name": "Cased", "file": "Level.json" },
    { "index": 10, "name": "Gone", "file": "gone.json" },
    { "index": 11, "name": "Extra", "file": "level.json", "files": "menu.json" } ] })");
  auto h = open();
  const std::string at = assets_ + "/scenes/build.json: scenes[";
  const std::vector<std::string> expected = {
      at + "1], field 'index': 99999999999 is out of range (0 to 2147483647)",
      at + "2], field 'index': -1 is out of range (0 to 2147483647)",
      at + "3], field 'index': expected a whole number",
      at + "4], field 'index': build index 0 is already scene 'Menu'",
      at + "5], field 'name': scene 'Menu' is already listed at build index 0",
      at + "6], field 'file': '../../../etc/passwd' leaves its folder through '..'",
      at + "7], field 'file': '/etc/passwd' is absolute; it must be relative to its folder",
      at + "8], field 'file': is empty",
      at + "9], field 'file': is longer than 1024 bytes",
      at + "10], field 'name': is empty",
      at + "11], field 'name': is missing",
      at + "13], field 'file': 'Level.json' does not exist (the folder has 'level.json')",
      at + "14], field 'file': 'gone.json' does not exist",
  };
  // Order matters here: refusals come in the order of the list.
  EXPECT_EQ(h->world().scenes().build_errors(), expected);
  std::vector<std::string> listed;
  for (const auto& e : h->world().scenes().build_list())
    listed.push_back(std::to_string(e.index) + " " + e.name + " " + e.file);
  // Indices may have gaps (0, 8, 11), and of two entries with index 0 the first is kept.
  EXPECT_EQ(listed, (std::vector<std::string>{"0 Menu menu.json", "8 Level level.json",
                                              "11 Extra level.json"}));
  // An unknown key is a warning; the entry is still listed.
  EXPECT_EQ(h->world().scenes().build_warnings(),
            std::vector<std::string>{
                at + "15], field 'files': unknown key, left out (did you mean 'file'?)"});
  EXPECT_EQ(h->log().count(h->world().scenes().build_warnings()[0]), 1);
  // Each is logged once when the world starts, and the scene check reports them too.
  for (const auto& e : expected) EXPECT_EQ(h->log().count(e), 1) << e;
  // The warning does not count here, and the scenes that are listed add no errors of their own.
  EXPECT_EQ(h->world().scenes().check_all().size(), expected.size());
}

TEST_F(DataFiles, ScenesRefuseDeepNestingAndNumbersTheyCannotHold) {
  // Each of the 20,000 levels opens an object and an array, so the real depth is about 40,000.
  const std::string deep =
      R"({ "objects": [ )" + nested(R"({ "name": "N", "children": [ )", "] }", 20000) + " ] }";
  // 1,048,576 bytes. Messages give a name's first 60 bytes and its length. For a component field
  // the class counts too: "SpriteRenderer." takes 15, leaving 45 of the k's, and the length is
  // 1,048,576 + 15 = 1,048,591.
  const size_t mib = 1u << 20;
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // after "<file>: "
  };
  // The numbers lie just or far beyond their type: 2147483648 is one more than an int holds, while
  // 1e308 and -1e39 are fine as doubles but pass the float limit. Each text has a single fault, as
  // the loop expects a single message.
  const Case cases[] = {
      {"children 20,000 deep", deep, "nested deeper than 100 levels"},
      {"sorting order beyond an int",
       R"({ "objects": [ { "name": "A", "components": [
            { "type": "SpriteRenderer", "sprite": "good/one", "order": 2147483648 } ] } ] })",
       "object 'A', field 'SpriteRenderer.order': 2147483648 is out of range (-2147483648 to "
       "2147483647)"},
      {"camera size beyond a float",
       R"({ "objects": [ { "name": "Cam", "components": [ { "type": "Camera", "size": 1e308 } ] } ] })",
       "object 'Cam', field 'Camera.size': 1e+308 is out of range (-3.40282e+38 to 3.40282e+38)"},
      {"position beyond a float", R"({ "objects": [ { "name": "P", "position": [0, -1e39] } ] })",
       "object 'P', field 'position': -1e+39 is out of range (-3.40282e+38 to "
       "3.40282e+38)"},
      {"scale beyond a float", R"({ "objects": [ { "name": "S", "scale": 1e300 } ] })",
       "object 'S', field 'scale': 1e+300 is out of range (-3.40282e+38 to 3.40282e+38)"},
      {"not JSON", "{ \"objects\": [\n\n  { \"name\": \"A\" ] }",
       "not valid JSON at line 3, column 17: syntax error while parsing object - unexpected ']'; "
       "expected '}'"},
      // Names, keys and values of a megabyte are named by their start and length.
      {"object name of a megabyte",
       R"({ "objects": [ { "name": ")" + std::string(mib, 'n') + R"(", "colour": 1 } ] })",
       "object '" + std::string(60, 'n') + "...' (1048576 bytes), field 'colour': unknown key"},
      {"component field of a megabyte",
       R"({ "objects": [ { "name": "A", "components": [
            { "type": "SpriteRenderer", "sprite": "good/one", ")" +
           std::string(mib, 'k') + R"(": 1 } ] } ] })",
       "object 'A', field 'SpriteRenderer." + std::string(45, 'k') + "...' (" +
           std::to_string(mib + 15) + " bytes): unknown field"},
      {"sprite name of a megabyte",
       R"({ "objects": [ { "name": "A", "components": [
            { "type": "SpriteRenderer", "sprite": ")" +
           std::string(mib, 's') + R"(" } ] } ] })",
       "object 'A', field 'SpriteRenderer.sprite': unknown sprite '" + std::string(60, 's') +
           "...' (1048576 bytes)"},
  };
  // Opened once, while the folder is still good; the cases change only the scene file, which is
  // read anew at each load.
  auto h = open();
  const std::string file = assets_ + "/scenes/menu.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("scenes/menu.json", c.text);
    stage::SceneLoad l = stage::load_scene_file(file, "Menu", 0);
    EXPECT_EQ(l.scene, nullptr);
    EXPECT_EQ(l.errors, std::vector<std::string>{file + ": " + c.message});
  }
  // A scene file that is a FIFO with no writer is refused at once.
  fs::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(stage::load_scene_file(file, "Menu", 0).errors,
            std::vector<std::string>{file + ": is not a regular file"});
  // The start of a broken scene changes nothing and says why.
  h->world().scenes().load(0);
  // The load is only carried out by this step, so the messages must be looked for after it.
  h->step();
  EXPECT_TRUE(h->logged(file + ": is not a regular file"));
  EXPECT_TRUE(h->logged("scene 'Menu' has errors and was not started"));
}

}  // namespace
