#pragma once
// Base of everything that can be destroyed while others still point at it. A Ref<T> is the
// handle routines, tweens and game code keep: it turns empty the moment its object is destroyed
// (the memory itself goes at the end of the frame).

#include <memory>
#include <string>

namespace lw {

class Object {
public:
    Object() : mToken(std::make_shared<Object*>(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *mToken = nullptr; }

    /// False from the moment Destroy is called on this object (or an ancestor).
    bool IsLive() const { return *mToken != nullptr; }
    const std::shared_ptr<Object*>& Token() const { return mToken; }

protected:
    /// Called once when destruction is requested: every Ref to this object turns empty.
    void Kill() { *mToken = nullptr; }

private:
    std::shared_ptr<Object*> mToken;
};

/// A non-owning handle that is empty once its object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : mToken(p ? p->Token() : nullptr) {}  // NOLINT: implicit like a pointer
    template <typename U>
    Ref(const Ref<U>& other) : mToken(other.RawToken()) {
        static_assert(std::is_convertible_v<U*, T*>);
    }

    T* get() const { return mToken && *mToken ? static_cast<T*>(*mToken) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { mToken.reset(); }

    const std::shared_ptr<Object*>& RawToken() const { return mToken; }

private:
    std::shared_ptr<Object*> mToken;
};

}  // namespace lw
