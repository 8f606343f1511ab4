/*
 * Turns a tap on the sprite into a change of scene, or into the _ifUnlock event while blocked.
 */
#include "town/go_to_club.h"

#include "framework/scenes/scene_loader.h"

namespace {

constexpr Color kBlockedColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

REGISTER(GoToClub);

void GoToClub::Block() {
  _blockButton = true;
  _spriteRenderer->color = kBlockedColor;
}

void GoToClub::Unblock() {
  _blockButton = false;
  _spriteRenderer->color = kWhite;
}

void GoToClub::OnCreated() {
  // A block set in the authored data still needs its tint.
  if (_blockButton) Block();
}

void GoToClub::OnColliderClicked() {
  if (_blockButton) return _ifUnlock.Raise();
  if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(_scene);
}
