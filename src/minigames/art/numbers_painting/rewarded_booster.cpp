/*
 * Offers boosters in a cycle: wait out the cooldown, pick a booster, slide the panel in, hold it,
 * slide it out, and begin again when that slide ends. The interactive flag of the canvas group is
 * the lock that lets a single tap through for each offer. A tap stops the running routine and
 * hands over to the ad, whose two callbacks both lead back to HidePanel and so to the next round.
 * Disable breaks the cycle for good.
 */
#include "minigames/art/numbers_painting/rewarded_booster.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "media/audio/audio_controller.h"
#include "minigames/art/numbers_painting/tutorial.h"
#include "services/ads/ads_manager.h"

namespace Game::DrawClub::NumbersPainting::Scripts {

REGISTER(RewardedBooster);

void RewardedBooster::OnCreated() {
  _button = Get<engine::Button>();
  _canvasGroup = Get<AlphaGroup>();
  _canvasGroup->interactive = false;
  _rectTransform = Get<UiRect>();
  if (_button) _button->clicked.Add(this, &RewardedBooster::Button_OnClick);
  if (_rectTransform) _rectTransform->SetAt(_anchoredHidePosition);
}

void RewardedBooster::Initialize(const IGameState& gameState, IGameCompletionNotifier& gameCompletionNotifier) {
  _gameState = &gameState;
  gameCompletionNotifier.OnCompleted.Add(this, &RewardedBooster::Disable);
}

void RewardedBooster::TryToBegin() {
  if (!TutorialInfo::IsCompleted() || (_gameState && _gameState->IsCompleted()) || _isDisabled) return;
  RestartRoutine(_showBoosterPanelRoutine, ShowBoosterPanel());
}

Routine RewardedBooster::ShowBoosterPanel() {
  co_await Seconds(_cooldown);
  // Sorted as a copy, after the cooldown, so the counts are current and the authored order is
  // kept. The sort is stable: with counts 2, 1 and 1 the second offer wins.
  std::vector<BoosterSpriteMap> offers = _boosterSpriteMapping;
  std::ranges::stable_sort(
      offers, {}, [](const BoosterSpriteMap& offer) { return BoostersInfoService::GetBoostersCount(offer.booster); });
  if (offers.empty()) co_return;
  _currentBooster = offers.front().booster;
  if (_boosterImage) _boosterImage->picture = offers.front().sprite;
  Slide(_anchoredShowPosition);
  co_await _slide;
  _canvasGroup->interactive = true;
  co_await Seconds(_showedDuration);
  HidePanel();
}

void RewardedBooster::Slide(Vec2 to) {
  AudioController::PlaySound(_showHidePanelSound);
  // The earlier slide is ended first, so that two never pull the panel at once.
  _slide.Kill();
  _slide = _rectTransform->SlideTo(to, _showHideDuration).DiesWith(this);
}

void RewardedBooster::Button_OnClick() {
  if (!_canvasGroup->interactive) return;
  _canvasGroup->interactive = false;
  // Stops the countdown, so the panel does not hide itself and start a new round while the ad is
  // up.
  _showBoosterPanelRoutine.Stop();
  AdsManager::ShowRewardedAd({this, &RewardedBooster::AddNewBooster}, {this, &RewardedBooster::HidePanel});
}

void RewardedBooster::AddNewBooster() {
  BoostersInfoService::SetNewBoostersCount(_currentBooster, BoostersInfoService::GetBoostersCount(_currentBooster) + 1);
  BoosterButton::ForceUpdateText();
  HidePanel();
}

void RewardedBooster::HidePanel() {
  _showBoosterPanelRoutine.Stop();
  _canvasGroup->interactive = false;
  // An ad callback may come after Disable; it must not slide the panel or start another round.
  if (_isDisabled) return;
  Slide(_anchoredHidePosition);
  _slide.Then(this, [this] { TryToBegin(); });
}

void RewardedBooster::Disable() {
  _isDisabled = true;
  _canvasGroup->interactive = false;
  _showBoosterPanelRoutine.Stop();
  _slide.Kill();
  GetNode()->Deactivate();
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
