#pragma once
// Order bubbles whose ordered items hold one kind object per item kind (the two-scoop
// stations): the order draw switches on the drawn kind in the bubble copy and gives an ice
// cream its two flavours; the serving tests find the ordered item under a held item by kind and
// the served-group hint (GameManager a / b) tells which item sits at index 1 once one of two is
// served.
#include <vector>

#include "engine/stage.h"

namespace kind {

inline constexpr int kIceCream = 2;  // the kind object with scoop slots 1 and 2

// ---- the served-group hint
void reset_hint();  // a new customer: GameManager a = b = 3
void set_hint();    // the second ordered item was served: a = b = 2

// ---- the order draw, on the bubble copy
// Activates kind object `k` of the bubble's ordered item `g`; returns it (null if missing).
stage::Object* show_kind(stage::Object* bubble, int g, int k);
// Gives scoop slots 1 and 2 of an ice-cream kind object a flavour each, drawn at random from
// `flavours` (the two may be equal). Returns the index drawn last, or -1 with no flavours.
int draw_flavours(stage::Object* ice_cream, const std::vector<stage::SpriteRef>& flavours);

// ---- the serving tests
// Kind object k of ordered item g when the held item's point p is strictly inside it: only a
// shown (active) kind object of an item not already served this frame can be hit.
stage::Object* hit(const stage::Object* bubble, int g, int k, const stage::Vec3& p);
// Juice glass, popcorn cup, bottle: the held item's sprite is named like the kind object's.
bool same_sprite(const stage::Object* held, const stage::Object* kind_object);
// Ice-cream glass: slot 1 named like the kind object's slot 1, and slot 2 like slot 2.
bool same_scoops(const stage::Object* glass, const stage::Object* kind_object);

// What an open order offers to the tests: the level's a (0 one item, 1 two items, anything
// else no serving), the kinds drawn for item 1 and item 2, the bubble (null: none attached).
struct OpenOrder {
  const stage::Object* bubble;
  int a, order, order1;
};

// The bubble of an order that can be served: the customer shows exactly its body and the
// bubble, the bubble still holds an unserved item, and a is 0 or 1. Null otherwise.
const stage::Object* servable(const stage::Object* customer, int a);

struct Match {
  stage::Object* item = nullptr;  // the ordered item (a child of the bubble) to serve
  int index = -1;
  bool sets_hint = false;  // served through a test on the second item's kind
  explicit operator bool() const { return item != nullptr; }
};

// Debug lines a station writes while its plain items are tested (null: none).
struct PlainLog {
  const char* entry = nullptr;        // a two-item order, on entry
  const char* hit = nullptr;          // tests on index 1: the held item hits
  const char* match = nullptr;        // ... and matches
  bool customer_children = false;     // after the second test: the customer's child count
  const char* third_entry = nullptr;  // the bubble has 3 children
  const char* third_hit = nullptr;    // test on index 2: the held item hits
  const char* third_match = nullptr;  // ... and matches
};

// Juice glass, popcorn cup, bottle: in a one-item order item 1 under its kind; in a two-item
// order item 1 under `order` (unless first_test is false), index 1 under `order1` (the second
// item once the first is served), then item 2 while both are open. Every test runs and writes
// its lines; the first that serves is the match: one drop serves one ordered item.
Match plain_item_under(const OpenOrder& o, const stage::Object* held, const stage::Vec3& p,
                       bool first_test = true, const PlainLog& log = {},
                       const stage::Object* customer = nullptr);

// Ice-cream glass: index 1 is read under one kind, chosen by comparing the bubble's child count
// with the glass's hint (equal: the first item is still at index 1), then item 2 while both are
// open. The first that serves is the match.
Match ice_glass_under(const OpenOrder& o, int hint, const stage::Object* glass,
                      const stage::Vec3& p);

// The served-group hint that the ice-cream glass of holder 0 (GameManager a) or 1 (b) reads.
int hint_of(int holder);

// The held item and the ordered item are destroyed (at the end of the frame), the hint is set
// when the match says so, and the sound plays.
void serve(const Match& m, stage::Object* held, const char* sound = "Match_Sound");

}  // namespace kind
