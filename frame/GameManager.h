#pragma once
// The state that outlives one scene while the game runs: the chosen station and the
// served-group hint of the two-scoop ice-cream stations. Not saved; a new run starts afresh.

class GameManager {
 public:
  // Made on first use and kept, unchanged, for the whole run.
  static GameManager& Instance();

  int selection = 0;  // 1 pizza, 2 burger, 3 ice-land, 4 beach, 5 desert; 0 before the first choice
  int a = 3;
  int b = 3;
  bool b_isRateCall = false;  // nothing sets it

  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

 private:
  GameManager() = default;
  static GameManager* instance;
};
