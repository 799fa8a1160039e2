#include "frame/GameManager.h"

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
  if (!instance) instance = new GameManager();  // lives until the process ends
  return *instance;
}
