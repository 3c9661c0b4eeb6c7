#pragma once

#include <memory>
#include <utility>

namespace vandoria {

/// A handler at an address that does not move, which a native library keeps as its user data and hands back to its
/// callbacks. Freeing the handle destroys the handler, so the library must no longer call with it.
template <class Handler>
class PinnedHandle {
public:
    PinnedHandle() = default;
    explicit PinnedHandle(Handler handler) : pinned(std::make_unique<Handler>(std::move(handler))) {}

    bool IsAllocated() const { return pinned != nullptr; }
    void Free() { pinned.reset(); }
    /// Zero when it is not allocated.
    void* UserData() const { return pinned.get(); }

    /// The handler of the handle whose user data this is.
    static Handler& Target(void* userData) { return *static_cast<Handler*>(userData); }

    /// Leaves the handler allocated, for a callback to `Adopt` and free.
    void* Release() { return pinned.release(); }
    static PinnedHandle Adopt(void* userData) {
        PinnedHandle handle;
        handle.pinned.reset(static_cast<Handler*>(userData));
        return handle;
    }

private:
    std::unique_ptr<Handler> pinned;
};

}  // namespace vandoria
