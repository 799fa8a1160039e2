#pragma once
// The spoon and the ice-cream glasses of the two-scoop stations. The spoon "Spoon" carries one
// scoop at a time: its children 0 to 3, one per flavour tag "001" to "004", the carried one
// shown. Held empty over an ice bowl's area ("Ice1_Rect" .. "Ice4_Rect") it takes that bowl's
// flavour and lights the bowl's highlight (child 0) for half a second; held over a glass area
// ("Glass1_Rect", "Glass2_Rect") it puts its scoop into the first free scoop slot (child 1,
// then 2) of the glass in "Glass1_Container" / "Glass2_Container"; over "Dust_Bin_Rect" it is
// emptied. A glass whose two slots are shown pulses and can be dragged; one dropped on the
// dust bin is thrown away and its holder refills.
#include <functional>

#include "engine/stage.h"
#include "stations/common/Supplies.h"

class StationLevel;

namespace ice_cream {

inline constexpr const char* kSpoon = "Spoon";
inline constexpr const char* kDustBin = "Dust_Bin_Rect";
inline constexpr int kBowls = 4;
inline constexpr int kGlasses = 2;
// The holders of the glasses, in the order the rules try them.
inline constexpr const char* kGlassHolders[kGlasses] = {"Glass1_Container", "Glass2_Container"};

// The drag component's delayed calls that hide a bowl's highlight, bowl by bowl.
inline constexpr const char* kHideHighlight[kBowls] = {"back", "back1", "back2", "back3"};

// ---- the level's per-frame blocks

// The glass of "Glass1_Container" pulses and can be dragged once both its slots are shown.
void ready_check(StationLevel& level);
// An empty "Glass1_Container" gets a fresh glass that grows to scale 1 with a bounce.
void refill_check(StationLevel& level, const supply::CopySpec& spec);

// ---- the drag component's rules, with the held item's new position p

bool is_spoon(const stage::Object* held);
// Which glass (0 or 1) the held item is, or -1.
int glass_index(const stage::Object* held);

// An empty spoon over a bowl's area takes its flavour; `later(method)` schedules the delayed
// call that hides that bowl's highlight again.
void scoop(stage::Object* spoon, const stage::Vec3& p,
           const std::function<void(const char*)>& later);
// The carried scoop into the first free slot of the glass under p.
void fill_glasses(stage::Object* spoon, const stage::Vec3& p);
// The spoon over the dust bin loses its scoop.
void empty_at_bin(stage::Object* spoon, const stage::Vec3& p);
// A held glass over the dust bin is thrown away; true when it was.
bool throw_at_bin(stage::Object* glass, const stage::Vec3& p);
// Hides the highlight of bowl i (0 to 3).
void hide_highlight(int bowl);

}  // namespace ice_cream
