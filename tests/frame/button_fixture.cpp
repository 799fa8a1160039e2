/*
 * Records the messages a SpriteButton sends and builds the scene in which it sends them. The
 * button finds its target and the methods to call by name, so each handler has to be registered in
 * describe() under the name the fields use. The handlers pass through note(), which adds to one
 * list in order of arrival; count(), first() and step_until() read that list. Nothing clears it,
 * so counts run from the start of the scene.
 */
#include "tests/frame/button_fixture.h"

void MessageRecorder::describe(stage::ClassInfo<MessageRecorder>& c) {
  c.field("button", &MessageRecorder::button);
  c.method("down", &MessageRecorder::down);
  c.method("up", &MessageRecorder::up);
  // take is registered twice under one name, and the casts pick the overload. Both are recorded as
  // "take"; only the argument, empty or a number, tells which one was called.
  c.method("take", static_cast<void (MessageRecorder::*)()>(&MessageRecorder::take));
  c.method("take", static_cast<void (MessageRecorder::*)(int)>(&MessageRecorder::take));
  c.method("hide", &MessageRecorder::hide);
  c.method("coin", &MessageRecorder::coin);
}

STAGE_REGISTER(MessageRecorder)

int MessageRecorder::count(const std::string& method) const {
  int n = 0;
  for (const auto& m : received) n += m.method == method;
  return n;
}

// The pointer leads into the received vector, so it holds only until the next message is added. It
// is null if no such message came.
const ReceivedMessage* MessageRecorder::first(const std::string& method) const {
  for (const auto& m : received)
    if (m.method == method) return &m;
  return nullptr;
}

// The scale is read at once, while the handler runs, because the button's press animation may
// change it in later frames. Without a button it is noted as 0.
void MessageRecorder::note(const std::string& method, std::optional<int> argument) {
  float scale = button ? button->local_scale().x : 0;
  received.push_back({method, argument, stage::world().clock().frame, scale});
}

// The message is noted before the button goes inactive, so the record shows the button as it was
// when the message came.
void MessageRecorder::hide() {
  note("hide", std::nullopt);
  if (button) button->set_active(false);
}

// A handler that is a routine: it notes the message when it begins and then stays waiting for 10
// s.
stage::Routine MessageRecorder::coin() {
  note("coin", std::nullopt);
  co_await stage::wait(10.0f);
}

nlohmann::json button_fields(const std::string& down, const std::string& up) {
  return {{"targetObject", "Receiver"}, {"ActionDown", down}, {"ActionUp", up}};
}

std::string button_scene(const nlohmann::json& fields, const std::vector<nlohmann::json>& extra) {
  nlohmann::json button_component = fields;
  // Set after the copy, so it replaces any type the given fields may carry.
  button_component["type"] = "SpriteButton";
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back({{"name", "Main Camera"},
                     {"tag", "MainCamera"},
                     {"position", {0, 0, -10}},
                     {"components", {{{"type", "Camera"}, {"size", 3.6}}}}});
  objects.push_back(
      {{"name", "Button"},
       {"components",
        {{{"type", "SpriteRenderer"}, {"sprite", "test/square"}}, button_component}}});
  objects.push_back({{"name", "Receiver"},
                     {"components", {{{"type", "MessageRecorder"}, {"button", "Button"}}}}});
  for (const auto& o : extra) objects.push_back(o);
  return nlohmann::json{{"objects", objects}}.dump();
}

stage::testing::HarnessOptions button_options() {
  stage::testing::HarnessOptions o;
  o.assets_dir = YUM_TEST_ASSETS;
  return o;
}

bool step_until(stage::testing::Harness& h, const MessageRecorder& r, const std::string& method,
                int count, int limit) {
  // The count is checked before each step, so a message that has already come costs no frame. The
  // check after the loop covers the last step.
  for (int i = 0; i < limit; ++i) {
    if (r.count(method) >= count) return true;
    h.step();
  }
  return r.count(method) >= count;
}
