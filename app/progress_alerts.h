#pragma once
// The player hears, in a parent's words, when progress cannot be kept: once when the saved
// progress was damaged and the game starts afresh, and once at the first save of the run that
// fails. Play goes on either way.
namespace stage {
class World;
}

namespace app {

struct ProgressAlert {
  const char* title;
  const char* message;
};

inline constexpr ProgressAlert kProgressNotSaved = {
    "Progress can't be saved",
    "Yum Street cannot save your progress on this computer. Coins earned and stations unlocked "
    "from now on will be lost when the game closes.\n\nPlease check that the disk is not full "
    "and that the game is allowed to save in its folder."};

inline constexpr ProgressAlert kProgressNotRead = {
    "Saved progress couldn't be read",
    "The saved coins and unlocked stations were damaged and could not be read, so the game starts "
    "afresh.\n\nThe damaged save file has been kept."};

// From now on, and at once for what has already happened. For a run with a player, not a tool.
void tell_player_about_progress(stage::World& world);

}  // namespace app
