// Callbacks and events. Each handler has an owner and is silently dropped once that has gone;
// one that throws is logged, and the others still run.
//
//   _button->clicked.Add(this, &Shop::Buy);
//   Resource::onChanged.Add(this, [this](int count) { Show(count); });
//   Walk(target, {this, [this] { Sit(); }});  // a Callback<> parameter
//
// A handler takes all of the event's arguments, or none.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class CopyMap;
class Data;
class FieldReader;
struct Method;

namespace detail {

// Arguments travel as pointers, so that all but the last step of a call is compiled once.
using Arguments = const void* const*;
using MethodKey = std::array<char, 2 * sizeof(void*)>;

struct Handler {
  virtual ~Handler();
  virtual void Call(Arguments arguments) = 0;
  // False when it threw.
  bool CallGuarded(Arguments arguments);

  Owner owner;
  MethodKey method{};  // all zero for a lambda
};

template <class Function, class... Args>
struct FunctionHandler final : Handler {
  static_assert(std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>,
                "a handler takes all of the event's arguments, or none");

  explicit FunctionHandler(Function&& function) : function(std::move(function)) {}

  void Call([[maybe_unused]] Arguments arguments) override {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      CallWith(arguments, std::index_sequence_for<Args...>());
    } else {
      function();
    }
  }

  template <size_t... I>
  void CallWith([[maybe_unused]] Arguments arguments, std::index_sequence<I...>) {
    function(*static_cast<std::remove_reference_t<Args>*>(const_cast<void*>(arguments[I]))...);
  }

  Function function;
};

template <class Pointer>
MethodKey KeyOf(Pointer method) {
  MethodKey key{};
  std::memcpy(key.data(), &method, sizeof method);
  return key;
}

// `self` is `this`, a Ref or an Owner; `function` a method of it, a lambda or a free function.
template <class... Args, class Self, class Function>
std::shared_ptr<Handler> MakeHandler(const Self& self, Function function) {
  Handler* handler;
  if constexpr (std::is_member_function_pointer_v<Function>) {
    auto call = [object = &*self, function]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Function, decltype(object), Args...>) {
        (object->*function)(std::forward<Args>(args)...);
      } else {
        (object->*function)();
      }
    };
    handler = new FunctionHandler<decltype(call), Args...>(std::move(call));
  } else {
    handler = new FunctionHandler<Function, Args...>(Function(function));
  }
  if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
    handler->method = KeyOf(function);
  }
  handler->owner = Owner(self);
  return std::shared_ptr<Handler>(handler);
}

}  // namespace detail

// One handler to be called later: what a function takes for "when you are done". Calling an empty one does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Self, class Function>
    requires std::is_convertible_v<Self, Owner>
  Callback(const Self& owner, Function function) : _handler(detail::MakeHandler<Args...>(owner, std::move(function))) {}

  // Set, and its owner is alive.
  explicit operator bool() const { return _handler && _handler->owner; }
  Owner GetOwner() const { return _handler ? _handler->owner : Owner(); }

  // False when it threw. It may replace this very callback.
  bool operator()(Args... args) const {
    const void* const arguments[] = {std::addressof(args)..., nullptr};
    const std::shared_ptr<detail::Handler> kept = _handler;
    return !kept || kept->CallGuarded(arguments);
  }

  // The same for a caller that reports failures in its own words: what the handler throws comes through.
  void CallUnguarded(Args... args) const {
    const void* const arguments[] = {std::addressof(args)..., nullptr};
    const std::shared_ptr<detail::Handler> kept = _handler;
    if (kept && kept->owner) kept->Call(arguments);
  }

  // Copies of one callback, or the same method of the same owner.
  bool operator==(const Callback& other) const {
    if (!_handler || !other._handler || _handler->method == detail::MethodKey()) return _handler == other._handler;
    return _handler->owner == other._handler->owner && _handler->method == other._handler->method;
  }

 private:
  template <class...>
  friend class Event;

  std::shared_ptr<detail::Handler> _handler;
};

// What all events share, whatever their arguments.
class EventBase {
 public:
  EventBase();
  EventBase(const EventBase&);
  EventBase& operator=(const EventBase&);
  ~EventBase();

  // Every handler of that owner.
  void Remove(Owner owner);
  // Every handler added in code; those bound in a scene stay.
  void Clear();
  bool HasHandlers() const;

  // For authored fields.
  void ReadBindings(const Data& data, FieldReader& reader, const std::type_info* first_argument);
  Data DescribeBindings() const;
  void KeepBindingsFor(const CopyMap& copies);

 protected:
  void Append(std::shared_ptr<detail::Handler> handler);
  void RemoveLast(Owner owner, const detail::MethodKey& method);
  void RemoveLast(const detail::Handler* handler);
  bool Contains(Owner owner, const detail::MethodKey& method) const;
  void RaiseWith(detail::Arguments arguments) const;

 private:
  struct Listeners;
  Listeners& Edit();

  std::shared_ptr<Listeners> _listeners;  // shared with raises under way, and copied when changed during one
};

// Calls a snapshot of its handlers in the order of subscription. As an authored field it can be bound to methods
// in a scene; those run first.
template <class... Args>
class Event : public EventBase {
 public:
  using EventBase::Remove;

  template <class Self, class Function>
  void Add(const Self& owner, Function function) {
    Append(detail::MakeHandler<Args...>(owner, std::move(function)));
  }
  void Add(const Callback<Args...>& callback) {
    if (callback) Append(callback._handler);
  }

  // A method or free function is known by itself and its owner.
  template <class Self, class Method>
  void AddOnce(const Self& owner, Method method) {
    if (!Has(owner, method)) Add(owner, method);
  }
  template <class Method>
  bool Has(Owner owner, Method method) const {
    static_assert(!std::is_class_v<Method>, "a lambda has no identity: use a method, or Remove(owner)");
    return Contains(owner, detail::KeyOf(method));
  }
  template <class Method>
  void Remove(Owner owner, Method method) {
    static_assert(!std::is_class_v<Method>, "a lambda has no identity: use a method, or Remove(owner)");
    RemoveLast(owner, detail::KeyOf(method));
  }
  void Remove(const Callback<Args...>& callback) { RemoveLast(callback._handler.get()); }

  void Raise(Args... args) const {
    const void* const arguments[] = {std::addressof(args)..., nullptr};
    RaiseWith(arguments);
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }
};

}  // namespace engine
