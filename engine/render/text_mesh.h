#pragma once
// A line (or lines) of text in the world: size is the character height in world units. Its
// renderer can be switched off apart from the component itself.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"

namespace stage {

enum class TextAlign { Left, Center, Right };

template <>
struct FieldCodec<TextAlign> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, TextAlign& out);
  static void remap(TextAlign&, const RefMap&) {}
};

class TextMesh : public Component {
 public:
  static void describe(ClassInfo<TextMesh>& c);

  std::string text;
  float size = 0.5f;
  Color color;
  TextAlign alignment = TextAlign::Center;
  int order = 0;
  bool renderer_enabled = true;  // drawn only while this and the component are on

  void set_text(const std::string& t) { text = t; }
  const std::string& get_text() const { return text; }
};

}  // namespace stage
