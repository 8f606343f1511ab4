/*
 * Keeps an event's listeners in one shared list and calls them from a snapshot. The list is copied
 * on write: copies of an event and raises under way hold the same pointer, and a change made while
 * another holder exists goes to a fresh list. Bindings read from a scene and handlers added in
 * code sit side by side, bindings being run first. Targets and owners are tested just before each
 * call, so one that dies halfway through a raise is skipped.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A method of some object, bound to an event in a scene.
struct Binding {
  Ref<Object> target;
  const Method* method;
  std::shared_ptr<void> constant;  // none: the method gets the event's first argument, if it wants one
};

// "path.Method", "Method" for one on the same node, or {call: ..., with: constant}.
Binding ReadBinding(const Data& data, FieldReader& reader, const std::type_info* first_argument) {
  if (data.IsMap()) data.AllowOnly({"call", "with"});
  const Data& call = data.IsMap() ? data.Require("call") : data;
  const auto [target, method] = reader.ResolveMethod(call);
  Binding binding{target, method};
  if (const Data* constant = data.IsMap() ? data.Find("with") : nullptr) {
    // Tested before make_argument, which is null for a method without a parameter.
    if (!method->parameter) constant->Fail(fmt::format("{} takes no argument", method->name));
    binding.constant = method->make_argument();
    method->parameter->read(binding.constant.get(), *constant, reader);
  } else if (method->parameter && (!first_argument || *first_argument != method->parameter->type)) {
    // Types must match exactly, as nothing converts the argument: an event whose first argument is
    // an int cannot feed a method that takes a float. A constant makes the event's own argument
    // irrelevant.
    call.Fail(fmt::format("{} needs an argument: write {{call: {}, with: ...}}", method->name, call.Text()));
  }
  return binding;
}

}  // namespace

detail::Handler::~Handler() = default;

// A handler whose owner has gone counts as a success, so false means only that the call failed.
bool detail::Handler::CallGuarded(Arguments arguments) {
  return !owner || Guarded(owner, "a handler", [&] { Call(arguments); });
}

struct EventBase::Listeners {
  std::vector<Binding> bindings;
  std::vector<std::shared_ptr<detail::Handler>> handlers;

  template <class Match>
  void EraseLast(Match match) {
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), match);
    // A reverse iterator's base() lies one past its element, hence the step. With A, B, A and a
    // search for A, `last` is index 2, its base() is the end, and next(last).base() is index 2
    // again.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
  }
};

EventBase::EventBase() = default;
// Copies just the pointer; the two events part when either is edited.
EventBase::EventBase(const EventBase&) = default;
EventBase& EventBase::operator=(const EventBase&) = default;
EventBase::~EventBase() = default;

EventBase::Listeners& EventBase::Edit() {
  // A count of 0 means no list yet, above 1 that a raise or another event holds it. The new list
  // still shares the handler objects, so comparing handlers by address works across the copy.
  if (_listeners.use_count() != 1) _listeners = std::make_shared<Listeners>(_listeners ? *_listeners : Listeners());
  return *_listeners;
}

void EventBase::Append(std::shared_ptr<detail::Handler> handler) {
  auto& handlers = Edit().handlers;
  // A static event outlives many scenes of subscribers.
  if (handlers.size() == handlers.capacity()) std::erase_if(handlers, [](const auto& h) { return !h->owner; });
  handlers.push_back(std::move(handler));
}

void EventBase::Remove(Owner owner) {
  if (_listeners) std::erase_if(Edit().handlers, [&](const auto& h) { return h->owner == owner; });
}

void EventBase::RemoveLast(Owner owner, const detail::MethodKey& method) {
  // Goes from the back, so of two equal subscriptions the later one goes and the earlier keeps its
  // place.
  if (_listeners) Edit().EraseLast([&](const auto& h) { return h->owner == owner && h->method == method; });
}

void EventBase::RemoveLast(const detail::Handler* handler) {
  if (!handler || !_listeners) return;
  // A method or free function is matched by owner and key, so a callback built anew removes it
  // too. A lambda's key is all zero, which leaves only the identity of the handler object.
  if (handler->method != detail::MethodKey()) return RemoveLast(handler->owner, handler->method);
  Edit().EraseLast([&](const auto& h) { return h.get() == handler; });
}

void EventBase::Clear() {
  if (_listeners) Edit().handlers.clear();
}

bool EventBase::Contains(Owner owner, const detail::MethodKey& method) const {
  return _listeners && std::ranges::any_of(_listeners->handlers,
                                           [&](const auto& h) { return h->owner == owner && h->method == method; });
}

bool EventBase::HasHandlers() const {
  return _listeners && (std::ranges::any_of(_listeners->bindings, [](const Binding& b) { return bool(b.target); }) ||
                        std::ranges::any_of(_listeners->handlers, [](const auto& h) { return bool(h->owner); }));
}

void EventBase::RaiseWith(detail::Arguments arguments) const {
  const std::shared_ptr<const Listeners> snapshot = _listeners;  // a handler may free this event
  if (!snapshot) return;
  for (const Binding& binding : snapshot->bindings) {
    if (!binding.target) continue;
    // With no constant, ReadBinding has made sure that arguments[0] has the parameter's type, or
    // that the method takes none.
    Guarded(binding.target, binding.method->name,
            [&] { binding.method->call(*binding.target, binding.constant ? binding.constant.get() : arguments[0]); });
  }
  for (const auto& handler : snapshot->handlers) handler->CallGuarded(arguments);
}

void EventBase::ReadBindings(const Data& data, FieldReader& reader, const std::type_info* first_argument) {
  std::vector<Binding> bindings;
  // Collected apart first: if one item throws, the old bindings stay whole. Null data gives no
  // items and so unbinds everything.
  for (const Data& item : OneOrMany(data)) bindings.push_back(ReadBinding(item, reader, first_argument));
  Edit().bindings = std::move(bindings);
}

Data EventBase::DescribeBindings() const {
  Data::List names;
  if (!_listeners) return names;
  for (const Binding& binding : _listeners->bindings) names.emplace_back(binding.method->name);
  return names;
}

void EventBase::KeepBindingsFor(const CopyMap& copies) {
  if (!_listeners) return;
  // Handlers added in code belong to the original's subscribers. This also detaches the list from
  // the original, so the loop below cannot redirect the original's bindings.
  Clear();
  for (Binding& binding : Edit().bindings) {
    binding.target = copies.CopyOf(binding.target.Get());
    if (!binding.constant) continue;
    // Copying the list copied only the pointer to the constant. The copy needs a value of its own
    // before references inside it are remapped, or the original's would change as well.
    const std::shared_ptr<void> original = std::exchange(binding.constant, binding.method->make_argument());
    binding.method->parameter->copy(binding.constant.get(), original.get(), copies);
  }
}

}  // namespace engine
