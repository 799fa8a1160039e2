// Opening the window leaves the process environment as it found it: what the game starts
// later (a browser) must not inherit what the start of the video changed for itself.
#include "engine/backend/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

TEST(SdlWindow, OpeningKeepsTheComposeTableSettingAsItWas) {
  const std::optional<std::string> saved = env("XCOMPOSEFILE");
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const std::optional<std::string>& before :
       {std::optional<std::string>{}, std::optional<std::string>{"/home/someone/.XCompose"}}) {
    SCOPED_TRACE(before.value_or("(not set)"));
    if (before)
      setenv("XCOMPOSEFILE", before->c_str(), 1);
    else
      unsetenv("XCOMPOSEFILE");
    {
      stage::sdl::SdlWindow window;
      std::string error;
      ASSERT_TRUE(window.open({}, error)) << error;
      EXPECT_EQ(env("XCOMPOSEFILE"), before);
    }
    EXPECT_EQ(env("XCOMPOSEFILE"), before);
  }
  unsetenv("SDL_VIDEODRIVER");
  if (saved)
    setenv("XCOMPOSEFILE", saved->c_str(), 1);
  else
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
