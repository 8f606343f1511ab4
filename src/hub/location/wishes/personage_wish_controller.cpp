/*
 * Grows and shrinks a doll's thought cloud, keeps it on the side where it fits the screen, and
 * tracks what she wishes for. The wish controller holds one wish at a time, with one timer that
 * drops it and another that allows the next. Letting go of a wished object raises a static event,
 * through which listeners can keep their own lists and counts in step.
 */
#include "hub/location/wishes/personage_wish_controller.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "hub/location/personage/personage_controller.h"
#include "media/audio/location_sounds.h"

namespace Location {

REGISTER(PersonageCloudController);

void PersonageCloudController::OnCreated() {
  _cloudPlace = _wishCloud->LocalPosition();
  _emojiPlace = _emojiController->GetNode()->LocalPosition();
}

void PersonageCloudController::OnLateFrame() {
  constexpr float kMarginPixels = 8;
  const Ref<Camera> camera = Camera::Main();
  if (!_isShowed || !camera) return;
  // Where the far side of the whole cloud would be, were it on her right.
  const Rect puffs = _wishCloud->Get<Sprite>()->LocalBounds();
  const float width = _onTheLeft ? -puffs.min.x : puffs.max.x;  // a flipped sprite reaches the other way
  // The parent's matrix leaves out the cloud's own scale, so the side is chosen for the full size
  // even while the cloud is still growing.
  const Ref<Node> doll = _wishCloud->Parent();
  const Vec3 far = doll->WorldMatrix() * Vec4(_cloudPlace.x + width, _cloudPlace.y, 0, 1);
  const float reach = camera->WorldToScreen(far).x, edge = Screen::SafeArea().max.x;
  // With the edge at 1000 pixels the cloud turns left beyond 1000 and back only below 992. In
  // between it stays where it is, so small movements do not make it flip to and fro.
  if (reach > edge) {
    TurnTo(true);
  } else if (reach < edge - kMarginPixels) {
    TurnTo(false);
  }
}

void PersonageCloudController::TurnTo(bool left) {
  if (std::exchange(_onTheLeft, left) == left) return;
  const float side = left ? -1.f : 1.f;
  _wishCloud->SetLocalPosition(Vec3(side * _cloudPlace.x, _cloudPlace.y, _wishCloud->LocalPosition().z));
  _wishCloud->Get<Sprite>()->flip_x = left;
  const Ref<Node> emoji = _emojiController->GetNode();
  emoji->SetLocalPosition(Vec3(side * _emojiPlace.x, _emojiPlace.y, emoji->LocalPosition().z));
}

Tween PersonageCloudController::Resize(bool show) {
  // The flag changes as the tween starts, so IsShowed tells where the cloud is heading, not
  // whether it has arrived.
  _isShowed = show;
  Tween::KillAll(_wishCloud);
  return Tween::Scale(_wishCloud, show ? 1.f : 0.f, hideShowDuration);
}

void PersonageCloudController::ShowWish(WishType type) {
  Resize(true).Then(this, [this, type] {
    _emojiController->Show(EmojiDialogue::ReactionsTypes::Wishes, {type});
    // ShowEmoji does not touch this, so after a talk ShowWishCloud can still bring back the last
    // wish.
    _memoriedReaction = type;
  });
}

void PersonageCloudController::ShowEmoji(const EmojiDialogue::Phrase& emojiReactionsData) {
  // The phrase is captured by copy, since the caller's may be gone by the time the cloud has
  // grown.
  Resize(true).Then(this, [this, emojiReactionsData] { _emojiController->Show(emojiReactionsData); });
}

void PersonageCloudController::HideWishCloud() {
  Resize(false).Then(this, [this] { _emojiController->Hide(); });
}

}  // namespace Location

namespace WishControl {

REGISTER(PersonageWishController);

void PersonageWishController::SetWishedActivity(Ref<Location::Activity> item) {
  // Wish comes first because it releases the held object; stored earlier, the new one would be
  // released at once.
  Wish(item->wishType);
  _wishedActivityObject = item;
}

void PersonageWishController::SetWishedTaker(Ref<Location::ActivityTaker> place) {
  Wish(place->wishType);
  _wishedTakerObject = place;
}

void PersonageWishController::Wish(WishType type) {
  ResetWishValues();
  isCanWish = false;
  _wishedType = _lastWishedType = type;
  StartResetWish();
}

void PersonageWishController::ResetWishValues() {
  // The member is emptied before the event is raised, so a listener that resets the wish again
  // does not release it twice.
  if (const auto item = std::exchange(_wishedActivityObject, {})) wishedActivityFree(*item);
  if (const auto place = std::exchange(_wishedTakerObject, {})) wishedTakerFree(*place);
  _wishedType = WishType::NONE;
}

void PersonageWishController::StartWish() {
  StartRestartWish(false);
  // StartRestartWish stops the rest timer, which would otherwise set this flag later, and leaves
  // the flag itself alone.
  isCanWish = true;
}

void PersonageWishController::StartRestartWish(bool needToRestart) {
  StopResetWish();
  StopRestartWish();
  HideWishCloud();
  ResetWishValues();
  if (needToRestart) _rest = StartRoutine(Rest());
}

Routine PersonageWishController::Lapse() {
  co_await Seconds(_wishResetDelay);
  StartRestartWish(true);
}

Routine PersonageWishController::Rest() {
  co_await Seconds(Location::SecondsBetween(60, 119));
  isCanWish = true;
}

void PersonageWishController::ShowWishCloud() {
  LocationSounds::PlaySound("sfx_cloud_appearance", false, false);
  _cloudController->ShowWishCloud();
}

}  // namespace WishControl
