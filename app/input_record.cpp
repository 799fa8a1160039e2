/*
 * Writes a run's pointer input to a file of JSON lines and reads it back for a replay. The
 * recorder turns each event's pixels into a point on the ground plane, stores that, and hands the
 * game pixels worked out again from the stored point. The replay parses and checks the whole file
 * in open(), then turns one frame's points into pixels at each next(), using the camera as it
 * stands at that moment. Both sides share world_to_stage(), which keeps the two inputs alike. In
 * both classes open() has to succeed before frames are written or taken.
 */
#include "app/input_record.h"

#include <climits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/data/data_file.h"
#include "engine/data/entry_reader.h"
#include "engine/data/quoted_text.h"
#include "engine/input/camera.h"

namespace app {
namespace {

using Kind = PointerEvent::Kind;

constexpr double kLongestDt = 1.0;         // seconds; a recorded step is at most 0.1
constexpr size_t kLongestSceneName = 200;  // bytes
constexpr int kRecordVersion = 1;          // of the record's lines, as written below

const std::map<Kind, std::string>& kind_names() {
  static const std::map<Kind, std::string> names = {{Kind::MouseDown, "down"},
                                                    {Kind::MouseMove, "move"},
                                                    {Kind::MouseUp, "up"},
                                                    {Kind::FingerDown, "finger_down"},
                                                    {Kind::FingerMove, "finger_move"},
                                                    {Kind::FingerUp, "finger_up"},
                                                    {Kind::FingerCancel, "finger_cancel"}};
  return names;
}

// How far in front of the camera the plane z = 0 lies.
float depth_to_ground(const stage::Camera& cam) {
  // Solves eye.z + t * f.z = 0 for t, the distance along the view direction. An eye at z = -10
  // looking along f.z = 1 gives 10. A view parallel to the plane never meets it, so 0 avoids the
  // division.
  const stage::Vec3 f = cam.forward();
  const stage::Vec3 eye = cam.object()->position();
  return f.z != 0 ? -eye.z / f.z : 0;
}

}  // namespace

stage::Vec3 stage_to_world(stage::World& world, stage::Vec2 pixels) {
  stage::Camera* cam = stage::Camera::main(world);
  if (cam == nullptr) return {pixels.x, pixels.y, 0};
  return cam->screen_to_world(pixels, depth_to_ground(*cam));
}

stage::Vec2 world_to_stage(stage::World& world, stage::Vec3 point) {
  stage::Camera* cam = stage::Camera::main(world);
  if (cam == nullptr) return {point.x, point.y};
  const stage::Vec3 s = cam->world_to_screen(point);
  return {s.x, s.y};
}

bool InputRecorder::open(const std::string& path, uint64_t seed, const std::string& scene,
                         std::string& error) {
  // An existing record at this path is emptied here, before the header is written.
  out_.open(path, std::ios::trunc);
  if (!out_) {
    error = "cannot write the input record '" + path + "'";
    return false;
  }
  out_ << nlohmann::json{{"yumstreet_input", kRecordVersion}, {"seed", seed}, {"scene", scene}}
              .dump()
       << "\n";
  return true;
}

void InputRecorder::write(stage::World& world, float dt, float real_dt,
                          std::vector<PointerEvent>& events) {
  nlohmann::json list = nlohmann::json::array();
  // Runs before the events reach the game, because it changes their positions in place.
  for (PointerEvent& e : events) {
    const stage::Vec3 w = stage_to_world(world, e.position);
    list.push_back({kind_names().at(e.kind), e.finger, w.x, w.y});
    // Only x and y are recorded, so z is put back as 0 here just as next() does. Passing w.z
    // instead could give the recorded run other pixels than its replay.
    e.position = world_to_stage(world, {w.x, w.y, 0});
  }
  // The counter goes up before it is written, so the first frame is 1, the number the replay
  // expects first.
  out_ << nlohmann::json{{"frame", ++frame_}, {"dt", dt}, {"real_dt", real_dt}, {"events", list}}
              .dump()
       << "\n";
  out_.flush();  // a run that is killed keeps what it recorded
}

// Stops at the first bad line. Frames from earlier lines may already be stored by then, so a
// replay whose open() returned false is not to be played.
bool InputReplay::open(const std::string& path, std::string& error) {
  std::string text, why;
  if (stage::read_regular_file(path, stage::kReplayFileLimit, text, why) != stage::ReadResult::Ok) {
    error = "cannot read the input record '" + path + "': it " + why;
    return false;
  }
  std::vector<std::string> errors;
  size_t number = 0;
  // The first entry in errors wins over message, which is why the calls that follow a reader's
  // failure pass an empty string. The line number is captured by reference and so is that of the
  // line being read.
  auto bad = [&](const std::string& message) {
    error = errors.empty() ? path + ": line " + std::to_string(number) + ": " + message
                           : errors.front();
    return false;
  };
  size_t start = 0;
  uint64_t frame = 0;  // the last frame read
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its newline: for "ab\ncd" the second search finds nothing, end
    // becomes 5 and start 6, which ends the loop.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    const bool blank = line.find_first_not_of(" \t\r") == std::string::npos;
    // The header is the first line, so that a record cut at its top is not read as another.
    if (blank && number == 1) return bad("expected the header {\"yumstreet_input\": 1, ...}");
    // Blank lines after the header are skipped but still counted, so messages give the line number
    // an editor shows.
    if (blank) continue;
    nlohmann::json j;
    if (!stage::parse_json_text(line, j, why)) return bad(why);
    stage::EntryReader read(j, path + ": line " + std::to_string(number), errors);
    if (!read.object()) return bad("");
    if (number == 1) {
      if (!j.contains("yumstreet_input")) return bad("not an input record of this game");
      long long version = 0;
      if (!read.whole("yumstreet_input", 0, INT_MAX, version, true)) return bad("");
      if (version != kRecordVersion) {
        read.fail("yumstreet_input", "version " + std::to_string(version) +
                                         " is not one this program reads (it reads " +
                                         std::to_string(kRecordVersion) + ")");
        return bad("");
      }
      if (const nlohmann::json* seed = read.find("seed")) {
        // The parser may hold a whole number as signed or unsigned. Both are taken if not
        // negative, and the unsigned form lets a seed use all 64 bits. Without the field seed_
        // keeps its initial value.
        if (!seed->is_number_unsigned() &&
            !(seed->is_number_integer() && seed->get<int64_t>() >= 0)) {
          read.fail("seed", "expected a whole number >= 0");
          return bad("");
        }
        seed_ = seed->get<uint64_t>();
      }
      // A header without a scene means build index 0, written as text.
      scene_ = "0";
      if (read.find("scene") &&
          (!read.text("scene", kLongestSceneName, scene_, false) || scene_.empty())) {
        // With no failure from the reader the text was well formed but empty, which needs its own
        // message.
        if (read.failures() == 0) read.fail("scene", "is empty");
        return bad("");
      }
      continue;
    }
    // Frames rise by one from 1: a gap or a step back is a record cut or pasted together.
    long long at = 0;
    if (!read.whole("frame", 1, LLONG_MAX, at, true)) return bad("");
    // Since frame starts at 0, the first record must be 1; after frame 2 only 3 is accepted.
    // Comparing with the last frame and not the line number lets blank lines stand between frames.
    if (static_cast<uint64_t>(at) != frame + 1) {
      read.fail("frame", "expected frame " + std::to_string(frame + 1) + ", not " +
                             std::to_string(at) + " (frames rise by one)");
      return bad("");
    }
    frame = static_cast<uint64_t>(at);
    RecordedFrame f;
    double dt = 0, real_dt = 0;
    if (!read.number("dt", 0, kLongestDt, dt, true)) return bad("");
    // A frame without real_dt uses its dt for both.
    real_dt = dt;
    if (read.find("real_dt") && !read.number("real_dt", 0, kLongestDt, real_dt, false))
      return bad("");
    const nlohmann::json* events = read.find("events");
    if (!events || !events->is_array()) {
      read.fail("events", "expected a list of [kind, finger, x, y]");
      return bad("");
    }
    f.dt = static_cast<float>(dt);
    f.real_dt = static_cast<float>(real_dt);
    for (size_t i = 0; i < events->size(); ++i) {
      const nlohmann::json& e = (*events)[i];
      const std::string field = "events[" + std::to_string(i) + "]";
      long long finger = 0;
      float x = 0, y = 0;
      // The order matters: the elements are indexed only once e is known to be a list of four.
      if (!e.is_array() || e.size() != 4 || !e[0].is_string() ||
          !stage::json_whole(e[1], 0, INT_MAX, finger, why) || !stage::json_float(e[2], x, why) ||
          !stage::json_float(e[3], y, why)) {
        read.fail(field,
                  "an event is [kind, finger, x, y] with a finger number that is a whole "
                  "number 0 or more and x, y within range");
        return bad("");
      }
      PointerEvent p;
      bool known = false;
      // The map goes from kind to name, so reading back is a search through its seven entries.
      for (const auto& [kind, name] : kind_names())
        if (name == e[0].get_ref<const std::string&>()) {
          p.kind = kind;
          known = true;
        }
      if (!known) {
        read.fail(field, "unknown event " + stage::quote(e[0].get<std::string>()));
        return bad("");
      }
      p.finger = static_cast<int>(finger);
      p.position = {x, y};
      f.events.push_back(p);
    }
    frames_.push_back(std::move(f));
  }
  // Only a file with no text gets here with number 0. A header alone is accepted and gives a
  // replay that is done at once.
  if (number == 0) return bad("empty");
  return true;
}

RecordedFrame InputReplay::next(stage::World& world) {
  // Call only while done() is false: past the end, at() throws. The frame is copied, so the stored
  // one keeps its world coordinates.
  RecordedFrame f = frames_.at(next_++);
  for (PointerEvent& e : f.events)
    e.position = world_to_stage(world, {e.position.x, e.position.y, 0});
  return f;
}

}  // namespace app
