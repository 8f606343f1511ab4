// Tells of the keys that it was asked to watch, at first only Escape, which is also a phone's back key. It is silent
// during a scene change.
//
//   KeyListener::AddKey(Key::Escape, {this, &Shop::OnKey});   // and KeyListener::RemoveHandler(this) when disabled
#pragma once

#include "engine/input/input.h"
#include "framework/agents/agent_object.h"
#include "framework/core/safe_event.h"

namespace QEL {

class KeyListener : public AgentObject<KeyListener> {
 public:
  AUTHORED(KeyListener, AgentObject<KeyListener>);

  // Asking for the event makes the agent that raises it.
  static SafeEvent<Key>& OnKeyPressed() { return CheckAgent()->on_key_pressed; }
  static void RemoveHandler(Owner owner) { on_key_pressed.Remove(owner); }

  static void AddKey(Key key, const Callback<Key>& on_pressed = {});
  static void RemoveKey(Key key) { std::erase(keys_to_check, key); }

 private:
  void OnFrame() override;

  static inline SafeEvent<Key> on_key_pressed;
  static inline std::vector<Key> keys_to_check = {Key::Escape};
};

}  // namespace QEL
