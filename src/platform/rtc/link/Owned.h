#pragma once

#include <memory>

#include <glib-object.h>

namespace vandoria::rtc {

template <auto release>
struct Releaser {
    void operator()(auto* owned) const { release(owned); }
};

/// Owns what a C library handed over, together with the function that gives it back.
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

template <class T>
T Property(void* object, const char* name) {
    T value{};
    g_object_get(object, name, &value, nullptr);
    return value;
}

}  // namespace vandoria::rtc
