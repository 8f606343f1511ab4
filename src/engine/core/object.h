// Objects, and the weak references by which everything in the game keeps them.
// Nothing here can dangle: a reference to an object that has gone is simply false.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
extern constinit uint32_t* g_generations;  // by slot; raised when the slot's object goes
[[noreturn]] void ThrowDeadReference(const std::type_info& pointer_type, bool was_set);
[[noreturn]] void ThrowNotAnObject(const std::type_info& type);
}  // namespace detail

// "Location::Fountain", for messages.
std::string TypeName(const std::type_info& type);

struct ObjectId {
  uint32_t slot = 0, generation = 0;

  bool IsAlive() const { return detail::g_generations[slot] == generation; }
  auto operator<=>(const ObjectId&) const = default;
};

// Anything that can be referred to weakly or own a callback: nodes, components, and plain classes such as states.
// Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}  // a copy is another object
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Identity() const { return _identity; }
  // How error messages name it.
  virtual std::string DebugName() const;
  // Makes it read as gone, ahead of its destructor. For whoever owns its memory.
  void Expire();

 private:
  ObjectId _identity;
};

// A weak reference: false once the object is destroyed, and -> on a dead or empty one throws.
// T is an Object, or an interface that an Object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* object) : _object(object), _identity(object ? IdentityOf(*object) : ObjectId()) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : _object(other.Get()), _identity(other.Identity()) {}

  explicit operator bool() const { return _identity.IsAlive(); }
  // Null when gone. Use it, don't keep it.
  T* Get() const { return *this ? _object : nullptr; }
  T* operator->() const {
    if (!*this) detail::ThrowDeadReference(typeid(T*), _identity.slot != 0);
    return _object;
  }
  T& operator*() const { return *operator->(); }

  // The same object as another class or interface; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  ObjectId Identity() const { return _identity; }
  // All that are empty or gone are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  // An order that holds after the objects have gone, for use as a key.
  friend bool operator<(const Ref& a, const Ref& b) { return a._identity < b._identity; }

 private:
  template <class U>
  static ObjectId IdentityOf(const U& object) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return static_cast<const Object&>(object).Identity();
    } else {
      const auto* whole = dynamic_cast<const Object*>(&object);
      if (!whole) detail::ThrowNotAnObject(typeid(object));
      return whole->Identity();
    }
  }

  T* _object = nullptr;
  ObjectId _identity;
};

template <class T>
Ref(T*) -> Ref<T>;

// The object that a callback, tween or routine dies with. Usually `this`.
class Owner {
 public:
  Owner() = default;  // nobody: already dead
  Owner(const Object* object) : _identity(object ? object->Identity() : ObjectId()) {}
  template <class T>
  Owner(const Ref<T>& object) : _identity(object.Identity()) {}

  // For static services. What it owns outlives every scene, so it captures values and Refs only.
  static Owner RunLong();

  explicit operator bool() const { return _identity.IsAlive(); }
  Object* Get() const;
  bool operator==(const Owner&) const = default;

 private:
  ObjectId _identity;
};

namespace detail {
void Retire(void* memory, Object* object, void (*free)(void*));
void FreeRetired();

struct Retirer {
  template <class T>
  void operator()(T* value) const {
    Object* object = nullptr;
    if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<Object*>(value);
    Retire(value, object, [](void* memory) { delete static_cast<T*>(memory); });
  }
};
}  // namespace detail

// Sole ownership of something that may be replaced from inside its own call, such as a state.
// Once let go it reads as gone and its callbacks die, but its memory stays until the end of the frame.
template <class T>
using Owned = std::unique_ptr<T, detail::Retirer>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
