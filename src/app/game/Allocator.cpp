#include "app/game/Allocator.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace vandoria {
namespace {

/// With two, sixty matches with a call in every fifth stay level from the twentieth on, where a pool for each thread
/// kept growing. One would hold a little less, but every thread that allocates would then queue for it.
[[maybe_unused]] constexpr int kArenas = 2;

}  // namespace

void CapAllocatorArenas() {
#if defined(M_ARENA_MAX)
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

}  // namespace vandoria
