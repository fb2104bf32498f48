#include "engine/core/Object.h"

#include <new>

namespace engine::detail {

namespace {

// The sanitizers watch each flag's own heap block, so they keep the plain heap.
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

// A flag's block has one size, so one list serves. Trivially destructible: blocks let go
// while the program exits still find the list.
struct KeptBlocks {
  FreeBlock* head = nullptr;
  std::size_t bytes = 0;
};
thread_local KeptBlocks tKept;

}  // namespace

void* TakeFlagBlock(std::size_t bytes) {
  KeptBlocks& kept = tKept;
  if (kKeepBlocks && kept.head && kept.bytes == bytes) {
    FreeBlock* block = kept.head;
    kept.head = block->next;
    return block;
  }
  return ::operator new(bytes);
}

void GiveFlagBlock(void* block, std::size_t bytes) {
  KeptBlocks& kept = tKept;
  if (!kKeepBlocks || bytes < sizeof(FreeBlock) || (kept.head && kept.bytes != bytes)) {
    ::operator delete(block);
    return;
  }
  kept.bytes = bytes;
  kept.head = new (block) FreeBlock{kept.head};
}

}  // namespace engine::detail
