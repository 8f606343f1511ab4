// Tells of the keys that it was asked to watch, at first only Escape, which is also a phone's back key. It is silent
// during a scene change.
//
//   KeyListener::AddKey(Key::Escape, {this, &Shop::OnKey});   // and KeyListener::RemoveHandler(this) when disabled
//   KeyListener::TakeBackKey({this, &Shop::Close});           // the back key alone, taken on every press
//   _back = KeyListener::TakeBackKey({this, &Shop::Close});   // and KeyListener::Release(_back) when it closes
//
// The handler added last hears a key first, so what opened last answers first. One that acts on the key calls
// TakeKey(), and the handlers added before it do not hear that press: one press of the back key closes one thing.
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

  // From a handler: the key it was given goes to no one else.
  static void TakeKey() { taken = true; }

  // Hears the back key, takes each press of it and acts. Removed with the handlers of the action's owner, or alone
  // by handing what it returns to Release.
  static Callback<Key> TakeBackKey(const Callback<>& on_back);
  static void Release(const Callback<Key>& handler) { on_key_pressed.Remove(handler); }

 private:
  void OnFrame() override;
  // To the handlers, the newest first, until one takes it.
  static void HandOut(Key key);

  static inline SafeEvent<Key> on_key_pressed;
  static inline std::vector<Key> keys_to_check = {Key::Escape};
  static inline bool taken = false;
};

}  // namespace QEL
