#pragma once
// Weak handles: read empty once their target is gone. No raw pointer is kept across frames.
#include <memory>

namespace stage {

class Object;
class Component;

// Each object and component owns one token; handles watch it.
using LifeToken = std::shared_ptr<char>;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* o);  // NOLINT: implicit on purpose, a handle stands in for its object
  Object* get() const { return token_.expired() ? nullptr : ptr_; }
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }
  bool operator==(const Object* o) const { return get() == o; }

 private:
  Object* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

class ComponentHandle {
 public:
  ComponentHandle() = default;
  ComponentHandle(Component* c);  // NOLINT
  Component* get() const { return token_.expired() ? nullptr : ptr_; }
  // Where the component is or was, for prefetch hints: never read through it.
  const void* address_hint() const { return ptr_; }

 private:
  Component* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c) : handle_(c), typed_(c) {}  // NOLINT
  T* get() const { return handle_.get() ? typed_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ComponentRef& o) const { return get() == o.get(); }

 private:
  ComponentHandle handle_;
  T* typed_ = nullptr;
};

}  // namespace stage
