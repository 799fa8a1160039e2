#pragma once
// A box in its object's space (centre and size), turned, scaled and placed by the object's
// world transform. Rays test the oriented box. A new collider without a size takes the size of
// its object's sprite (else 1 x 1) and lies over the sprite's drawn rectangle (its pivot
// counted); its depth (size z) stays as given, 0 unless set.
#include <nlohmann/json.hpp>

#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/input/ray.h"

namespace stage {

// A Vec3 that remembers whether anyone gave it a value, so that a collider can tell "no size"
// from any real size.
struct BoxSize : Vec3 {
  bool given = false;
  BoxSize() = default;
  BoxSize(const Vec3& v) : Vec3(v), given(true) {}  // NOLINT: a size reads like a Vec3
  BoxSize& operator=(const Vec3& v) {
    Vec3::operator=(v);
    given = true;
    return *this;
  }
};

template <>
struct FieldCodec<BoxSize> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, BoxSize& out);
  static void remap(BoxSize&, const RefMap&) {}
};

class BoxCollider : public Component {
 public:
  static void describe(ClassInfo<BoxCollider>& c);

  Vec3 center;
  BoxSize size;

  void awake() override;
  // Takes the x and y size of the SpriteRenderer's sprite on the same object (centred on
  // what it draws), else 1 x 1.
  void fit_to_sprite();

  // The first entry of `ray` into this box within max_distance (0 or less: never).
  bool raycast(const Ray& ray, float max_distance, RaycastHit& hit) const;
};

}  // namespace stage
