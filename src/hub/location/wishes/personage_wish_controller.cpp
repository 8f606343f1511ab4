#include "hub/location/wishes/personage_wish_controller.h"

#include "hub/location/personage/personage_controller.h"
#include "media/audio/location_sounds.h"

namespace Location {

REGISTER(PersonageCloudController);

Tween PersonageCloudController::Resize(bool show) {
  constexpr float kHideShowDuration = 0.3f;
  _isShowed = show;
  Tween::KillAll(_wishCloud);
  return Tween::Scale(_wishCloud, show ? 1.f : 0.f, kHideShowDuration);
}

void PersonageCloudController::ShowWish(WishType type) {
  Resize(true).Then(this, [this, type] {
    _emojiController->Show(EmojiDialogue::ReactionsTypes::Wishes, {type});
    _memoriedReaction = type;
  });
}

void PersonageCloudController::ShowEmoji(const EmojiDialogue::Phrase& emojiReactionsData) {
  Resize(true).Then(this, [this, emojiReactionsData] { _emojiController->Show(emojiReactionsData); });
}

void PersonageCloudController::HideWishCloud() {
  Resize(false).Then(this, [this] { _emojiController->Hide(); });
}

}  // namespace Location

namespace WishControl {

REGISTER(PersonageWishController);

void PersonageWishController::SetWishedActivity(Ref<Location::Activity> item) {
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
  if (const auto item = std::exchange(_wishedActivityObject, {})) wishedActivityFree(*item);
  if (const auto place = std::exchange(_wishedTakerObject, {})) wishedTakerFree(*place);
  _wishedType = WishType::NONE;
}

void PersonageWishController::StartWish() {
  StartRestartWish(false);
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
