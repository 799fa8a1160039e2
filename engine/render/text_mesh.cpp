/*
 * Binds TextMesh's fields to their data names and reads an alignment from its word in JSON.
 */
#include "engine/render/text_mesh.h"

namespace stage {

void FieldCodec<TextAlign>::parse(const nlohmann::json& j, LoadContext& ctx, TextAlign& out) {
  // A value that is not a string becomes empty, matches no word and reports the error; out then
  // keeps what it held.
  std::string s = j.is_string() ? j.get<std::string>() : std::string();
  if (s == "left")
    out = TextAlign::Left;
  else if (s == "center")
    out = TextAlign::Center;
  else if (s == "right")
    out = TextAlign::Right;
  else
    ctx.error("expected \"left\", \"center\" or \"right\"");
}

void TextMesh::describe(ClassInfo<TextMesh>& c) {
  c.field("text", &TextMesh::text);
  c.field("size", &TextMesh::size);
  c.field("color", &TextMesh::color);
  c.field("alignment", &TextMesh::alignment);
  c.field("order", &TextMesh::order);
  c.field("renderer_enabled", &TextMesh::renderer_enabled);
}

STAGE_REGISTER(TextMesh)

}  // namespace stage
