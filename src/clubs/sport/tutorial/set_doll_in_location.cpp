/*
 * Runs the lesson as a list of finger hints whose positions match StepIndex. OnTutorial builds
 * only the first hint, shuts the club down and subscribes the handlers; OnDollCreated adds the
 * other five, because they point at a doll who does not exist before. From then on game events
 * drive it: a handler checks IsAt for its own step, prepares the doll, the ball or the entry, and
 * calls NextStep. SetPanelParent has to run before OnTutorial, which uses the references it fills.
 */
#include "clubs/sport/tutorial/set_doll_in_location.h"

#include "engine/physics/physics.h"
#include "hub/location/cameras/camera_follow.h"
#include "hub/location/entry/entry_point_controller.h"
#include "hub/location/entry/play_button_controller.h"
#include "hub/location/wishes/persons_wishes_controller.h"

using namespace Location;
using namespace Game::Characters_UI::Scripts;
using SportClub::BowlingPlaceController;

REGISTER(SetDollInLocation);

// The corner of the club that the lesson keeps to.
constexpr float kRightmost = -83, kLowest = -3.8f;
constexpr float kPanelDelay = 0.6f, kPlayButtonDelay = 1;
constexpr float kDragHintDelay = 0.2f, kTapHintDelay = 0.1f, kCardSlideSeconds = 1.5f, kSlideSeconds = 1.2f;
constexpr Vec2 kBeforeEntry{-2, 0};
constexpr int kDollCentreChild = 1;

void SetDollInLocation::SetPanelParent(Ref<Node> panel, Ref<LocationController> controller) {
  locationController = controller;
  uIBehaviour = panel->FindBelow<UIBehaviour>();
  _panel = panel->FindBelow<Panel>();
  _dollManager = panel->FindBelow<Game::BottomPanel::LoadDollManager>();
  _cameraFollow = World::Find<Location::CameraFollow>();
  _playGameButton = World::Find<PlayButtonController>()->FindBelow<Button>();
}

void SetDollInLocation::OnTutorial() {
  const auto& cards = _dollManager->Characters();
  // The first active avatar card is taken. Inactive ones are passed over, since the finger could
  // not drag them.
  const auto card = std::ranges::find_if(
      cards, [](Ref<Card> each) { return each->Character() == Character::Avatar && each->GetNode()->IsSelfActive(); });
  // This test must stay ahead of the lines below, which dereference the card.
  if (!IsTutorialActive() || card == cards.end()) return Finish();
  Steps = {
      CreateDragStep((*card)->GetNode(), _dollPosition, kDragHintDelay, kCardSlideSeconds, false, "DollInLocation")};
  SwitchClubOff();
  Listen();
  StartRoutine(Begin(*card));
}

// The bound is the length the list has now: one step until the doll is created, six afterwards.
void SetDollInLocation::Next() {
  if (CurrentStepIndex() < std::ssize(Steps)) NextStep();
}

void SetDollInLocation::StartCamera() { _cameraFollow->Get<CameraMoving>()->Play(); }

// LeadToEntry later turns back on what the last two steps need: the entry point's collider, its
// shadow and the play button.
void SetDollInLocation::SwitchClubOff() {
  uIBehaviour->IsLocked = true;
  _bowllingShadow->Deactivate();
  locationController->Get<LocationUIController>()->ShowUIElements(false);
  _cameraFollow->SetEnabled(false);
  _cameraFollow->Get<CameraMoving>()->SetEnabled(false);
  // Hidden buttons are included, so one that is shown later in the lesson is already off. A button
  // whose node has no scene name is left as it was.
  for (const Ref<Button>& button : World::FindAll<Button>(Inactive::Include)) {
    if (!button->GetNode()->SceneName().empty()) button->SetEnabled(false);
  }
  // The lesson's ball, and whatever lies within the lane, keep their colliders, because the steps
  // need them to be touched.
  for (const Ref<Activity>& item : World::FindAll<Activity>()) {
    if (item != _ball && !item->GetNode()->IsWithin(_lane->GetNode())) item->EnableCollider(false);
  }
  for (const Ref<ActivityTaker>& place : World::FindAll<ActivityTaker>()) {
    if (place->GetNode() == _lane->GetNode()) continue;
    for (const Ref<Collider>& collider : place->GetNode()->GetAll<Collider>()) collider->SetEnabled(false);
  }
}

