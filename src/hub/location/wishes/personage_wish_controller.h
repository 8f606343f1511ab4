// One doll's wish, with the thought cloud that shows it. An unmet wish lapses, and a minute or two after any wish has
// ended she may have another.
#pragma once

#include "engine/animation/tween/tween.h"
#include "hub/location/wishes/emoji.h"

namespace Location {

class Activity;
class ActivityTaker;

// The emoji appears once the cloud has grown. The cloud rises on her right, or on her left where the screen ends
// before it would.
class PersonageCloudController : public Component {
 public:
  AUTHORED(PersonageCloudController, Component, _wishCloud, _emojiController);

  static constexpr float hideShowDuration = 0.3f;  // seconds to grow or shrink

  void ShowWish(WishType type);
  void ShowEmoji(const EmojiDialogue::Phrase& emojiReactionsData);
  void ShowWishCloud() { ShowWish(_memoriedReaction); }
  void HideWishCloud();
  bool IsShowed() const { return _isShowed; }

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  Tween Resize(bool show);
  void TurnTo(bool left);

  Ref<Node> _wishCloud;
  Ref<EmojiDialogue::EmojiReaction> _emojiController;
  Vec2 _cloudPlace, _emojiPlace;  // on her right
  bool _onTheLeft = false;
  bool _isShowed = false;
  WishType _memoriedReaction = WishType::NONE;
};

}  // namespace Location

namespace WishControl {

class PersonageWishController : public Component {
 public:
  AUTHORED(PersonageWishController, Component, _cloudController, _wishResetDelay);

  // Each takes the place of a wish that she still has.
  void SetWishedActivity(Ref<Location::Activity> item);
  void SetWishedTaker(Ref<Location::ActivityTaker> place);
  WishType WishedType() const { return _wishedType; }
  WishType LastWishedType() const { return _lastWishedType; }
  bool IsHasWish() const { return _wishedType != WishType::NONE; }
  bool IsHasNoWish() const { return !IsHasWish(); }
  bool IsItWishedActivity(WishType type) const { return IsHasWish() && type == _wishedType; }

  // All three drop her wish. The last two also hide the cloud and stop both timers; then she may wish at once, later,
  // or only when something else lets her.
  void ResetWishValues();
  void StartWish();
  void StartRestartWish(bool needToRestart);

  void StartResetWish() { RestartRoutine(_lapse, Lapse()); }
  void StopResetWish() { _lapse.Stop(); }
  void StopRestartWish() { _rest.Stop(); }

  const Ref<Location::PersonageCloudController>& CloudController() const { return _cloudController; }
  void ShowWishCloud(WishType type) { _cloudController->ShowWish(type); }
  void ShowWishCloud();  // the last one again, with a sound
  void ShowEmoji(const EmojiDialogue::Phrase& phrase) { _cloudController->ShowEmoji(phrase); }
  void HideWishCloud() { _cloudController->HideWishCloud(); }

  static inline Event<Ref<Location::Activity>> wishedActivityFree;
  static inline Event<Ref<Location::ActivityTaker>> wishedTakerFree;

  bool isCanWish = false;
  bool wishCompleted = false;  // she was given what she wished for, and has not been paid yet
  Ref<Location::Activity> usedActivityObject;
  Ref<Location::ActivityTaker> usedTakerObject;

 private:
  void Wish(WishType type);
  Routine Lapse();
  Routine Rest();

  Ref<Location::PersonageCloudController> _cloudController;
  float _wishResetDelay = 30;

  WishType _wishedType = WishType::NONE, _lastWishedType = WishType::NONE;
  std::optional<Ref<Location::Activity>> _wishedActivityObject;  // set even after the item has gone
  std::optional<Ref<Location::ActivityTaker>> _wishedTakerObject;
  RoutineHandle _lapse, _rest;
};

}  // namespace WishControl
