#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace vandoria::lockstep {

/// A list that is stored in place, so that it is copied with its frame and never allocates.
template <class T, std::size_t Capacity>
class FixedList {
public:
    /// Throws std::out_of_range when the list is full.
    void Add(const T& item) {
        items.at(size()) = item;
        ++count;
    }
    void Clear() { count = 0; }

    /// Throws std::out_of_range past the end.
    const T& operator[](std::size_t index) const {
        if (index >= size()) throw std::out_of_range("index");
        return items[index];
    }

    std::size_t size() const { return static_cast<std::size_t>(count); }
    bool empty() const { return count == 0; }
    T* begin() { return items.data(); }
    T* end() { return begin() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return begin() + count; }

private:
    std::uint64_t count = 0;
    std::array<T, Capacity> items{};
};

}  // namespace vandoria::lockstep
