/*
 * Hands out places of one size, first from a list of those given back, then by stepping through
 * the newest block, and keeps one such pool for each size in whole lines. The list link lies
 * inside the free place itself, so the order of poisoning and access matters. Taking and giving
 * both work out the pool from size and alignment, so the same pair leads back to the same pool.
 */
#include "engine/core/place_pool.h"

#include <new>

// Under the address sanitizer a place is poisoned while free, so that a use after destruction
// is still caught though the memory stays with the pool.
#if defined(__SANITIZE_ADDRESS__)
#define STAGE_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STAGE_POOL_POISONS 1
#endif
#endif
#ifdef STAGE_POOL_POISONS
#include <sanitizer/asan_interface.h>
#define STAGE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define STAGE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define STAGE_POISON(p, n) ((void)(p), (void)(n))
#define STAGE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace stage {

PlacePool::PlacePool(std::size_t place_size, std::size_t align, std::size_t places_per_block)
    : place_size_(place_size), align_(align), block_bytes_(place_size * places_per_block) {}

PlacePool::~PlacePool() {
  for (void* block : blocks_) {
    STAGE_UNPOISON(block, block_bytes_);
    ::operator delete(block, std::align_val_t(align_));
  }
}

void PlacePool::add_block() {
  void* block = ::operator new(block_bytes_, std::align_val_t(align_));
  blocks_.push_back(block);
  next_ = static_cast<char*>(block);
  end_ = next_ + block_bytes_;
  STAGE_POISON(block, block_bytes_);
}

void* PlacePool::take() {
  if (free_) {
    FreePlace* p = free_;
    // The link read next lies inside the poisoned place, so unpoisoning has to come first.
    STAGE_UNPOISON(p, place_size_);
    free_ = p->next;
    return p;
  }
  // Both pointers start null, so the first call lands here too. A block is a whole number of
  // places, so next_ meets end_ exactly.
  if (next_ == end_) add_block();
  void* p = next_;
  next_ += place_size_;
  STAGE_UNPOISON(p, place_size_);
  return p;
}

void PlacePool::give(void* place) {
  auto* p = static_cast<FreePlace*>(place);
  p->next = free_;
  free_ = p;
  // Comes after the link is written, since that write would otherwise hit poisoned memory.
  STAGE_POISON(p, place_size_);
}

namespace {

constexpr std::size_t kLine = 64;
constexpr std::size_t kPooledSizes = 16;  // up to 1 KB

// Never destroyed: what lives in the pools may outlive any static that would own them.
PlacePool* pool_for(std::size_t size, std::size_t align) {
  if (size == 0 || size > kPooledSizes * kLine || align > kLine) return nullptr;
  static PlacePool** pools = new PlacePool* [kPooledSizes] {};
  // Rounds up: 65 bytes give (65 + 63) / 64 = 2 lines, so pools[1] with places of 128 bytes.
  const std::size_t lines = (size + kLine - 1) / kLine;
  PlacePool*& pool = pools[lines - 1];
  // Keeps a block near 1 MB for each size: 3 lines give 5461 places of 192 bytes.
  if (!pool) pool = new PlacePool(lines * kLine, kLine, 16384 / lines);
  return pool;
}

}  // namespace

void* take_sized_place(std::size_t size, std::size_t align) {
  if (PlacePool* pool = pool_for(size, align)) return pool->take();
  return ::operator new(size, std::align_val_t(align));
}

void give_sized_place(void* place, std::size_t size, std::size_t align) {
  if (!place) return;
  if (PlacePool* pool = pool_for(size, align)) return pool->give(place);
  ::operator delete(place, std::align_val_t(align));
}

}  // namespace stage
