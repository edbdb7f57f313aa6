#pragma once

#include <memory>
#include <string>

namespace engine {

// Base of everything a scene owns (scene objects and components). Each object
// carries a lifeline that Ref<T> handles watch: when the object is destroyed
// the lifeline is cut and every handle reports it gone.
class Object {
  public:
    Object() : _lifeline(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<char> Lifeline() const { return _lifeline; }
    bool IsAlive() const { return _lifeline != nullptr; }

  protected:
    // Called by the owner when destruction takes effect; handles go null from here on.
    void CutLifeline() { _lifeline.reset(); }

  private:
    std::shared_ptr<char> _lifeline;
};

// A handle to an object that may be destroyed. It never dangles: Get() yields
// nullptr once the object is gone (including after it was marked destroyed
// and the destruction took effect at the end of the frame).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object != nullptr) {
            _life = object->Lifeline();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (_ptr != nullptr && !_life.expired()) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    // Equality compares identity; two handles to the same dead object stay equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a._ptr == b._ptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    T* _ptr = nullptr;
    std::weak_ptr<char> _life;
};

}  // namespace engine
