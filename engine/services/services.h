#pragma once
// Outside services the game reaches through the engine: adverts, browser, alert, audio.

namespace stage {

struct Services {};

}  // namespace stage