// Each handler knows its step, and takes no notice at any other.
void SetDollInLocation::Listen() {
  ModifiedCharactersFactory::OnCharacterCreated.Add(this, &SetDollInLocation::OnDollCreated);
  PersonageController::activityTaken.Add(this, &SetDollInLocation::OnItemTaken);
  BowlingPlaceController::InPlace.Add(this, &SetDollInLocation::OnDollAtLane);
  // Stop must leave the step index alone: the OutPlace handler below still tests for kBowl after
  // the game.
  BowlingPlaceController::OnStartGame.Add(this, [this] {
    if (IsAt(kBowl)) Stop();
  });
  // LeadToEntry stays at kBowl while it waits for her to come free, so a second OutPlace in that
  // time restarts the wait and does not add another.
  BowlingPlaceController::OutPlace.Add(this, [this] {
    if (IsAt(kBowl)) RestartRoutine(_waiting, LeadToEntry());
  });
  EntryPointController::onPointEntry.Add(this, [this] {
    if (IsAt(kGoToEntry)) RestartRoutine(_waiting, OfferPlay());
  });
  PlayButtonController::SwichTo.Add(this, &SetDollInLocation::OnSwitch);
}

// Her card's face takes no touches until the camera and the panel have had their time, so she
// cannot be dragged out before Init.
Routine SetDollInLocation::Begin(Ref<Card> card) {
  const Ref<Image> face = card->FindBelow<Image>();
  face->catches = false;
  _cameraFollow->StartMove(_cameraPosition, true, true);
  co_await RealSeconds(kPanelDelay);
  // The strip may have been scrolled away from her card, and must not be while the finger points at it.
  _panel->HoldStill(true);
  if (!_panel->IsHidden()) _panel->ScrollToLastElement();
  _panel->ShowPanel();
  _cameraFollow->ShowPanelInTutorial();
  // The two waits add up to _startDelay: with the default of 1.5 this one lasts 0.9 seconds after
  // the first 0.6. A _startDelay below kPanelDelay would make it negative.
  co_await RealSeconds(_startDelay - kPanelDelay);
  locationController->ChangeXMaxCamera(kRightmost);
  face->catches = true;
  Init();
}

// Moves from kPlaceDoll to kGiveBall. The new steps must be in the list before NextStep, which
// would otherwise find nothing after index 0.
void SetDollInLocation::OnDollCreated(Doll doll) {
  if (!IsAt(kPlaceDoll)) return;
  _personageController = doll;
  _panel->HoldStill(false);
  locationController->ChangeXMaxTutorial(kRightmost);
  locationController->ChangeYMinTutorial(kLowest);
  _panel->HidePanel();
  _cameraFollow->HidePanelInTutorial();

  // She cannot be dragged yet; OnItemTaken allows it once she has the ball.
  HoldDoll(false);
  doll->MovementController()->SetOnPosition(_dollPositionInLocation->Position());
  doll->WishesController()->ShowWishCloud(WishType::BOWLING_BALL);
  _ball->Animation(true);
  AddDollSteps();
  NextStep();
}

// She neither walks off nor thinks of anything else.
void SetDollInLocation::HoldDoll(bool draggable) {
  _personageController->ActivityComponent()->IsCanMove = draggable;
  _personageController->KillAllMovements();
  _personageController->MovementController()->isCanMove = false;
  _personageController->WishesController()->StopRestartWish();
  _personageController->WishesController()->isCanWish = false;
}

