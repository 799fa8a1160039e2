#pragma once
// The spoon and the ice-cream glass of the two-scoop stations. The spoon "Spoon" scoops one
// flavour from an ice bowl ("Ice_Bowl1".."Ice_Bowl4", tagged with the flavour, child 0 the
// bowl's highlight; scoop areas "Ice1_Rect".."Ice4_Rect") and fills the glass's scoop slots 1
// and 2 over "Glass1_Rect" / "Glass2_Rect"; over "Dust_Bin_Rect" the spoon is emptied and a
// held glass thrown away. The spoon's children 0..3 (tagged "001".."004") are the scoops it can
// carry. A glass lives as the only child of "Glass1_Container" (refilled by the level) or
// "Glass2_Container" (filled by nobody, still handled).
#include "engine/stage.h"

class StationLevel;

namespace ice {

inline constexpr const char* kSpoon = "Spoon";
inline constexpr const char* kGlassTemplate = "Glass1";
inline constexpr const char* kGlassHolders[] = {"Glass1_Container", "Glass2_Container"};
inline constexpr const char* kGlassRects[] = {"Glass1_Rect", "Glass2_Rect"};
inline constexpr const char* kDustBin = "Dust_Bin_Rect";
// The drag component's methods that hide the highlight of bowl 1..4, called 0.5 s after a scoop.
inline constexpr const char* kHideMethods[] = {"back", "back1", "back2", "back3"};

// ---- the level's per-frame blocks
// An empty "Glass1_Container" gets a fresh glass at `at` (scene position), bouncing in to
// scale (1, 1) over 1 s; returns it (null when the holder was not empty).
stage::Object* refill_glass(StationLevel& level, const stage::Vec3& at);
// A glass of "Glass1_Container" with both slots shown pulses and becomes draggable, once.
void ready_glass(StationLevel& level);

// ---- the drag component's blocks, at the held item's new position p
// The glass of holder `h` (0 or 1) when it is the held object, else null.
stage::Object* held_glass(int h, const stage::Object* held);
bool is_spoon(const stage::Object* held);
// An empty spoon over a bowl's scoop area takes that bowl's flavour, shows the highlight and
// asks `drag` to hide it 0.5 s later by name.
void scoop(stage::Behaviour& drag, stage::Object* spoon, const stage::Vec3& p);
// The spoon over glass area `h` with that holder's glass: each carried scoop goes into the first
// free slot, with the flavour's picture "beach/001".."beach/004".
void fill(int h, stage::Object* spoon, const stage::Vec3& p);
// The glass of holder `h`, held over the dust bin, is destroyed. True when it was.
bool discard(int h, stage::Object* held, const stage::Vec3& p);
// The spoon over the dust bin drops what it carries.
void empty_spoon(stage::Object* spoon, const stage::Vec3& p);
// Hides the highlight of bowl `bowl` (0..3).
void hide_highlight(int bowl);

}  // namespace ice
