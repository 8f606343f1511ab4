#include "framework/agents/key_listener.h"

#include "framework/scenes/scene_loader_base.h"

namespace QEL {

REGISTER(KeyListener);

void KeyListener::AddKey(Key key, const Callback<Key>& on_pressed) {
  if (std::ranges::count(keys_to_check, key) == 0) keys_to_check.push_back(key);
  if (on_pressed) OnKeyPressed().Add(on_pressed);
}

Callback<Key> KeyListener::TakeBackKey(const Callback<>& on_back) {
  const Callback<Key> handler(on_back.GetOwner(), [on_back](Key key) {
    if (key != Key::Escape) return;
    TakeKey();
    on_back.CallUnguarded();
  });
  AddKey(Key::Escape, handler);
  return handler;
}

void KeyListener::OnFrame() {
  if (SceneLoaderBase::IsLoadingLevel()) return;
  // By index, since a handler may add and remove keys.
  for (size_t i = 0; i < keys_to_check.size(); ++i) {
    if (Input::KeyPressed(keys_to_check[i])) HandOut(keys_to_check[i]);
  }
}

// A handler that comes meanwhile, say with the dialogue that this press opened, waits for the next press; one that
// leaves meanwhile is not called.
void KeyListener::HandOut(Key key) {
  const std::vector<Callback<Key>> handlers = on_key_pressed.GetInvocationList();
  taken = false;
  for (auto handler = handlers.rbegin(); handler != handlers.rend() && !taken; ++handler) {
    if (!on_key_pressed.Has(*handler)) continue;
    if (!AttemptCallback<Key>("SafeEvent", *handler, key)) on_key_pressed.Remove(*handler);
  }
}

}  // namespace QEL
