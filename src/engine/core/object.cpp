/*
 * Keeps the table by which references tell live objects from gone ones. An Object takes a slot and
 * its current generation; Expire raises that generation, so every identity handed out for the
 * object stops matching at once, and the slot can be used again. Retire expires an object
 * immediately but leaves its memory until FreeRetired.
 */
#include "engine/core/object.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {
namespace {

// Slot 0 is what empty references point at: its generation is never theirs.
uint32_t g_empty_slot = 1;

// `generations` and `objects` are indexed by slot and grow together; `vacant` holds the slots free
// for reuse.
struct Slots {
  std::vector<uint32_t> generations{g_empty_slot};
  std::vector<Object*> objects{nullptr};
  std::vector<uint32_t> vacant;
  std::vector<std::pair<void*, void (*)(void*)>> retired;
};

// Never destroyed: static objects come and go in any order.
Slots& AllSlots() {
  static auto& slots = *new Slots;
  return slots;
}

}  // namespace

// Set before any code runs, so a reference tested before the first Object exists finds generation
// 1 in slot 0 and reads as empty.
constinit uint32_t* detail::g_generations = &g_empty_slot;

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

void detail::ThrowDeadReference(const std::type_info& pointer_type, bool was_set) {
  std::string name = TypeName(pointer_type);
  // The type is a pointer; this drops its "*".
  name.pop_back();
  throw std::logic_error(was_set ? fmt::format("used a {} that has been destroyed; test the reference first", name)
                                 : fmt::format("used an empty reference to {}; is a field not authored?", name));
}

void detail::ThrowNotAnObject(const std::type_info& type) {
  throw std::logic_error(fmt::format("a Ref cannot keep a {}: derive it from Object", TypeName(type)));
}

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.vacant.empty()) {
    slots.vacant.push_back(static_cast<uint32_t>(slots.objects.size()));
    slots.objects.push_back(nullptr);
    // The first object in slot 1 is {1, 1}; once it has gone, the next one there is {1, 2}.
    slots.generations.push_back(1);
    // Growth may have moved the array that IsAlive reads.
    detail::g_generations = slots.generations.data();
  }
  const uint32_t slot = slots.vacant.back();
  slots.vacant.pop_back();
  slots.objects[slot] = this;
  _identity = {slot, slots.generations[slot]};
}

Object::~Object() { Expire(); }

void Object::Expire() {
  // A retired object comes here again from its destructor, when the slot may already belong to
  // another.
  if (!_identity.IsAlive()) return;
  Slots& slots = AllSlots();
  ++slots.generations[_identity.slot];
  slots.objects[_identity.slot] = nullptr;
  slots.vacant.push_back(_identity.slot);
}

std::string Object::DebugName() const { return TypeName(typeid(*this)); }

Owner Owner::RunLong() {
  static const auto* const kTheRun = new Object;
  return kTheRun;
}

Object* Owner::Get() const { return *this ? AllSlots().objects[_identity.slot] : nullptr; }

void detail::Retire(void* memory, Object* object, void (*free)(void*)) {
  if (object) object->Expire();
  AllSlots().retired.emplace_back(memory, free);
}

void detail::FreeRetired() {
  while (!AllSlots().retired.empty()) {  // a destructor may retire more
    for (const auto& [memory, free] : std::exchange(AllSlots().retired, {})) free(memory);
  }
}

}  // namespace engine
