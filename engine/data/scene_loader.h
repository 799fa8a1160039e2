#pragma once
// Reads a scene file strictly: an unknown class, field, object path or a malformed value is an
// error naming the file, the object path and the field. Every error is collected.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace stage {

struct SceneLoad {
  std::unique_ptr<Scene> scene;  // null when there were errors
  std::vector<std::string> errors;
};

// Builds the scene's objects without waking them; the world wakes them when it starts the scene.
SceneLoad load_scene_text(const std::string& text, const std::string& file, const std::string& name,
                          int build_index);
SceneLoad load_scene_file(const std::string& path, const std::string& name, int build_index);

}  // namespace stage
