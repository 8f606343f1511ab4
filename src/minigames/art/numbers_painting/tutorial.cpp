/*
 * Leads the child through the first picture as a chain of steps, one at a time. The sequence
 * subscribes to a step, calls Handle, and on completion unsubscribes and moves on; past the last
 * step it stores that the tutorial is done. Some steps complete within Handle, while others wait
 * for a chosen colour, a finished number or a tap on a booster, with a finger showing where to
 * tap. A waiting step drops its own subscriptions before it completes, so that later actions do
 * not complete it again.
 */
#include "minigames/art/numbers_painting/tutorial.h"

#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gameflow/finger/finger.h"
#include "gameflow/finger/gestures.h"
#include "gameflow/flights/seen_places.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "minigames/art/numbers_painting/boosters.h"
#include "minigames/art/numbers_painting/camera_touch_zoom.h"
#include "minigames/art/numbers_painting/color_buttons.h"
#include "minigames/art/numbers_painting/painters.h"
#include "minigames/art/numbers_painting/puzzle.h"

namespace Game::DrawClub::NumbersPainting::Scripts {

REGISTER(TutorialStep);
REGISTER(InitializeSettings);
REGISTER(FingerStep);
REGISTER(WaitForSelectColor);
REGISTER(ColorCurrentNumber);
REGISTER(TapOnBooster);
REGISTER(EnableDisablePainter);
REGISTER(NumbersPaintingTutorial);

// The key's presence is what counts; its value is not read.
bool TutorialInfo::IsCompleted() { return Settings::Has(TUTORIAL_KEY); }

void TutorialInfo::SetCompleted() {
  Settings::SetInt(TUTORIAL_KEY, 1);
  Settings::Flush();
}

void InitializeSettings::Construct(Ref<CameraTouchZoom> cameraTouchZoom, Ref<BoosterButtonsHolder> boosterButtonsHolder,
                                   Ref<ScrollView> colorButtonsScrollRect, Ref<ColorButtonsHandler> colorButtonsHandler,
                                   Ref<ScaleButton> scaleButton) {
  _cameraTouchZoom = cameraTouchZoom;
  _boosterButtonsHolder = boosterButtonsHolder;
  _colorButtonsScrollRect = colorButtonsScrollRect;
  _colorButtonsHandler = colorButtonsHandler;
  _scaleButton = scaleButton;
}

void InitializeSettings::Handle() {
  // Shuts everything that could lead away from the lesson. Later steps open just what they need:
  // WaitForSelectColor the first colour button, TapOnBooster the panel and one booster.
  _cameraTouchZoom->SetInputsEnabled(false);
  _boosterButtonsHolder->DisablePanel();
  _boosterButtonsHolder->DisableAllInteraction();
  if (_colorButtonsScrollRect) _colorButtonsScrollRect->SetEnabled(false);
  _colorButtonsHandler->DisableInteractionForAllButtons();
  if (_scaleButton) _scaleButton->GetNode()->Deactivate();
  Complete();
}

namespace {

// The interface lays itself out at the end of the frame: a place read before that may be stale.
void LayOut(const Ref<Node>& node) {
  // Goes from the node up to the root, so each layout is rebuilt after those nearer to the node.
  for (Ref<Node> at = node; at; at = at->Parent()) {
    if (const Ref<Layout> layout = at->Get<Layout>()) layout->Rebuild();
  }
}

}  // namespace

void FingerStep::TapAt(QEL_Tutorials::Place place, bool onInterface, float turn) {
  // Taking the new finger releases the one held before, so a step shows one at a time.
  _fingerTutorial =
      MakeOwned<QEL_Tutorials::FingerTutorial>(QEL_Tutorials::Tap(place).SetLoops(kForever, Loop::Restart));
  _fingerTutorial->Play();
  const Ref<QEL_Tutorials::Finger> finger = _fingerTutorial->GetFinger();
  finger->SetScale(Vec3(_fingerScale, _fingerScale, 1));
  // A target in the interface needs the finger above the canvas; one on the picture keeps its
  // usual layer.
  if (onInterface) {
    finger->SetSortingLayer(SortingLayer::OverCanvas);
    finger->SetSortingOrder(1);
  }
  if (turn != 0) finger->GetNode()->SetRotation(Vec3(0, 0, turn));
}

void FingerStep::StopFinger() { _fingerTutorial.reset(); }

void WaitForSelectColor::Handle() {
  VoicePlayer::PlayVoiceAsSolo("zumclub_59");
  _colorButtonsHandler->EnableInteractionForFirstButton();
  // Without an active button there is no finger, but the step still waits for a number to be
  // chosen.
  if (const Ref<Node> button = _colorButtonsHandler->GetFirstActiveButtonTransform()) {
    LayOut(button);
    TapAt(button, true, 180);
  }
  _colorNumberChangerNotifier->OnNumberChanged.Add(this, [this] {
    // Unsubscribes and removes the finger first, because completing lets the sequence start the
    // next step.
    _colorNumberChangerNotifier->OnNumberChanged.Remove(this);
    StopFinger();
    Complete();
  });
}

void ColorCurrentNumber::Handle() {
  // The exchange gives the old value and sets the flag, so the voice is heard the first time this
  // step is handled and not if it is handled again.
  if (!std::exchange(_voiceWasPlayed, true)) VoicePlayer::PlayVoiceAsSolo("zumclub_60");
  PointAtNextRegion();
  // Each coloured part moves the finger on to the next uncoloured region of the chosen number,
  // until the whole number is done.
  _colorizeNotifier->OnPartColored.Add(this, [this] { PointAtNextRegion(); });
  _colorizeNotifier->OnNumberColored.Add(this, [this] {
    _colorizeNotifier->OnPartColored.Remove(this);
    _colorizeNotifier->OnNumberColored.Remove(this);
    VoicePlayer::PlayVoiceIfSoundsNotPlaying("zumclub_20");
    StopFinger();
    Complete();
  });
}

void ColorCurrentNumber::PointAtNextRegion() {
  StopFinger();
  // When no region of the number is left there is no position, and the finger stays away.
  if (const std::optional<Vec2> label = _puzzle->GetCurrentNumberTextPosition()) TapAt(*label, false, 0);
}

void TapOnBooster::Handle() {
  VoicePlayer::PlayVoiceAsSolo("zumclub_61");
  _boosterButtonsHolder->EnablePanel();
  _boosterButton = _boosterButtonsHolder->GetButton(Booster::Lamp);
  const Ref<Button> button = _boosterButton->Button();
  // The first step switched off all booster interaction, so this one button has to be opened again
  // or the tap would never come.
  button->SetInteractive(true);
  LayOut(_boosterButton->GetNode());
  TapAt(_boosterButton->GetNode(), true, 0);
  // Any click, whether a lamp is left to use or not: else, with none left, the lesson could never end.
  button->clicked.Add(this, [this, button] {
    button->clicked.Remove(this);
    _boosterButtonsHolder->DisablePanel();
    StopFinger();
    Complete();
  });
}

void EnableDisablePainter::Handle() {
  if (_tapPainter) _tapPainter->SetEnabled(_active);
  // Completes even without a painter, or the chain would stop here.
  Complete();
}

void NumbersPaintingTutorial::Begin() {
  _index = 0;
  HandleCurrent();
}

void NumbersPaintingTutorial::HandleCurrent() {
  // An empty list of steps gets here at once and counts as a finished tutorial.
  if (_index >= std::ssize(_tutorialSteps)) return TutorialInfo::SetCompleted();
  const Ref<TutorialStep>& step = _tutorialSteps[size_t(_index)];
  // Subscribed before Handle, since a step such as EnableDisablePainter completes inside it;
  // subscribing afterwards would miss that and stall the tutorial.
  step->OnCompleted.Add(this, &NumbersPaintingTutorial::Step_OnCompleted);
  step->Handle();
}

void NumbersPaintingTutorial::Step_OnCompleted() {
  // The index still names the finished step here, so it has to be unsubscribed before the index
  // moves on. Otherwise a step that appears twice in the list would be subscribed twice.
  _tutorialSteps[size_t(_index)]->OnCompleted.Remove(this, &NumbersPaintingTutorial::Step_OnCompleted);
  ++_index;
  HandleCurrent();
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
