#pragma once
// A reference to a component found on a referenced object; empty once the object has
// gone, like the object reference it holds.
#include "engine/scene/ObjectRef.hpp"

namespace engine {

template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(ObjectRef object, T* component) : object_(object), component_(component) {}

    T* get() const { return object_ ? component_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    const ObjectRef& object() const { return object_; }

  private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace engine
