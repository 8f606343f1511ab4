/*
 * Takes a booster from the tap on its button to its effect, and keeps its stored count. A button
 * asks its condition, pays one use and raises OnPressed; the holder plays the click and passes the
 * event on; the redirect finds the handler for that booster. The conditions and the brush and bomb
 * handlers share one BoosterUsageFlag, so while either of these two works no booster can be
 * started. Both also shut off camera input and bring the camera back to the full view first.
 */
#include "minigames/art/numbers_painting/boosters.h"

#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "media/audio/audio_controller.h"
#include "minigames/art/numbers_painting/camera_touch_zoom.h"
#include "minigames/art/numbers_painting/game.h"
#include "minigames/art/numbers_painting/painters.h"
#include "minigames/art/numbers_painting/puzzle.h"

namespace Game::DrawClub::NumbersPainting::Scripts {
namespace {

std::string CountKey(Booster booster) {
  return fmt::format("{}{}", BoostersInfoService::PREFS_BOOSTER_COUNT_PREFIX, NameOf(booster));
}

const Vec3 kBrushAway{-20, 0, 0};

}  // namespace

REGISTER(BoosterButton);
REGISTER(BoosterButtonsHolder);

int BoostersInfoService::GetBoostersCount(Booster booster) {
  const Settings::Values& all = Settings::All();
  const auto found = all.find(CountKey(booster));
  if (found == all.end()) return DEFAULT_BOOSTERS_COUNT;
  // A count below nothing, or no number at all, is no count.
  const int* count = std::get_if<int>(&found->second);
  // Zero is a true count and is returned as 0; only a negative or non-integer value falls back to
  // the default.
  return count && *count >= 0 ? *count : DEFAULT_BOOSTERS_COUNT;
}

void BoostersInfoService::SetNewBoostersCount(Booster booster, int count) {
  Settings::SetInt(CountKey(booster), count);
  Settings::Flush();
}

void BoostersInfoService::DecreaseByOneBoostersCount(Booster booster) {
  // Needs a count above zero. From 0 it would store -1, which GetBoostersCount() reads as no count
  // and answers with 3. Button_OnClick() keeps to this by asking the condition first.
  SetNewBoostersCount(booster, GetBoostersCount(booster) - 1);
}

// The buttons

void BoosterButton::OnCreated() {
  _button = Get<engine::Button>();
  if (_button) _button->clicked.Add(this, &BoosterButton::Button_OnClick);
  UpdateText();
  OnForceUpdateText.Add(this, &BoosterButton::UpdateText);
}

// The event is static and outlives any one button, so a destroyed button must take itself off it.
void BoosterButton::OnDestroyed() { OnForceUpdateText.Remove(this); }

void BoosterButton::UpdateText() {
  if (!_counter) return;
  const int count = BoostersInfoService::GetBoostersCount(_booster);
  // 9 shows as "9", and 10 or more as "9+".
  _counter->text = count > 9 ? "9+" : std::to_string(count);
}

void BoosterButton::Button_OnClick() {
  // A button with no condition set does nothing. The check must come before the charge, since the
  // handlers do not ask again whether the booster may be used.
  if (!_boosterUsageCondition || !_boosterUsageCondition->IsCanBeUsed()) return;
  BoostersInfoService::DecreaseByOneBoostersCount(_booster);
  UpdateText();
  OnPressed(_booster);
}

void BoosterButtonsHolder::OnCreated() {
  for (const Ref<BoosterButton>& button : _boosterButtons) {
    button->OnPressed.Add(this, &BoosterButtonsHolder::Button_OnPressed);
  }
}

void BoosterButtonsHolder::Button_OnPressed(Booster booster) {
  AudioController::PlaySound(AudioMaterials::CLICK_ON_BOOSTER);
  OnPressed(booster);
}

void BoosterButtonsHolder::SetBoosterUsageCondition(IBoosterUsageCondition* condition) {
  // A condition whose booster has no button here is dropped. The button keeps a bare pointer, so
  // the condition must live as long as the button can be pressed.
  if (const Ref<BoosterButton> button = GetButton(condition->GetBooster())) {
    button->SetBoosterUsageCondition(condition);
  }
}

Ref<BoosterButton> BoosterButtonsHolder::GetButton(Booster booster) const {
  for (const Ref<BoosterButton>& button : _boosterButtons) {
    if (button->GetBooster() == booster) return button;
  }
  return nullptr;
}

void BoosterButtonsHolder::EnablePanel() { _panel->Activate(); }
void BoosterButtonsHolder::DisablePanel() { _panel->Deactivate(); }

void BoosterButtonsHolder::DisableAllInteraction() {
  for (const Ref<BoosterButton>& button : _boosterButtons) {
    if (button->Button()) button->Button()->SetInteractive(false);
  }
}

// When each may be used

bool BoosterCondition::IsCanBeUsed() const {
  // The flag comes from outside and is read at each call, so a change by a handler counts at the
  // next press.
  return _flag.IsCanBeUsed && BoostersInfoService::GetBoostersCount(GetBooster()) > 0;
}

bool NumberBoosterCondition::IsCanBeUsed() const {
  // The order matters: an ID of -1 means no number is chosen, and the puzzle is not asked about
  // it.
  return BoosterCondition::IsCanBeUsed() && _currentColor.ID() != -1 && _puzzle->HasUncolouredPart(_currentColor.ID());
}

// What each does

void LampHandler::HandleActivation() {
  if (const std::optional<Vec2> target = _puzzle->GetCurrentNumberTextPosition()) _camera.Zoom(*target);
}

void BucketHandler::HandleActivation() {
  _puzzle->ForceColorCurrentNumber();
  AudioController::PlaySound(AudioMaterials::BUCKET_USAGE);
}

BrushHandler::BrushHandler(BoosterUsageFlag& flag, Ref<BrushPainter> brush, ICameraHandler& camera,
                           IGameCompletionNotifier& gameCompletionNotifier)
    : _flag(flag), _brush(brush), _camera(camera) {
  // The callback holds this, so the handler must live as long as the game can still report its
  // completion.
  gameCompletionNotifier.OnCompleted.Add(_brush, [this] { Game_OnCompleted(); });
}

void BrushHandler::HandleActivation() {
  _flag.IsCanBeUsed = false;
  _camera.SetInputsEnabled(false);
  _camera.ReScale();
  _brush->GetNode()->SetPosition(Vec3(0, 0, 0));
  _brush->GetNode()->Activate();
  // Drops an earlier countdown, which would otherwise end this use too soon.
  _delay.Kill();
  _delay = Tween::After(_brush, DURATION, [this] { Complete(); });
}

void BrushHandler::Complete() {
  _camera.SetInputsEnabled(true);
  _brush->GetNode()->Deactivate();
  _brush->GetNode()->SetPosition(kBrushAway);
  _flag.IsCanBeUsed = true;
}

void BrushHandler::Game_OnCompleted() {
  // Without the kill, Complete() would still run after the game is over and turn camera input and
  // the boosters back on.
  _delay.Kill();
  _brush->GetNode()->Deactivate();
  _brush->GetNode()->SetPosition(kBrushAway);
}

BombHandler::BombHandler(BoosterUsageFlag& flag, Ref<BombPainter> bomb, ICameraHandler& camera,
                         IGameCompletionNotifier& gameCompletionNotifier)
    : _flag(flag), _bomb(bomb), _camera(camera) {
  // The bomb reports its own end, so unlike the brush it needs no timer here. This callback undoes
  // the locks that HandleActivation() sets.
  _bomb->OnCompleted.Add(_bomb, [this] {
    _camera.SetInputsEnabled(true);
    _flag.IsCanBeUsed = true;
  });
  gameCompletionNotifier.OnCompleted.Add(_bomb, [this] { _bomb->GetNode()->Deactivate(); });
}

void BombHandler::HandleActivation() {
  _flag.IsCanBeUsed = false;
  _camera.SetInputsEnabled(false);
  _camera.ReScale();
  _bomb->GetNode()->Activate();
}

BoostersHandlerRedirect::BoostersHandlerRedirect(Ref<BoosterButtonsHolder> holder, Owner owner) {
  holder->OnPressed.Add(owner, [this](Booster booster) { Holder_OnPressed(booster); });
}

void BoostersHandlerRedirect::Holder_OnPressed(Booster booster) {
  for (const std::unique_ptr<IBoosterHandler>& handler : _boosterHandlers) {
    // The first handler for the booster takes the press; with none, the press has no effect.
    if (handler->GetBooster() == booster) return handler->HandleActivation();
  }
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
