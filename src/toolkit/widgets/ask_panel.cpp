/*
 * Opens and closes the question box by tweens, while `showing` flips at once. The canvas and the
 * back key are let go only when the closing tween has ended.
 */
#include "toolkit/widgets/ask_panel.h"

#include "framework/agents/key_listener.h"
#include "media/audio/audio_controller.h"

REGISTER(AskPanel);

constexpr float kToggleSeconds = 0.5f;
constexpr float kDimming = 0.4f;

void AskPanel::OnCreated() {
  canvas->SetEnabled(false);
  backgroundImage->color.a = 0;
  panelImage->GetNode()->SetLocalScale(0);
  if (badge) _usual_badge = badge->picture;
}

void AskPanel::Show(std::string title, Callback<> confirm, Callback<> cancel) {
  if (showing) return;
  // A box asked again while it closes opens from where it is.
  Animate(true);
  canvas->SetEnabled(true);
  canvas->catches = true;
  // The last question may have left its own picture, so the usual one is put back when none is
  // listed.
  if (badge) {
    const auto own = std::ranges::find(badges, title, &Badge::title);
    badge->picture = own == badges.end() ? _usual_badge : own->picture;
  }
  titleText->text = std::move(title);
  cancelButton->GetNode()->ActivateIf(static_cast<bool>(cancel));
  Offer(confirmButton, confirm, cancel ? -xOffset : 0);
  Offer(cancelButton, cancel, xOffset);
  // A box reopened while closing may still hold the key.
  if (!_back_key) _back_key = QEL::KeyListener::TakeBackKey({this, &AskPanel::OnBackKey});
}

void AskPanel::OnBackKey() {
  // The key is still held during the closing tween, hence the test of `showing`.
  if (showing && cancelButton->GetNode()->IsSelfActive()) cancelButton->Click();
}

void AskPanel::Hide() {
  // Hide can also be a button's action, and that second call on one click stops here.
  if (!showing) return;
  confirmButton->clicked.Clear();
  cancelButton->clicked.Clear();
  AudioController::PlaySound("SFX_club_button_click");
  Animate(false);
  // A closing box is only a picture: the finger that comes right after the answer reaches what lies below.
  canvas->catches = false;
  // Has to follow Animate, which replaces toggleTween.
  toggleTween.Then(this, [this] {
    canvas->SetEnabled(false);
    QEL::KeyListener::Release(std::exchange(_back_key, {}));
  });
}

void AskPanel::Offer(Ref<Button> button, Callback<> action, float x) {
  // Hide goes first, so that the action finds `showing` false and can ask the next question.
  button->clicked.Add(this, &AskPanel::Hide);
  button->clicked.Add(action);
  button->Get<UiRect>()->SetAt({x, 0});
}

void AskPanel::Animate(bool open) {
  toggleTween.Kill();
  fadeTween.Kill();
  showing = open;
  toggleTween = Tween::Scale(panelImage->GetNode(), open ? 1.f : 0.f, kToggleSeconds);
  toggleTween.Ease(open ? Ease::OutCubic : Ease::InCubic);
  fadeTween =
      Tween::Fade(backgroundImage, open ? kDimming : 0, kToggleSeconds).Ease(open ? Ease::OutCirc : Ease::InCirc);
}
