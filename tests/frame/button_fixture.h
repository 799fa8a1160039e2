#pragma once
// A small scene for the button tests: a main camera at z -10, a 1 x 1 button at the origin and a
// receiver that records every message it gets, with the frame and the button's scale.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "frame/SpriteButton.h"

struct ReceivedMessage {
  std::string method;
  std::optional<int> argument;
  uint64_t frame = 0;
  float button_scale = 0;  // the button's local x scale when the message came
};

class MessageRecorder : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<MessageRecorder>& c);

  stage::ObjectRef button;  // whose scale is noted, and what `hide` hides
  std::vector<ReceivedMessage> received;

  int count(const std::string& method) const;
  const ReceivedMessage* first(const std::string& method) const;

 private:
  void note(const std::string& method, std::optional<int> argument);
  void down() { note("down", std::nullopt); }
  void up() { note("up", std::nullopt); }
  void take() { note("take", std::nullopt); }
  void take(int n) { note("take", n); }
  void hide();
  stage::Routine coin();
};

// Fields of the button's SpriteButton; the receiver is "Receiver".
nlohmann::json button_fields(const std::string& down = "down", const std::string& up = "up");

// The scene: camera, "Button" (SpriteRenderer "test/square" and the given SpriteButton fields)
// and "Receiver", plus any further objects.
std::string button_scene(const nlohmann::json& fields,
                         const std::vector<nlohmann::json>& extra = {});

stage::testing::HarnessOptions button_options();

// Steps single frames until the recorder has `count` messages named `method`; false after
// `limit` frames.
bool step_until(stage::testing::Harness& h, const MessageRecorder& r, const std::string& method,
                int count = 1, int limit = 120);
