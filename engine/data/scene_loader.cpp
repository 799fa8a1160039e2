/*
 * Builds a Scene from JSON text in two passes over one parsed document. The first pass walks the
 * objects depth first, creates each object with its components, and queues every component beside
 * its JSON. The second runs once all roots are in the scene and fills the queued components'
 * fields, so a field can refer by path to an object that stands later in the file. Both passes
 * report through one shared LoadContext into the result's error list, and the scene is handed out
 * only if that list stays empty.
 */
#include "engine/data/scene_loader.h"

#include <nlohmann/json.hpp>

#include "engine/core/class_registry.h"
#include "engine/core/json_number.h"
#include "engine/data/data_file.h"
#include "engine/data/quoted_text.h"

namespace stage {

namespace {

using nlohmann::json;

// Holds borrowed pointers: the component belongs to its object and the JSON to the document in
// load_scene_text. Both must stay alive and in place until parse_fields has run.
struct PendingFields {
  Component* component;
  const json* data;
  std::string object_path;
};

// `ctx` is one mutable record of where the load stands. Its object path and field must be set
// before an error is reported, since building a child or adding a component overwrites them.
struct Builder {
  LoadContext ctx;
  std::vector<PendingFields> pending;

  // Returns null only when the JSON is not an object. After any other error it goes on and returns
  // the object, so one load gathers the errors of the whole tree and the queued component pointers
  // stay valid. A child "Lid" under "Box" gets the path "Box/Lid".
  std::unique_ptr<Object> build(const json& j, const std::string& parent_path) {
    ctx.field.clear();
    std::string name = j.is_object() && j.contains("name") && j["name"].is_string()
                           ? j["name"].get<std::string>()
                           : std::string();
    std::string path = parent_path.empty() ? name : parent_path + "/" + name;
    ctx.object_path = path.empty() ? "(unnamed)" : path;
    if (!j.is_object()) {
      ctx.error("expected an object");
      return nullptr;
    }
    if (name.empty()) ctx.error("every object needs a \"name\"");
    auto o = std::make_unique<Object>(name);
    for (auto& [key, value] : j.items()) {
      ctx.field = key;
      ctx.object_path = path;
      Vec3 v;
      std::string why;
      if (key == "name" || key == "components" || key == "children") {
        continue;
      } else if (key == "tag") {
        if (value.is_string())
          o->set_tag(value.get<std::string>());
        else
          ctx.error("expected a text");
      } else if (key == "active") {
        if (value.is_boolean())
          o->set_active(value.get<bool>());
        else
          ctx.error("expected true or false");
      } else if (key == "position") {
        if (parse_vec3(value, v, &why))
          o->set_local_position(v);
        else
          ctx.error(why.empty() ? "expected [x, y] or [x, y, z]" : why);
      } else if (key == "rotation") {
        float f = 0;
        // A number that json_float refuses goes to the error branch, not on to parse_vec3, so the
        // message keeps the number's own reason.
        if (value.is_number() && json_float(value, f, why))
          o->set_local_euler({0, 0, f});
        else if (!value.is_number() && parse_vec3(value, v, &why))
          o->set_local_euler(v);
        else
          ctx.error(why.empty() ? "expected degrees about z, or [x, y, z]" : why);
      } else if (key == "scale") {
        float f = 0;
        // A lone number scales the three axes alike: 2 gives (2, 2, 2). A pair leaves depth
        // unscaled: [2, 3] gives (2, 3, 1).
        if (value.is_number() && json_float(value, f, why))
          o->set_local_scale({f, f, f});
        else if (!value.is_number() && parse_vec3(value, v, &why))
          o->set_local_scale(j["scale"].size() == 2 ? Vec3{v.x, v.y, 1} : v);
        else
          ctx.error(why.empty() ? "expected a number, [x, y] or [x, y, z]" : why);
      } else {
        ctx.error("unknown key");
      }
    }
    ctx.field.clear();
    if (j.contains("components")) {
      const json& comps = j["components"];
      if (!comps.is_array()) {
        ctx.field = "components";
        ctx.error("expected a list");
      } else {
        for (const json& cj : comps) add_component(*o, cj, path);
      }
    }
    if (j.contains("children")) {
      const json& kids = j["children"];
      if (!kids.is_array()) {
        ctx.object_path = path;
        ctx.field = "children";
        ctx.error("expected a list");
      } else {
        for (const json& kj : kids)
          if (auto child = build(kj, path)) {
            Object* raw = child.get();
            // Ownership passes through the raw pointer to adopt, which wraps it again at once.
            child.release();
            adopt(*o, raw);
          }
      }
    }
    return o;
  }

