#include "engine/core/Object.h"

#include <new>

namespace engine::detail {

namespace {

// The sanitizers watch each block of the heap on its own, so they keep the plain heap.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};

// One list per block size; the kept kinds (alive flags, scene objects) have one size each.
// Trivially destructible: blocks let go while the program exits still find their list.
struct KeptBlocks {
  struct List {
    std::size_t bytes = 0;
    FreeBlock* head = nullptr;
  };
  List lists[4];
};
thread_local KeptBlocks tKept;

KeptBlocks::List* ListFor(std::size_t bytes, bool claim) {
  for (KeptBlocks::List& l : tKept.lists) {
    if (l.bytes == bytes) return &l;
    if (l.bytes == 0) {
      if (!claim) return nullptr;
      l.bytes = bytes;
      return &l;
    }
  }
  return nullptr;
}

}  // namespace

void* TakeBlock(std::size_t bytes) {
  if (kKeepBlocks)
    if (KeptBlocks::List* l = ListFor(bytes, false); l && l->head) {
      FreeBlock* block = l->head;
      l->head = block->next;
      return block;
    }
  return ::operator new(bytes);
}

void GiveBlock(void* block, std::size_t bytes) {
  KeptBlocks::List* l = kKeepBlocks && bytes >= sizeof(FreeBlock) ? ListFor(bytes, true) : nullptr;
  if (!l) {
    ::operator delete(block);
    return;
  }
  l->head = new (block) FreeBlock{l->head};
}

}  // namespace engine::detail
