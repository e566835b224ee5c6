#pragma once

#include <cstddef>
#include <memory>

namespace mosaria {

/// Tells whether an Owner is still there. An empty one never is.
class Life {
public:
    Life() = default;
    explicit operator bool() const { return alive_ && *alive_; }
    bool operator==(const Life&) const = default;

private:
    friend class Owner;
    std::shared_ptr<bool> alive_;
};

/// Something that subscriptions, routines and tweens can be tied to: they stop for good when it goes. Nodes and
/// components are owners; a plain class derives from this or holds one. Main thread only.
class Owner {
public:
    Owner() { BeginLife(); }
    ~Owner() { EndLife(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    const Life& GetLife() const { return life_; }

protected:
    void BeginLife() { life_.alive_ = std::make_shared<bool>(true); }
    void EndLife() { *life_.alive_ = false; }

private:
    Life life_;
};

/// An owner held as a member, for work that ends before its holder does (everything of one puzzle, say).
class Scope : public Owner {
public:
    /// Stops everything tied to the scope so far. It can be used again at once.
    void Reset() {
        EndLife();
        BeginLife();
    }
};

/// A pointer to an owner that reads as null once the owner has gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), life_(object ? object->GetLife() : Life{}) {}

    T* Get() const { return life_ ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    Life life_;
};

}  // namespace mosaria
