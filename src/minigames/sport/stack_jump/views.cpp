/*
 * Shows health as a row of hearts and the score as digit images. Health changes its count and then
 * raises an event; HealthMediator turns the new count into a heart index, and HeartsView passes it
 * to that heart. The score takes its own path, each change restarting the same fade.
 */
#include "minigames/sport/stack_jump/views.h"

#include "minigames/sport/stack_jump/audio_materials.h"

namespace Game::SportClub::StackJump::Scripts {

REGISTER(Heart);
REGISTER(HeartsView);
REGISTER(ScoreView);
REGISTER(Health);
REGISTER(HealthMediator);
REGISTER(Bow);

constexpr float kFillSeconds = 1;
constexpr float kDimmed = 0.6f, kDimSeconds = 3, kAppearSeconds = 0.5f, kPunchScale = 1.5f, kPunchSeconds = 0.1f;

void Heart::SetForce(bool fill) {
  IsFilled = fill;
  // Without this, a fill still waiting would light the heart again after a loss.
  _filling.Kill();
  _image->GetNode()->ActivateIf(fill);
}

void Heart::Fill() {
  IsFilled = true;
  _filling.Kill();
  _fillParticle->Play();
  // The flag is set at once, but the picture appears only when the particles have had their
  // second.
  _filling = Tween::After(this, kFillSeconds, [this] { SetForce(true); });
}

void Heart::Loss() {
  SetForce(false);
  _emptyParticle->Play();
}

void HeartsView::Initialize(int currentHealth, int maxHealth) {
  for (int i = 0; i < maxHealth; ++i) _hearts.emplace_back(MakeCopy(_template, GetNode()))->SetForce(i < currentHealth);
}

void ScoreView::SetScore(int score) {
  _score = score;
  UpdateScore();
}

void ScoreView::UpdateScore() {
  _canvasGroup->alpha = 1;
  _fade.Kill();
  _fade = Tween::Fade(_canvasGroup, kDimmed, kDimSeconds);
  // True only for the first update, so the container grows in once.
  if (std::exchange(_isHidden, false)) Tween::Scale(_container, 1, kAppearSeconds);
  if (PowerMode) {
    _punch.Kill();
    // A punch cut short leaves the node enlarged, and the next would start from there.
    GetNode()->SetLocalScale(1);
    _punch = Tween::Scale(GetNode(), kPunchScale, kPunchSeconds).Loops(2, Loop::BackAndForth);
  }
  int left = _score;
  for (const Ref<Image>& slot : _numberImages) {
    // For 120 the slots get 0, 2 and 1, and the rest are hidden; a score of 0 hides them all.
    slot->GetNode()->ActivateIf(left > 0);
    slot->picture = _digitsSprites.at(left % 10);
    left /= 10;
  }
}

void Health::AddHealth() {
  if (CurrentHealth >= MaxHealth) return;
  ++CurrentHealth;
  OnAddHealth();
}

void Health::RemoveHealth() {
  --CurrentHealth;
  OnLeftHealth();
}

void HealthMediator::Initialize(Ref<HeartsView> heartsView) {
  heartsView->Initialize(_health->CurrentHealth, _health->MaxHealth);
  // Both events come after the count has changed: going from 1 to 2 fills index 1, and going back
  // to 1 empties index 1.
  _health->OnAddHealth.Add(this, [=, this] { heartsView->Fill(_health->CurrentHealth - 1); });
  _health->OnLeftHealth.Add(this, [=, this] { heartsView->Loss(_health->CurrentHealth); });
}

void Bow::Activate() {
  _animator->Trigger("Unpack");
  for (const Ref<Particles>& particles : _particleSystems) particles->Play();
  AudioController::PlaySound(AudioMaterials::NEW_RECORD);
}

}  // namespace Game::SportClub::StackJump::Scripts