// The order of these calls must follow StepIndex from kGiveBall on. The list already holds the
// card step at 0, so the ball goes to 1, the lane to 2, the start button to 3, the entry to 4 and
// the play button to 5. A step added or moved here needs the same change in the enum, or the
// handlers will answer at the wrong time.
void SetDollInLocation::AddDollSteps() {
  const Ref<Node> doll = _personageController->GetNode()->Child(kDollCentreChild);
  const auto drag = [this](Ref<Node> from, Ref<Node> to, std::string name) {
    Steps.push_back(CreateDragStep(from, to, kDragHintDelay, kSlideSeconds, false, std::move(name)));
  };
  const auto tap = [this](Ref<Node> button, std::string name) {
    Steps.push_back(CreateClickStep(button, kTapHintDelay, false, FingerAnimations::Tap, std::move(name)));
  };
  drag(_ball->GetNode(), doll, "GiveBallToDoll");
  drag(doll, _shadowGameInLocation, "SetDollInMiniGameShadow");
  tap(_lane->buttonStartController->GetNode(), "ClickToPlayBowlingMiniGame");
  drag(doll, _entryPoint->GetNode(), "SetInMainBowlingGame");
  tap(_playGameButton->GetNode(), "ClickToPlayBowlingMain");
}

// The event reports any item that any doll takes, hence the check of the type as well as the step.
void SetDollInLocation::OnItemTaken(Ref<Activity> item) {
  if (!IsAt(kGiveBall) || item->activityType != ActivityType::BOWLING_BALL) return;
  _personageController->ActivityComponent()->IsCanMove = true;
  World::Find<PersonsWishesController>()->GenerateWishForCurrentDoll(
      _personageController, EmojiDialogue::WishesTypes::Taker, WishType::PLAY_BOWLING, 0);
  _ball->EnableMovement(false);
  _ball->EnableCollider(false);  // in her hand it would take the touches that are meant for her
  _ball->Animation(false);
  NextStep();
}

// She is fixed at the lane while the finger asks for a tap on the start button. LeadToEntry makes
// her draggable again.
void SetDollInLocation::OnDollAtLane() {
  if (!IsAt(kGoToLane)) return;
  _personageController->ActivityComponent()->IsCanMove = false;
  NextStep();
}

Routine SetDollInLocation::LeadToEntry() {
  // The lane has her until her wish is paid.
  while (_personageController->IsOnTaker()) co_await NextFrame();
  HoldDoll(true);
  // She is put two units to the left of the marker, so that the last stretch is left for the drag:
  // with the marker at x = 10 she stands at x = 8.
  _personageController->MovementController()->SetOnPosition(Vec2(_positionToGetInGame->Position()) + kBeforeEntry);
  _personageController->AnimationController()->SetIdleAnimation(PersonagePosition::STAY);
  _cameraFollow->StartMove(_positionToGetInGame, true, true);
  _entryPoint->Get<Collider>()->SetEnabled(true);
  _bowllingShadow->Activate();
  _outlineEntryPoint->Activate();
  _playGameButton->SetEnabled(true);
  // The hint starts before the wait below, so it is not held up by the rolling ball.
  NextStep();
  // Her ball rolls home to the rack, where it would take the touches meant for her when she stands in front of it.
  while (Tween::AnyOn(_ball->GetNode())) co_await NextFrame();
  _ball->EnableCollider(false);
}

// The step remains kGoToEntry during the delay, so entering again restarts the delay through
// _waiting and the play hint is not offered twice.
Routine SetDollInLocation::OfferPlay() {
  _personageController->ActivityComponent()->IsCanMove = false;
  _outlineEntryPoint->Deactivate();
  Stop();
  co_await RealSeconds(kPlayButtonDelay);
  NextStep();
}

// Switching the play button to another scene does not count, nor does a switch to bowling before
// the last step.
void SetDollInLocation::OnSwitch(Scenes scene) {
  if (IsAt(kPlay) && scene == Scenes::Bowling) NextStep();
}
