// Broken files as the program meets them: one message naming the file (and the entry and the
// field), and an exit code that says whether the game could go on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app_run.h"

namespace fs = std::filesystem;

namespace {

using app_test::run_yumstreet;

// Counts from one past each hit, so overlapping matches count too: "aa" is in "aaa" twice. The
// tests use it to demand exactly one report, where a plain find would also accept two.
int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The longest line a message about a damaged entry may make, whatever the entry holds.
constexpr size_t kLongestLine = 400;

// getline drops the newline, so the length is that of the text alone; an empty text gives 0.
size_t longest_line(const std::string& text) {
  size_t longest = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) longest = std::max(longest, line.size());
  return longest;
}

// What a message shows of a text of `bytes` bytes of `letter`: its start and its length.
std::string shown(char letter, size_t bytes) {
  // The opening quote is left to the caller. For 'k' and 4194304 bytes it gives sixty k, then ...'
  // (4194304 bytes).
  return std::string(60, letter) + "...' (" + std::to_string(bytes) + " bytes)";
}

// A sound file of a tenth of a second of silence, 16-bit mono at 8000 per second.
std::string silent_wav() {
  // 800 samples at 8000 per second are 0.1 seconds, and at two bytes each 1600 bytes of data.
  const uint32_t samples = 800, data = samples * 2;
  std::string w;
  // WAV numbers are stored lowest byte first, whatever the machine: 8000, 0x1F40, is written as 40
  // 1F 00 00.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&](uint16_t v) {
    w += static_cast<char>(v & 0xff);
    w += static_cast<char>(v >> 8);
  };
  w += "RIFF";
  // The size counts what follows this field: 36 bytes up to the samples plus 1600 of data, 1636.
  u32(36 + data);
  w += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(8000);
  // 8000 samples a second times 2 bytes; the next two fields, 2 bytes and 16 bits per sample, must
  // agree with it.
  u32(16000);
  u16(2);
  u16(16);
  w += "data";
  u32(data);
  w += std::string(data, '\0');
  return w;
}

// A copy of the fixture assets, a preference file and a user settings folder of its own.
struct Sandbox {
  Sandbox() : dir(app_test::make_temp_dir()) {
    fs::copy(YUM_TEST_ASSETS "/sdl", dir + "/assets", fs::copy_options::recursive);
    // copy_file throws when the target exists, so the fixture folder must hold no settings.json of
    // its own.
    fs::copy_file(YUM_SOURCE_ASSETS "/settings.json", dir + "/assets/settings.json");
  }
  // A copied Sandbox would delete the folder under the first one, so keep each as a single local
  // object.
  ~Sandbox() { fs::remove_all(dir); }
  void write(const std::string& relative, const std::string& text) const {
    // An ofstream creates no folders, so the parent must be there already; trunc replaces the
    // whole file.
    std::ofstream(dir + "/" + relative, std::ios::trunc) << text;
  }
  // Sets one entry of a JSON file of the assets to `value`.
  void set_entry(const std::string& relative, const std::string& key,
                 const nlohmann::json& value) const {
    const std::string path = dir + "/" + relative;
    fs::create_directories(fs::path(path).parent_path());
    // A file not there yet, such as the user's settings.json, starts as an empty object; one that
    // exists keeps its other entries.
    nlohmann::json j = nlohmann::json::object();
    if (fs::exists(path)) j = nlohmann::json::parse(std::ifstream(path));
    // Replaces the whole value and merges nothing, so a damaged sprite keeps none of its old
    // fields.
    j[key] = value;
    write(relative, j.dump(2));
  }
  app_test::Run run(const std::string& args) const {
    // The preference file and XDG_CONFIG_HOME both point into the sandbox, so a run does not pick
    // up the tester's own settings; those it reads are in config/yumstreet.
    return run_yumstreet("--assets " + dir + "/assets --prefs " + dir + "/prefs.json " + args,
                         "XDG_CONFIG_HOME=" + dir + "/config");
  }
  std::string dir;
};

