#include "app/input_record.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/camera.h"

namespace app {
namespace {

using Kind = PointerEvent::Kind;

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
  out_.open(path, std::ios::trunc);
  if (!out_) {
    error = "cannot write the input record '" + path + "'";
    return false;
  }
  out_ << nlohmann::json{{"yumstreet_input", 1}, {"seed", seed}, {"scene", scene}}.dump() << "\n";
  return true;
}

void InputRecorder::write(stage::World& world, float dt, float real_dt,
                          std::vector<PointerEvent>& events) {
  nlohmann::json list = nlohmann::json::array();
  for (PointerEvent& e : events) {
    const stage::Vec3 w = stage_to_world(world, e.position);
    list.push_back({kind_names().at(e.kind), e.finger, w.x, w.y});
    e.position = world_to_stage(world, {w.x, w.y, 0});
  }
  out_ << nlohmann::json{{"frame", ++frame_}, {"dt", dt}, {"real_dt", real_dt}, {"events", list}}
              .dump()
       << "\n";
  out_.flush();  // a run that is killed keeps what it recorded
}

bool InputReplay::open(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the input record '" + path + "'";
    return false;
  }
  std::string line;
  int number = 0;
  auto bad = [&](const std::string& why) {
    error = path + ":" + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return bad("not a JSON object");
    if (number == 1) {
      if (!j.contains("yumstreet_input")) return bad("not an input record of this game");
      seed_ = j.value("seed", uint64_t{1});
      scene_ = j.value("scene", std::string("0"));
      continue;
    }
    RecordedFrame f;
    if (!j.contains("dt") || !j["dt"].is_number() || !j.contains("events") ||
        !j["events"].is_array())
      return bad("a frame needs \"dt\" and \"events\"");
    f.dt = j["dt"].get<float>();
    f.real_dt = j.value("real_dt", f.dt);
    for (const auto& e : j["events"]) {
      if (!e.is_array() || e.size() != 4 || !e[0].is_string() || !e[1].is_number_integer() ||
          !e[2].is_number() || !e[3].is_number())
        return bad("an event is [kind, finger, x, y]");
      PointerEvent p;
      bool known = false;
      for (const auto& [kind, name] : kind_names())
        if (name == e[0].get<std::string>()) {
          p.kind = kind;
          known = true;
        }
      if (!known) return bad("unknown event '" + e[0].get<std::string>() + "'");
      p.finger = e[1].get<int>();
      p.position = {e[2].get<float>(), e[3].get<float>()};
      f.events.push_back(p);
    }
    frames_.push_back(std::move(f));
  }
  if (number == 0) return bad("empty");
  return true;
}

RecordedFrame InputReplay::next(stage::World& world) {
  RecordedFrame f = frames_.at(next_++);
  for (PointerEvent& e : f.events)
    e.position = world_to_stage(world, {e.position.x, e.position.y, 0});
  return f;
}

}  // namespace app
