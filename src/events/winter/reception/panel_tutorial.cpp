/*
 * Runs a lesson as a chain of steps, in which a finger points at something and the player's tap
 * moves the chain on. NextStep hands a step to a single routine, which waits out a delay and
 * whatever covers the club before it runs the step. The taps come back as events, whose handlers
 * report the step done and mostly queue the next one. Meanwhile the frame update starts the lesson
 * when it is due and hides the finger under a cover. The key stored at the end keeps a finished
 * lesson from starting again.
 */
#include "events/winter/reception/panel_tutorial.h"

#include "engine/platform/settings.h"
#include "events/winter/progress/analytics.h"
#include "events/winter/reception/bookmarks.h"
#include "events/winter/reception/daily_reward.h"
#include "events/winter/reception/decor_gift.h"
#include "events/winter/reception/reception.h"
#include "events/winter/reception/tree_decor.h"
#include "gameflow/finger/finger.h"
#include "gameflow/flights/seen_places.h"
#include "hub/location/touch_checker.h"

namespace Game::WinterEventReception {

using Infrastructure::Services::WinterEventAnalytics;
using Infrastructure::Services::WinterEventTutorialStep;
using WinterReception::Bookmark;

REGISTER(WinterEventPanelTutorial);

void WinterEventPanelTutorial::OnEnabled() {
  // A finished lesson leaves here, before the close button is hidden and the tabs and game buttons
  // are turned off.
  if (Settings::Has(WinterPanelTutorialKey)) {
    SetEnabled(false);
    return;
  }
  _isCanStartTutorial = true;
  // The panel's back key works only while this button is active, so hiding it holds back that way
  // out as well.
  if (const Ref<Button> close = winterEventManager->EventPanel()->CloseButton()) close->GetNode()->Deactivate();
  winterEventManager->OpenButton()->OnOpenButtonClick.Add(this, &WinterEventPanelTutorial::PanelIsOpened);
  draggableDecorManager->OnPlacedCorrectly.Add(this,
                                               &WinterEventPanelTutorial::DraggableDecorManagerOnOnPlacedCorrectly);
  for (const Ref<WinderDecorBooster>& booster : decorBoosterButtons)
    booster->OnButtonClick.Add(this, &WinterEventPanelTutorial::CompleteTapDecorBooster);
  for (const Ref<Bookmark>& bookmark : bookmarks) bookmark->SetIsActive(false);
  for (const Ref<Button>& button : minigamesButtons) button->SetInteractive(false);
}

void WinterEventPanelTutorial::OnDisabled() { Unlisten(); }

void WinterEventPanelTutorial::Unlisten() {
  if (winterEventManager) winterEventManager->OpenButton()->OnOpenButtonClick.Remove(this);
  if (draggableDecorManager) draggableDecorManager->OnPlacedCorrectly.Remove(this);
  for (const Ref<WinderDecorBooster>& booster : decorBoosterButtons)
    if (booster) booster->OnButtonClick.Remove(this);
}

void WinterEventPanelTutorial::OnFrame() {
  // Asked on each frame, as the club's own lesson may store its key while this component is
  // already enabled.
  if (_isCanStartTutorial && !_tutorialIsStarted && Settings::Has(locationTutorialPrefsKey) &&
      !Settings::Has(WinterPanelTutorialKey))
    StartTutorial();
  KeepFingerOffCovers();
  if (_showsTree) winterEventManager->KeepTreeClear(true);
}

// A calendar or a gift ball that comes up over a step already shown hides its finger, which comes back when it has
// gone: a tap on the finger would only land on what covers it.
void WinterEventPanelTutorial::KeepFingerOffCovers() {
  // No place is kept between steps, so a finger that HideFinger put away is not brought back here.
  if (!finger || !_pointedAt) return;
  const bool covered = IsCovered(), shown = finger->IsShown();
  // Only the finger itself is hidden. HideFinger would also forget _pointedAt, and the finger
  // could not return to its place.
  if (covered && shown) finger->Hide();
  if (!covered && !shown) PointAt(*_pointedAt);
}

bool WinterEventPanelTutorial::GetResult() {
  // Only a stored 0 or 1 is a draw made before: anything else there counts as none.
  if (const int drawn = Settings::GetInt(FiftyFiftyResultKey, -1); drawn == 0 || drawn == 1) return drawn == 1;
  // A draw of 0.7 stores 1 and forces the lesson; 0.3, or exactly 0.5, stores 0 and leaves it
  // free.
  const bool forced = Random::Float(0, 1) > 0.5f;
  Log::Info("Winter tutorial forced: {}", forced);
  Settings::SetInt(FiftyFiftyResultKey, forced ? 1 : 0);
  Settings::Flush();
  return forced;
}

void WinterEventPanelTutorial::StartTutorial() {
  WinterEventAnalytics::SendTutorialMessage("StartWinterEventTutorial");
  _tutorialIsStarted = true;
  if (!GetResult()) {
    // An unfinished lesson starts anew on a later visit. The stored 1 keeps this message to one
    // sending, while the start message above goes out each time.
    if (Settings::GetInt(SentNoForcedKey) != 1) {
      WinterEventAnalytics::SendTutorialMessage("No Forced winter Tutor");
      Settings::SetInt(SentNoForcedKey, 1);
    }
    NextStep(&WinterEventPanelTutorial::TapToTree, 2, 0);
  } else {
    if (Settings::GetInt(SentForcedKey) != 1) {
      WinterEventAnalytics::SendTutorialMessage("Forced winter Tutor");
      Settings::SetInt(SentForcedKey, 1);
    }
    NextStep(&WinterEventPanelTutorial::BlockAllAndShowTree, 2, 0);
    // NextStep leaves _nextTutorStep alone, so this can be set after it. The routine first waits 2
    // s, runs BlockAllAndShowTree, and a frame later InvokeNextStep calls TapToTree.
    _nextTutorStep = &WinterEventPanelTutorial::TapToTree;
  }
}

void WinterEventPanelTutorial::NextStep(StepDelegate step, float delayBefore, float delayAfter) {
  _tutorStep = step;
  // A step that comes while another waits takes its place, so no step runs twice.
  RestartRoutine(_stepRoutine, RunStep(delayBefore, delayAfter));
}

Routine WinterEventPanelTutorial::RunStep(float delayBefore, float delayAfter) {
  co_await Seconds(delayBefore);
  // A finger over them would show what they hide, and a tap there would only land on them.
  co_await Until([this] { return !IsCovered(); });
  if (_tutorStep) (this->*_tutorStep)();
  co_await Seconds(delayAfter);
  // Even with no delay the step gets a frame to itself before the one queued behind it.
  if (delayAfter <= 0) co_await NextFrame();
  InvokeNextStep();
}

void WinterEventPanelTutorial::InvokeNextStep() {
  // The member is emptied before the call, so a follow-up queued by the called step is not wiped
  // out, and the same step does not run again.
  if (const StepDelegate next = std::exchange(_nextTutorStep, nullptr)) (this->*next)();
}

bool WinterEventPanelTutorial::IsCovered() const { return (calendar && calendar->IsUp()) || (gift && gift->IsShown()); }

void WinterEventPanelTutorial::PointAt(Vec3 world) {
  if (!finger) return;
  _pointedAt = world;
  finger->GetNode()->SetPosition(world);
  finger->Show();
  finger->SetAnimation(FingerAnimations::Tap, FingerAnimations::None, true);
}

void WinterEventPanelTutorial::HideFinger() {
  // Forgotten first: with a place still kept, the next frame would show the finger again.
  _pointedAt.reset();
  if (std::exchange(_showsTree, false)) winterEventManager->KeepTreeClear(false);
  if (!finger) return;
  finger->Hide();
  finger->Aim({});
}

void WinterEventPanelTutorial::BlockAllAndShowTree() {
  // The club's touches stay off from here until TapToGame turns them on again.
  if (touchChecker) touchChecker->Activate(false);
  winterEventManager->MoveCameraToTree();
}

void WinterEventPanelTutorial::TapToTree() {
  // From now on OnFrame keeps the tree clear, until HideFinger lets go of it.
  _showsTree = true;
  if (finger) finger->Aim({tapTreePoint});
  PointAt(tapTreePoint->Position());
}

void WinterEventPanelTutorial::PanelIsOpened() {
  // Only the first opening counts as Step_1. It may come before the finger does, and the NextStep
  // below then replaces the step that is still waiting.
  winterEventManager->OpenButton()->OnOpenButtonClick.Remove(this);
  // The forced way's finger on the tree is no longer wanted once the tree is open.
  if (_nextTutorStep == &WinterEventPanelTutorial::TapToTree) _nextTutorStep = nullptr;
  HideFinger();
  WinterEventAnalytics::SendTutorialStepComplete(WinterEventTutorialStep::Step_1);
  NextStep(&WinterEventPanelTutorial::TapToDecorCategory, 0.6f, 0);
}

void WinterEventPanelTutorial::TapToDecorCategory() {
  // The list must not be empty, here and in TapToGamesCategory. The finger points 0.3 below the
  // tab: for a tab at y 2 it stands at 1.7.
  const Ref<Bookmark>& tab = bookmarks.back();
  tab->SetIsActive(true);
  PointAt(WorldPlaceOf(tab->GetNode()) - Vec3(0, kFingerBelowTab, 0));
  tab->OnButtonClick.Add(this, [this](Ref<Bookmark>) { CompleteTapToDecorCategory(); });
}

void WinterEventPanelTutorial::CompleteTapToDecorCategory() {
  bookmarks.back()->OnButtonClick.Remove(this);
  WinterEventAnalytics::SendTutorialStepComplete(WinterEventTutorialStep::Step_2);
  // No step is queued after this one. The lesson goes on when a decoration is placed or a booster
  // is tapped, whichever the player does first.
  OnOnButtonClick();
}

void WinterEventPanelTutorial::OnOnButtonClick() {
  HideFinger();
  for (const Ref<Bookmark>& bookmark : bookmarks) bookmark->SetIsActive(false);
}

void WinterEventPanelTutorial::DraggableDecorManagerOnOnPlacedCorrectly() {
  draggableDecorManager->OnPlacedCorrectly.Remove(this);
  WinterEventAnalytics::SendTutorialStepComplete(WinterEventTutorialStep::Step_3);
  // A booster tapped before anything hung has taken the lesson past the boosters already, and no longer listens to
  // them: the finger stays where the lesson stands.
  if (!_hasTappedBooster) NextStep(&WinterEventPanelTutorial::TapToDecorBooster, 0.6f, 0);
}

void WinterEventPanelTutorial::TapToDecorBooster() {
  // The first booster whose node is active gets the finger: with the first one off and the second
  // and third on, it is the second. If none is active the front one is taken, so the list must
  // hold at least one.
  const auto shown = std::ranges::find_if(decorBoosterButtons, [](const Ref<WinderDecorBooster>& booster) {
    return booster && booster->GetNode()->IsActive();
  });
  const Ref<WinderDecorBooster> booster = shown != decorBoosterButtons.end() ? *shown : decorBoosterButtons.front();
  PointAt(WorldPlaceOf(booster->GetNode()));
}

void WinterEventPanelTutorial::CompleteTapDecorBooster() {
  HideFinger();  // what the booster gives comes up over where it was
  _hasTappedBooster = true;
  // All boosters are let go together, so a tap on another one does not report Step_4 twice or
  // restart the games step.
  for (const Ref<WinderDecorBooster>& booster : decorBoosterButtons) booster->OnButtonClick.Remove(this);
  WinterEventAnalytics::SendTutorialStepComplete(WinterEventTutorialStep::Step_4);
  NextStep(&WinterEventPanelTutorial::TapToGamesCategory, 0.6f, 0);
}

void WinterEventPanelTutorial::TapToGamesCategory() {
  const Ref<Bookmark>& tab = bookmarks.front();
  tab->SetIsActive(true);
  PointAt(WorldPlaceOf(tab->GetNode()) - Vec3(0, kFingerBelowTab, 0));
  for (const Ref<Button>& button : minigamesButtons) button->SetInteractive(true);
  tab->OnButtonClick.Add(this, [this](Ref<Bookmark>) { CompleteTapToGamesCategory(); });
}

void WinterEventPanelTutorial::CompleteTapToGamesCategory() {
  bookmarks.front()->OnButtonClick.Remove(this);
  WinterEventAnalytics::SendTutorialStepComplete(WinterEventTutorialStep::Step_5);
  OnOnButtonClick();
  // Called directly, with no delay and no wait for a cover; if one is up, KeepFingerOffCovers
  // hides the finger on the next frame.
  TapToGame();
}

void WinterEventPanelTutorial::TapToGame() {
  if (!minigamesButtons.empty()) PointAt(WorldPlaceOf(Random::Pick(minigamesButtons)->GetNode()));
  // The lesson counts as done once the finger points at a game, not when the game is opened. With
  // no game buttons it ends all the same, only without a finger.
  Settings::SetInt(WinterPanelTutorialKey, 1);
  WinterEventAnalytics::SendTutorialMessage("EndWinterEventTutorial");
  if (touchChecker) touchChecker->Activate(true);
}

}  // namespace Game::WinterEventReception