  // Defined further down, because it calls adopt_child. That function is declared outside the
  // unnamed namespace; declared inside, the name would mean a separate function local to this
  // file.
  static void adopt(Object& parent, Object* child);

  // A component without a usable type or with an unknown class is reported and skipped, and its
  // fields are not checked. A bad "enabled" is only reported: the component is still queued, so
  // mistakes in its fields show up in the same load.
  void add_component(Object& o, const json& cj, const std::string& path) {
    ctx.object_path = path;
    ctx.field.clear();
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
      ctx.error("a component needs a \"type\"");
      return;
    }
    std::string type = cj["type"].get<std::string>();
    const ClassInfoBase* info = ClassRegistry::instance().find(type);
    if (!info) {
      ctx.field = "type";
      ctx.error("unknown component class " + quote(type));
      return;
    }
    Component* c = o.add(*info);
    if (cj.contains("enabled")) {
      if (cj["enabled"].is_boolean())
        c->set_enabled(cj["enabled"].get<bool>());
      else {
        ctx.field = "enabled";
        ctx.error("expected true or false");
      }
    }
    pending.push_back({c, &cj, path});
  }

  // Must run after the roots have joined the scene, because `resolve` looks paths up in it.
  void parse_fields(Scene& scene) {
    ctx.resolve = [&scene](const std::string& p) { return scene.find_path(p); };
    for (auto& p : pending) {
      const ClassInfoBase& info = p.component->info();
      for (auto& [key, value] : p.data->items()) {
        // Both keys were dealt with in add_component and are not fields of the class.
        if (key == "type" || key == "enabled") continue;
        ctx.object_path = p.object_path;
        ctx.field = info.name + "." + key;
        const FieldInfo* f = info.field(key);
        if (!f) {
          ctx.error("unknown field");
          continue;
        }
        f->parse(*p.component, value, ctx);
      }
    }
  }
};

}  // namespace

// Lives in the engine core: moves an unparented object under a parent before any scene owns it.
void adopt_child(Object& parent, std::unique_ptr<Object> child);

void Builder::adopt(Object& parent, Object* child) {
  adopt_child(parent, std::unique_ptr<Object>(child));
}

// Text that does not parse, or has no "objects" list, ends the load with a single error. An
// unknown top-level key is recorded and the load goes on. A "name" in the file is accepted, but
// the scene is named by the parameter.
SceneLoad load_scene_text(const std::string& text, const std::string& file, const std::string& name,
                          int build_index) {
  SceneLoad out;
  json doc;
  std::string why;
  // Nesting is bounded here, so building the objects below never recurses without end.
  if (!parse_json_text(text, doc, why)) {
    out.errors.push_back(file + ": " + why);
    return out;
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    out.errors.push_back(file + ": expected { \"objects\": [ ... ] }");
    return out;
  }
  for (auto& [key, v] : doc.items())
    if (key != "objects" && key != "name")
      out.errors.push_back(file + ": unknown key " + quote(key));
  auto scene = std::make_unique<Scene>(name, build_index);
  Builder b;
  b.ctx.file = file;
  b.ctx.errors = &out.errors;
  for (const json& oj : doc["objects"])
    if (auto o = b.build(oj, "")) scene->add_root(std::move(o));
  b.parse_fields(*scene);
  // With any error recorded, the partly built scene is destroyed on return.
  if (out.errors.empty()) out.scene = std::move(scene);
  return out;
}

SceneLoad load_scene_file(const std::string& path, const std::string& name, int build_index) {
  std::string text, why;
  if (read_regular_file(path, kDataFileLimit, text, why) != ReadResult::Ok) {
    SceneLoad out;
    out.errors.push_back(path + ": " + why);
    return out;
  }
  return load_scene_text(text, path, name, build_index);
}

}  // namespace stage
