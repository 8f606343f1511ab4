/*
 * Plays the reward step in two sequences. Execute fades the panel in, uncovers the reward and
 * brings up the button; a press on either button then leads to Accrue, which pays the extra,
 * counts the number up, flies it to the counter and raises OnCompleted. Initialize has to come
 * before Execute, since the reward it stores also decides whether the step runs at all. _reward
 * holds the earned amount until Accrue replaces it with the multiplied one.
 */
#include "gameflow/win_panels/diamonds_accrual_effect.h"

#include "engine/render/particles/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameflow/flights/collector_counter_view.h"
#include "media/audio/audio_controller.h"

REGISTER(MultiplierRewardButton);
REGISTER(RewardPreview);
REGISTER(DiamondsAccrualEffect);

namespace {

constexpr float kBeat = 0.5f;  // seconds; the step is laid out in these
constexpr float kFlightSeconds = 2;
constexpr float kDimmed = 0.8f;
constexpr float kShowButtonSeconds = 0.25f;
constexpr float kPulseScale = 1.2f, kSwellSeconds = 0.15f, kShrinkSeconds = 0.12f;
constexpr std::array kPausesAfterPulses{0.1f, 0.05f, 0.f};

}  // namespace

void MultiplierRewardButton::OnCreated() {
  _button->clicked.Add(this, [this] { OnClick(); });
}

void MultiplierRewardButton::Initialize(bool isReady, int reward) {
  if (isReady) _buttonImage->picture = _readySprite;
  _rewardText->text = fmt::format("+{}", reward);
}

Tween MultiplierRewardButton::ShowButton() { return Tween::Scale(_button->GetNode(), 1, kShowButtonSeconds); }

Tween MultiplierRewardButton::PulseButton() {
  const Sequence pulses(this);
  // Each pulse lasts 0.27 s, so with pauses of 0.1, 0.05 and 0 the three take 0.96 s.
  for (const float pause : kPausesAfterPulses) {
    pulses.Append(Tween::Scale(GetNode(), kPulseScale, kSwellSeconds).Ease(_animationCurve))
        .Append(Tween::Scale(GetNode(), 1, kShrinkSeconds).Ease(Ease::Linear))
        .Wait(pause);
  }
  return pulses;
}

void MultiplierRewardButton::MoveToTargetPosition() { UiRect::Of(GetNode())->SetAt(_targetPosition); }

void MultiplierRewardButton::MoveToCenter() {
  const Ref<UiRect> rect = UiRect::Of(GetNode());
  // Only the horizontal place changes; the height stays as authored.
  rect->SetAt({0, rect->At().y});
}

Sequence RewardPreview::Activate() {
  const Ref<UiRect> mask = _revealMask;
  // The mask's left margin closes to 0 from the start of the slide, not after it, so the number
  // appears as the icon moves aside.
  return Sequence(this)
      .Append(Tween::Scale(_diamond->GetNode(), 1, _diamondShowDuration).Ease(Ease::OutElastic))
      .Append(_diamond->SlideTo(_diamondTargetPosition, _diamondSwipeDuration))
      .Join(Tween::Value(mask, mask->Offsets().min.x, 0, _maskDuration,
                         [mask](float left) { mask->SetOffsets({{left, 0}, {0, 0}}); }));
}

void DiamondsAccrualEffect::OnCreated() {
  // Holds until Initialize knows the reward and sets the counter again.
  _collectorCounterView->SetCount(ResourceSystem::GetResource(resourceType)->PrevCount());
  _continueButton->clicked.Add(this, &DiamondsAccrualEffect::Accrue);
  _multiplierRewardButton->OnClick.Add(this, [this] {
    // Jumps the opening sequence to its end, with its callbacks run, so that accrual starts from a
    // fully shown panel. The check limits this to the first press.
    if (_isInteractableButtons) _sequence.CompleteWithCallbacks();
    Accrue();
  });
}

void DiamondsAccrualEffect::Initialize(int reward) {
  _reward = reward;
  // The reward is in the stored count already, so it is taken off for show. With 120 stored and 20
  // earned the counter starts at 100; doubling stores 140 and flies 40, which matches.
  _collectorCounterView->SetCount(ResourceSystem::GetResource(resourceType)->Count() - reward);
  _multiplierRewardButton->Initialize(true, reward);
}

void DiamondsAccrualEffect::Execute() {
  ShowReward(_reward);
  // Made transparent before activation, so the panel cannot flash up ahead of its fade.
  _rewardPanelCanvas->alpha = 0;
  _rewardPanelCanvas->GetNode()->Activate();
  _multiplierRewardButton->MoveToCenter();
  // Kept in a member so that the multiplier button can complete it early. Left alone, it reaches
  // Sparkle after two beats, 1 second in.
  _sequence = Sequence(this)
                  .Append(Tween::Fade(_fade, kDimmed, kBeat))
                  .Append(Tween::Fade(_rewardPanelCanvas, 1, kBeat))
                  .Join(Tween::Fade(_congratulationText, 1, kBeat))
                  .Call(this, &DiamondsAccrualEffect::Sparkle)
                  .Append(_rewardPreview->Activate())
                  .Append(_multiplierRewardButton->ShowButton())
                  .Wait(kBeat)
                  .Append(_multiplierRewardButton->PulseButton())
                  .Call(_particleSystem, &Particles::Stop);
}

void DiamondsAccrualEffect::Sparkle() {
  _particleSystem->GetNode()->Activate();
  _particleSystem->Play();
  AudioController::PlaySound("SFX_ZUM_disappears");
}

void DiamondsAccrualEffect::Accrue() {
  // The first press of either button wins. The flag is not set again, so one component accrues
  // once.
  if (!std::exchange(_isInteractableButtons, false)) return;
  // The new value is worked out from the old _reward before the exchange stores it. The cast cuts
  // off fractions: 5 at a multiplier of 1.5 becomes 7, and only the 2 on top are paid.
  const int earned = std::exchange(_reward, static_cast<int>(_multiplier * static_cast<float>(_reward)));
  ResourceSystem::GetResource(resourceType)->Add(_reward - earned);
  // The wait for the flight is a fixed 2 seconds, not tied to the counter's animation. OnCompleted
  // follows 4.5 seconds after the press.
  Sequence(this)
      .Append(Tween::Value(this, earned, _reward, kBeat, [this](int shown) { ShowReward(shown); }))
      .Wait(kBeat)
      .Append(Tween::Scale(_rewardPanelCanvas->GetNode(), 0, kBeat))
      .Join(Tween::Fade(_congratulationText, 0, kBeat))
      .Call(this, [this] { _collectorCounterView->PlayCollectAnimation(_reward, _spawnPoint->Position()); })
      .Wait(kFlightSeconds)
      .Append(Tween::Fade(_fade, 0, kBeat))
      .Wait(kBeat)
      .Call(this, [this] { OnCompleted(); });
}

void DiamondsAccrualEffect::ShowReward(int reward) { _diamondsTextContainer->text = std::to_string(reward); }
