// A run in the window (SDL's dummy video driver, events pushed as a user's would come) is
// recorded, then replayed headless with the seed from the record: the end state must be the
// same to the last bit, also when the replay runs at another stage size.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_app.h"
#include "engine/stage.h"
#include "tests/app_run.h"

namespace {

// Picks jump to a random place, drags follow the pointer, and every frame drifts by game time,
// so the end state depends on the input, the random numbers and every time step.
class ReplayProbe : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<ReplayProbe>&) {}
  int picks = 0;
  int releases = 0;
  float drift = 0;
  void on_pick() override {
    ++picks;
    object()->set_position(
        {stage::random().range(-3.0f, 3.0f), stage::random().range(-2.0f, 2.0f), 0});
  }
  void on_drag() override { object()->set_position(stage::pointer_world(10)); }
  void on_release() override { stage::world().prefs().set("releases", ++releases); }
  void update() override { drift += stage::delta_time() * (1 + static_cast<float>(picks)); }
};
STAGE_REGISTER(ReplayProbe)

struct EndState {
  stage::Vec3 position;
  int picks = 0, releases = 0;
  float drift = 0;
  double time = 0;
  float next_random = 0;
  bool operator==(const EndState&) const = default;
};

EndState end_state(app::GameApp& game) {
  stage::World& w = game.world();
  stage::Object* probe = w.find("Probe");
  auto* p = probe->get<ReplayProbe>();
  return {probe->position(), p->picks, p->releases, p->drift, w.clock().time, w.random().value()};
}

void push_mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void push_finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

TEST(AppReplay, ReplayHeadlessEndsInTheRecordedState) {
  const std::string dir = app_test::make_temp_dir();
  const std::string record = dir + "/input.jsonl";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The window writes its log in a folder of the test's own, not the player's.
  const char* state = std::getenv("XDG_STATE_HOME");
  const std::string player_state = state ? state : "";
  setenv("XDG_STATE_HOME", (dir + "/state").c_str(), 1);

  app::Options rec;
  rec.assets = YUM_TEST_ASSETS "/sdl_replay";
  rec.prefs = dir + "/rec_prefs.json";
  rec.seed = 9;
  rec.record = record;
  EndState recorded;
  {
    app::GameApp game(rec);
    ASSERT_EQ(game.start(), 0);
    // Window 1280x720: the probe at the world's origin is under the window's centre.
    for (int f = 0; f < 40; ++f) {
      if (f == 3) push_mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
      if (f > 3 && f < 12) push_mouse(SDL_MOUSEMOTION, 640 + 20 * f, 360 - 5 * f);
      if (f == 12) push_mouse(SDL_MOUSEBUTTONUP, 900, 300);
      if (f == 20) {  // a finger lands on the probe wherever the pick put it
        const stage::Vec3 at = game.world().find("Probe")->position();
        push_finger(SDL_FINGERDOWN, 77, (at.x / 6.4f + 1) / 2, (1 - at.y / 3.6f) / 2);
      }
      if (f == 24) push_finger(SDL_FINGERMOTION, 77, 0.3f, 0.2f);
      if (f == 28) push_finger(SDL_FINGERUP, 77, 0.3f, 0.2f);
      ASSERT_TRUE(game.frame());
    }
    recorded = end_state(game);
    EXPECT_EQ(game.finish(), 0);
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
  if (state)
    setenv("XDG_STATE_HOME", player_state.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");
  // The input did reach the game: the pick moved the probe away and both holds released.
  EXPECT_EQ(recorded.picks, 2);
  EXPECT_EQ(recorded.releases, recorded.picks);
  EXPECT_NE(recorded.position, (stage::Vec3{0, 0, 0}));

  for (const char* size : {"1280x720", "1000x1000"}) {
    app::Options rep;
    rep.assets = rec.assets;
    rep.prefs = dir + "/rep_prefs_" + size + ".json";
    rep.headless = true;
    rep.replay = record;
    auto parsed = app::parse_options({"--size", size});
    rep.width = parsed.options.width;
    rep.height = parsed.options.height;
    app::GameApp game(rep);
    ASSERT_EQ(game.start(), 0);
    EXPECT_EQ(game.seed(), 9u);
    int frames = 0;
    while (game.frame()) ++frames;
    EXPECT_EQ(frames + 1, 40) << size;
    EXPECT_TRUE(end_state(game) == recorded) << size;
    EXPECT_EQ(game.finish(), 0);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
