#include "framework/agents/key_listener.h"

#include "framework/scenes/scene_loader_base.h"

namespace QEL {

REGISTER(KeyListener);

void KeyListener::AddKey(Key key, const Callback<Key>& on_pressed) {
  if (std::ranges::count(keys_to_check, key) == 0) keys_to_check.push_back(key);
  if (on_pressed) OnKeyPressed().Add(on_pressed);
}

void KeyListener::OnFrame() {
  if (SceneLoaderBase::IsLoadingLevel()) return;
  // By index, since a handler may add and remove keys.
  for (size_t i = 0; i < keys_to_check.size(); ++i) {
    if (Input::KeyPressed(keys_to_check[i])) on_key_pressed.Invoke(keys_to_check[i]);
  }
}

}  // namespace QEL