TEST(AppFiles, ABrokenShippedFileStopsTheGameWithOneMessage) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;  // after the assets folder
  };
  const Case cases[] = {
      // The top level as a list once read freed memory (found by the sanitizer build).
      {"sprites.json", "[1, 2]", "/sprites.json: expected an object of sprites, not array"},
      {"sprites.json", "{ \"a\": 1,\n  \"b\" }",
       "/sprites.json: not valid JSON at line 2, column 7"},
      {"sounds.json", "\"x\"", "/sounds.json: expected an object of sounds, not string"},
      {"scenes/build.json",
       R"({ "scenes": [ { "index": 99999999999, "name": "Fixture", "file": "fixture.json" } ] })",
       "/scenes/build.json: scenes[0], field 'index': 99999999999 is out of range"},
      {"scenes/build.json", R"({ "scenes": [ { "index": 0, "name": "Fixture", "file": "" } ] })",
       "/scenes/build.json: scenes[0], field 'file': is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.text);
    Sandbox box;
    box.write("assets/" + std::string(c.file), c.text);
    const std::string message = box.dir + "/assets" + c.message;
    // Playing and checking must refuse the file with the same message and code.
    for (const char* args : {"--headless --frames 2", "--check-scenes"}) {
      SCOPED_TRACE(args);
      auto r = box.run(args);
      EXPECT_EQ(r.code, 1) << r.err;
      EXPECT_EQ(occurrences(r.err, message), 1) << r.err;
      // A file that did not load must not bring a second wave of complaints about each name it
      // would have held.
      EXPECT_EQ(r.err.find("unknown sprite"), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find("unknown sound"), std::string::npos) << r.err;
    }
  }
}

