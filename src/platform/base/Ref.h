#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace vandoria {

/// Tells whether an `Owner` is still there. The default one belongs to nobody and is never alive.
class Lifetime {
public:
    Lifetime() = default;

    /// The lifetime of the program itself.
    static Lifetime Forever();

    bool IsAlive() const { return !token.expired(); }
    bool operator==(const Lifetime& other) const {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    friend class Owner;
    explicit Lifetime(std::weak_ptr<const void> token) : token(std::move(token)) {}

    std::weak_ptr<const void> token;
};

/// Base of everything that listeners, callbacks and `Ref`s can be tied to. They all lapse when it goes.
/// An identity cannot be copied or moved.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime Life() const { return Lifetime(token); }

protected:
    /// Lets everything tied to this lapse ahead of the destructor.
    void Expire() { token.reset(); }

private:
    std::shared_ptr<const void> token;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

/// A weak reference to an `Owner`: it reads as empty once the target is gone, and following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) ThrowMissingReference(typeid(T*));
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace vandoria
