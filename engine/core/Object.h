#pragma once
// Base of everything the engine owns and can destroy: scene objects, components, assets.
// A destroyed object's memory goes away at once, so long-lived references use Ref<T>,
// which turns false when its target is destroyed (the engine's "destroyed equals null").
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object() : id_(++nextId_) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    if (alive_) *alive_ = false;
  }

  const std::string& name() const { return name_; }
  void SetName(std::string n) {
    name_ = std::move(n);
    ++namings_;
  }
  // Grows with every naming, a new scene object's included: equal readings mean no name
  // has changed in between.
  static uint64_t Namings() { return namings_; }
  int64_t GetInstanceID() const { return id_; }
  // Made on the first request: most objects are never referred to across frames, and a
  // scene load would allocate and free a flag for each of them.
  std::shared_ptr<const bool> aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(!dead_);
    return alive_;
  }

 protected:
  void MarkDead() {
    dead_ = true;
    if (alive_) *alive_ = false;
  }

 private:
  std::string name_;
  mutable std::shared_ptr<bool> alive_;
  int64_t id_;
  bool dead_ = false;
  static inline int64_t nextId_ = 0;
  static inline uint64_t namings_ = 0;
};

// Weak reference to an Object that reads as null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), alive_(p ? p->aliveFlag() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& o) : ptr_(o.get()), alive_(o.get() ? o.get()->aliveFlag() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