// One row per kind of damage to an entry: --check-scenes names the file, the entry and the field
// once, and fails.
TEST(AppFiles, CheckScenesNamesEveryDamagedEntryAndFails) {
  using nlohmann::json;
  struct Case {
    const char* file;  // under the sandbox
    std::string entry;
    json value;
    std::string message;  // after the sandbox folder
  };
  // Keys and values of megabytes, within the files' size limit: named by their start and
  // length, with no closest key looked for letter by letter.
  const size_t mib = 1u << 20;
  // 4194304 and 10485760 bytes; a message that repeated one in full would break kLongestLine.
  const std::string huge_key(4 * mib, 'k'), user_key(10 * mib, 'u');
  const json rect = {{"shape", "rect"}, {"fill", "#e03030"}};
  // The inner braces make layers a list of one, which is why the messages say layers[0].
  auto sprite = [](json layer) { return json{{"size", {2, 1}}, {"layers", {std::move(layer)}}}; };
  // layer is taken by value, so rect stays whole for the other rows and calls can be nested to
  // change two keys.
  auto with = [](json layer, const char* key, json value) {
    layer[key] = std::move(value);
    return layer;
  };
  // Each row appends the quoted field path and the complaint, and the sandbox folder goes in front
  // later.
  const std::string red = "/assets/sprites.json: sprite 'fixture/red', field ";
  const std::string chime = "/assets/sounds.json: sound 'chime', field ";
  // Each row makes one problem and no more, as the loop below counts them. Numbers can be
  // well-formed and still refused: -3.5e38 fits a double but is past the float range, which ends
  // near 3.4e38.
  const Case cases[] = {
      {"assets/sprites.json", "fixture/red", sprite(with(rect, "fill", {1, 1, 1})),
       red + "'layers[0].fill': bad colour [1,1,1]"},
      {"assets/sprites.json", "fixture/red",
       sprite(with(with(rect, "shape", "rounded_rect"), "outline_width", -3.5e38)),
       red + "'layers[0].outline_width': must be a number, got -3.5e+38"},
      {"assets/sprites.json", "fixture/red",
       sprite(with(with(rect, "shape", "rounded_rect"), "radius", "Infinity")),
       red + "'layers[0].radius': must be a number, got \"Infinity\""},
      {"assets/sprites.json", "fixture/red", sprite({{"image", "."}}),
       red + "'layers[0].image': image file '.' is a folder, not a file"},
      {"assets/sprites.json", "fixture/red",
       sprite({{"emoji", "\xF0\x9F\x8D\x94"}, {"shape", "rect"}}),
       red + "'layers[0]': has one kind, found both"},
      {"assets/sprites.json", "fixture/red", sprite({{"fill", "#fff"}}),
       red + "'layers[0]': has no kind"},
      {"assets/sprites.json", "fixture/red", json{{"layers", {rect}}}, red + "'size': is missing"},
      {"assets/sprites.json", "fixture/red", sprite(with(rect, "opacity", 0.5)),
       red + "'layers[0].opacity': unknown key, left out"},
      {"assets/sprites.json", "fixture/red", with(sprite(rect), huge_key.c_str(), 1),
       red + "'" + shown('k', 4 * mib) + ": unknown key, left out"},
      {"assets/sprites.json", "fixture/red",
       sprite(with(rect, "fill", std::string("#").append(mib, 'z'))),
       red + std::string("'layers[0].fill': bad colour \"#").append(58, 'z').append("... (") +
           std::to_string(mib + 3) + " bytes) for 'fill'"},
      {"assets/sounds.json", "chime", json{{"tune", nullptr}},
       chime + "'tune': expected an object"},
      {"assets/sounds.json", "chime", json{{"noise", {{"duration", 0.2}, {"release", {0.25}}}}},
       chime + "'noise.release': must be a number"},
      {"assets/sounds.json", "chime", json{{"tune", {{"notes", {"C5:0.1"}}, {"volume", -1e308}}}},
       chime + "'tune.volume': must be between 0 and 1"},
      {"assets/sounds.json", "chime", json{{"tone", {{"freq", 440}}}},
       chime + "'tone.duration': is missing"},
      {"assets/sounds.json", "chime", json{{"tune", {{"notes", {"C10:0.1"}}}}},
       chime + "'tune.notes': bad note name 'C10'"},
      {"assets/sounds.json", "chime", json{{"file", "sounds/gone.wav"}},
       chime + "'file': 'sounds/gone.wav' does not exist"},
      {"assets/sounds.json", "chime", json{{"file", "sprites.json"}},
       chime + "'file': 'sprites.json' is not a sound the game can play: "},
      {"assets/sounds.json", "chime",
       json{{"tone", {{"freq", 440}, {"duration", 0.1}}}, {huge_key, true}},
       chime + "'" + shown('k', 4 * mib) + ": unknown key, left out"},
      {"assets/sounds.json", "chime",
       json{{"tone", {{"freq", 440}, {"duration", 0.1}}}, {"Loop", true}},
       chime + "'Loop': unknown key, left out (did you mean 'loop'?)"},
      {"assets/settings.json", "game_store", "market://details?id=x",
       "/assets/settings.json: setting 'game_store': unknown key, left out (did you mean "
       "'game_store_url'?)"},
      {"assets/settings.json", "banner_position", "",
       "/assets/settings.json: setting 'banner_position': must be one of"},
      {"config/yumstreet/settings.json", "interstitial_ad_unit", "",
       "/config/yumstreet/settings.json: setting 'interstitial_ad_unit': must be 32 lowercase "
       "hexadecimal digits, not \"\"; the shipped value is used"},
      {"config/yumstreet/settings.json", user_key, 1,
       "/config/yumstreet/settings.json: setting '" + shown('u', 10 * mib) +
           ": unknown key, left out"},
      {"assets/scenes/build.json",
       "scenes",
       {{{"index", 0}, {"name", "Fixture"}, {"file", "fixture.json"}, {"Index", 1}}},
       "/assets/scenes/build.json: scenes[0], field 'Index': unknown key, left out (did you "
       "mean 'index'?)"},
      {"assets/scenes/build.json",
       "scenes",
       {{{"index", 0}, {"name", "Fixture"}, {"file", "fixture.json"}, {huge_key, 1}}},
       "/assets/scenes/build.json: scenes[0], field '" + shown('k', 4 * mib) +
           ": unknown key, left out"},
      {"assets/scenes/build.json", "scene", json::array(),
       "/assets/scenes/build.json, field 'scene': unknown key, left out (did you mean "
       "'scenes'?)"},
      {"assets/scenes/build.json",
       "scenes",
       {{{"index", 0}, {"name", "Fixture"}, {"file", "Fixture.json"}}},
       "/assets/scenes/build.json: scenes[0], field 'file': 'Fixture.json' does not exist (the "
       "folder has 'fixture.json')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new sandbox for each row keeps one row's damage out of the next.
    Sandbox box;
    box.set_entry(c.file, c.entry, c.value);
    auto r = box.run("--check-scenes");
    // Code 1 is expected whether the one problem is counted as an error or, as the totals below
    // allow, as a warning.
    EXPECT_EQ(r.code, 1) << r.err;
    const std::string message = box.dir + c.message;
    EXPECT_EQ(occurrences(r.err, message), 1) << r.err;
    // The one problem, nothing more.
    EXPECT_TRUE(r.out.find(" 1 error(s), 0 warning(s)") != std::string::npos ||
                r.out.find(" 0 error(s), 1 warning(s)") != std::string::npos)
        << r.out;
    EXPECT_LE(longest_line(r.err), kLongestLine);
    // The game goes on without the entry, except a scene it cannot find; a setting's or the
    // build list's problem is said as it starts.
    auto game = box.run("--headless --frames 2");
    // Only the last row, a scene file named with the wrong case, has this text; the missing sound
    // clip's message lacks the part in brackets. So that row expects 1 from the game and the
    // others 0.
    const bool missing_scene = c.message.find("does not exist (the folder") != std::string::npos;
    EXPECT_EQ(game.code, missing_scene ? 1 : 0) << game.err;
    EXPECT_LE(longest_line(game.err), kLongestLine);
    if (c.message.find("settings.json") != std::string::npos ||
        c.message.find("build.json") != std::string::npos) {
      EXPECT_EQ(occurrences(game.err, message), 1) << game.err;
    }
  }
  // The fixture itself passes, and so does a clip that is a real sound file.
  Sandbox box;
  // If the untouched fixture had a problem of its own, the counts in the loop would prove nothing.
  auto r = box.run("--check-scenes");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("1 scene(s) checked, 0 error(s), 0 warning(s)"), std::string::npos) << r.out;
  box.write("assets/chime.wav", silent_wav());
  // The row that used sprites.json as a clip is refused; this shows that the same field takes a
  // file with real samples.
  box.set_entry("assets/sounds.json", "chime", json{{"file", "chime.wav"}});
  r = box.run("--check-scenes");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("1 scene(s) checked, 0 error(s), 0 warning(s)"), std::string::npos) << r.out;
}

