// The pools objects, components and routine frames come from: places are distinct, aligned and
// handed out again once given back; sizes beyond the pools go to the general heap; under the
// address sanitizer a place given back is poisoned until it is taken again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/place_pool.h"

#if defined(__SANITIZE_ADDRESS__)
#define TEST_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_POOL_POISONS 1
#endif
#endif
#ifdef TEST_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace {

bool aligned(const void* p, std::size_t align) {
  return reinterpret_cast<std::uintptr_t>(p) % align == 0;
}

TEST(PlacePool, PlacesAcrossBlocksAreDistinctAlignedAndKeepWhatIsWritten) {
  constexpr std::size_t kSize = 192;
  stage::PlacePool pool(kSize, 64, 4);  // several blocks for the places below
  std::vector<unsigned char*> places;
  for (int i = 0; i < 11; ++i) {
    auto* p = static_cast<unsigned char*>(pool.take());
    ASSERT_TRUE(aligned(p, 64)) << i;
    std::memset(p, i, kSize);
    places.push_back(p);
  }
  for (int i = 0; i < 11; ++i)
    for (std::size_t b = 0; b < kSize; ++b)
      ASSERT_EQ(places[i][b], i) << "place " << i << " byte " << b;
}

TEST(PlacePool, APlaceGivenBackIsTheNextOneTaken) {
  stage::PlacePool pool(64, 64, 8);
  void* a = pool.take();
  void* b = pool.take();
  pool.give(a);
  EXPECT_EQ(pool.take(), a);
  void* c = pool.take();
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

TEST(SizedPlaces, EverySizeGetsAnAlignedPlaceOfItsOwnAndGivesItBack) {
  struct Case {
    std::size_t size, align;
  };
  const Case cases[] = {{1, 16},    {56, 16},   {64, 16},   {65, 16}, {256, 64},
                        {1024, 16}, {1025, 16}, {4096, 16}, {64, 128}};
  std::set<void*> seen;
  std::vector<std::pair<void*, Case>> taken;
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) {
      void* p = stage::take_sized_place(c.size, c.align);
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(aligned(p, c.align)) << c.size << " at " << c.align;
      EXPECT_TRUE(seen.insert(p).second) << "handed out twice: size " << c.size;
      std::memset(p, 0xab, c.size);
      taken.push_back({p, c});
    }
  }
  for (auto& [p, c] : taken) stage::give_sized_place(p, c.size, c.align);
}

#ifdef TEST_POOL_POISONS
TEST(PlacePool, APlaceIsPoisonedWhileFree) {
  stage::PlacePool pool(128, 64, 4);
  void* p = pool.take();
  EXPECT_EQ(__asan_address_is_poisoned(p), 0);
  pool.give(p);
  EXPECT_NE(__asan_address_is_poisoned(static_cast<char*>(p) + 100), 0);
  EXPECT_EQ(pool.take(), p);
  EXPECT_EQ(__asan_address_is_poisoned(static_cast<char*>(p) + 100), 0);
}
#endif

}  // namespace
