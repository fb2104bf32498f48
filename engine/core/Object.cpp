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

// Sizes are kept in steps of 16 bytes up to a kilobyte (every scene object and component
// of the game fits); larger blocks go straight to the heap.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destructible: blocks let go while the program exits still find their list.
struct KeptBlocks {
  FreeBlock* heads[kLargest / kStep + 1] = {};
};
thread_local KeptBlocks tKept;

std::size_t StepOf(std::size_t bytes) { return (bytes + kStep - 1) / kStep; }

}  // namespace

void* TakeBlock(std::size_t bytes) {
  if (!kKeepBlocks || bytes > kLargest) return ::operator new(bytes);
  const std::size_t step = StepOf(bytes);
  if (FreeBlock* block = tKept.heads[step]) {
    tKept.heads[step] = block->next;
    return block;
  }
  return ::operator new(step* kStep);
}

void GiveBlock(void* block, std::size_t bytes) {
  if (!kKeepBlocks || bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t step = StepOf(bytes);
  tKept.heads[step] = new (block) FreeBlock{tKept.heads[step]};
}

}  // namespace engine::detail