// A sprite the catalogue takes but that cannot be drawn is named, with its file, when a frame
// draws it, as --check-scenes names it.
TEST(AppFiles, ASpriteThatCannotBeDrawnIsNamedWithItsFileWhenDrawn) {
  using nlohmann::json;
  struct Case {
    json fill;
    std::string why;
  };
  // The shortened value is the colour as JSON text, quotes included: 1048576 z, a # and two quotes
  // make 1048579 bytes. The first 60 are shown: a quote, the # and 58 z.
  const Case cases[] = {
      {{1, 1, 1}, "layers[0]: bad colour [1,1,1] for 'fill'"},
      {std::string("#").append(1u << 20, 'z'),
       std::string("layers[0]: bad colour \"#").append(58, 'z').append("... (") +
           std::to_string((1u << 20) + 3) + " bytes) for 'fill'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Sandbox box;
    box.set_entry("assets/sprites.json", "fixture/red",
                  json{{"size", {2, 1}}, {"layers", {{{"shape", "rect"}, {"fill", c.fill}}}}});
    // A screenshot makes the program draw; the bad colour costs the sprite but not the run, so the
    // code is still 0.
    auto r = box.run("--frames 2 --screenshot " + box.dir + "/shot.png");
    EXPECT_EQ(r.code, 0) << r.err;
    // One report for a run of two frames, not one for each frame. On failure only the first 2000
    // bytes are printed, in case the colour came through unshortened.
    EXPECT_EQ(
        occurrences(r.err,
                    "error: " + box.dir +
                        "/assets/sprites.json: sprite 'fixture/red' cannot be drawn: " + c.why),
        1)
        << r.err.substr(0, 2000);
    EXPECT_LE(longest_line(r.err), kLongestLine);
  }
}

TEST(AppFiles, BrokenUserFilesAreReportedOnceAndTheGameGoesOn) {
  Sandbox box;
  fs::create_directories(box.dir + "/config/yumstreet");
  // The value is missing: the closing brace, character 23, stands where it should be.
  box.write("config/yumstreet/settings.json", "{ \"privacy_page_url\": }");
  // Valid JSON, but 4294967296 is one past the largest unsigned 32-bit number, so the damage is in
  // a value, not in the syntax.
  box.write("prefs.json", R"({ "Coins": 120, "p": 4294967296 })");
  auto r = box.run("--headless --frames 2");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(occurrences(r.err, box.dir + "/config/yumstreet/settings.json: not valid JSON at line "
                                         "1, column 23"),
            1)
      << r.err;
  EXPECT_EQ(occurrences(r.err, "preferences file '" + box.dir + "/prefs.json' is damaged"), 1)
      << r.err;
  EXPECT_TRUE(fs::exists(box.dir + "/prefs.json.damaged"));
  // Reported once: the next start finds the file already mended.
  auto again = box.run("--headless --frames 2");
  EXPECT_EQ(again.code, 0);
  // Only the preferences message is looked for: nothing here mends settings.json, so its complaint
  // may come again.
  EXPECT_EQ(again.err.find("preferences file"), std::string::npos) << again.err;
}

TEST(AppFiles, AnInputRecordThatCannotBeReplayedIsNamedWithItsLineAndField) {
  const std::string header = R"({"yumstreet_input":1,"seed":7,"scene":"0"})";
  // Brackets that balance, so depth is the only thing wrong: 10000 levels against a limit of 100.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  struct Case {
    std::string text;
    std::string message;  // after the file name
  };
  const Case cases[] = {
      {header + "\n{\"frame\":1,\"dt\":0.016,\"real_dt\":null,\"events\":[]}\n",
       ": line 2, field 'real_dt': expected a number"},
      {R"({"yumstreet_input":1,"seed":7,"scene":{"a":1}})",
       ": line 1, field 'scene': expected a text"},
      {R"({"yumstreet_input":1,"seed":7,"scene":"-1"})"
       "\n{\"frame\":1,\"dt\":0.016,\"events\":[]}\n",
       ": line 1, field 'scene': no scene '-1'"},
      {R"({"yumstreet_input":1,"seed":-7})",
       ": line 1, field 'seed': expected a whole number >= 0"},
      {header + "\n{\"frame\":1,\"dt\":1e300,\"events\":[]}\n",
       ": line 2, field 'dt': 1e+300 is out of range (0 to 1)"},
      {header + "\n{\"frame\":1,\"dt\":0.016,\"events\":[[\"down\",4294967296,0,0]]}\n",
       ": line 2, field 'events[0]': an event is [kind, finger, x, y]"},
      {header + "\n{\"frame\":1,\"dt\":0.016,\"events\":[[\"down\",0,1e39,0]]}\n",
       ": line 2, field 'events[0]': an event is [kind, finger, x, y]"},
      {header + "\n" + deep + "\n", ": line 2: nested deeper than 100 levels"},
      {"\n  \n\n", ": line 1: expected the header {\"yumstreet_input\": 1, ...}"},
      {R"({"yumstreet_input":0,"seed":7,"scene":"0"})"
       "\n{\"frame\":1,\"dt\":0.016,\"events\":[]}\n",
       ": line 1, field 'yumstreet_input': version 0 is not one this program reads (it reads 1)"},
      {header + "\n{\"frame\":true,\"dt\":0.016,\"events\":[]}\n",
       ": line 2, field 'frame': expected a whole number"},
      {header + "\n{\"frame\":1,\"dt\":0.016,\"events\":[]}\n\n" +
           "{\"frame\":3,\"dt\":0.016,\"events\":[]}\n",
       ": line 4, field 'frame': expected frame 2, not 3 (frames rise by one)"},
      {header + "\n{\"frame\":1,\"dt\":0.016,\"events\":[[\"finger_down\",-2,0,0]]}\n",
       ": line 2, field 'events[0]': an event is [kind, finger, x, y] with a finger number that "
       "is a whole number 0 or more"},
      // Just below the first finger number.
      {header + "\n{\"frame\":1,\"dt\":0.016,\"events\":[[\"finger_down\",-1,0,0]]}\n",
       ": line 2, field 'events[0]': an event is [kind, finger, x, y] with a finger number that "
       "is a whole number 0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Sandbox box;
    box.write("input.jsonl", c.text);
    auto r = box.run("--headless --replay " + box.dir + "/input.jsonl");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(occurrences(r.err, box.dir + "/input.jsonl" + c.message), 1) << r.err;
    // Refused before the run: nothing of the game was started.
    EXPECT_FALSE(fs::exists(box.dir + "/prefs.json"));
    EXPECT_EQ(r.out, "");
  }
  // A FIFO with no writer is refused at once instead of waited on.
  Sandbox box;
  // ASSERT, because without the FIFO the run would meet a missing file and prove something else.
  // Mode 0600 lets the owner read it, so the refusal is about the kind of file, not its
  // permissions.
  ASSERT_EQ(::mkfifo((box.dir + "/input.jsonl").c_str(), 0600), 0);
  auto r = box.run("--headless --replay " + box.dir + "/input.jsonl");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("input.jsonl': it is not a regular file"), std::string::npos) << r.err;
}

}  // namespace
