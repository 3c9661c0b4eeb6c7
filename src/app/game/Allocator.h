#pragma once

namespace vandoria {

/// Keeps the allocator to a few pools of memory. Left to itself it makes one for nearly every thread that ever
/// allocates, and a process that starts and stops the threads of matches and calls for hours holds on to far more
/// than it uses. To be called first thing in `main`, before any thread starts.
void CapAllocatorArenas();

}  // namespace vandoria
