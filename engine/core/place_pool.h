#pragma once
// Places of one size, handed out from blocks of many: what is made one after another lies side
// by side, so a frame that visits many of them touches few memory pages, and a lookup among
// many of them stays in cache. A freed place is handed out again; blocks are kept for the life
// of the program. Like the rest of the engine, for one thread.
#include <cstddef>
#include <vector>

namespace stage {

class PlacePool {
 public:
  // `align` is a power of two of at least 8 that divides `place_size`.
  PlacePool(std::size_t place_size, std::size_t align, std::size_t places_per_block);
  // Frees the blocks: only for a pool whose places are all given back.
  ~PlacePool();
  PlacePool(const PlacePool&) = delete;
  PlacePool& operator=(const PlacePool&) = delete;

  void* take();
  void give(void* place);

 private:
  struct FreePlace {
    FreePlace* next;
  };
  void add_block();

  std::size_t place_size_;
  std::size_t align_;
  std::size_t block_bytes_;
  FreePlace* free_ = nullptr;
  char* next_ = nullptr;  // the unused rest of the newest block
  char* end_ = nullptr;
  std::vector<void*> blocks_;
};

// Places of any size up to 1 KB, from one pool per size in whole cache lines; larger sizes, and
// alignments above a cache line, from the general heap. Give back with the size and alignment
// the place was taken with.
void* take_sized_place(std::size_t size, std::size_t align);
void give_sized_place(void* place, std::size_t size, std::size_t align);

}  // namespace stage
