/*
 * Seats dolls at the spots of a small game, runs its routine and sends them off again. Play starts
 * the routine; after that either FinalActions lets the dolls rest and leave later, or
 * ReloadPlaying sends them off at once. Who is seated is read from the spots' gamePlayer. Play
 * raises gameStarted and Close lowers it, while StopGame leaves it alone, so an ending that skips
 * Close would block the next game.
 */
#include "clubs/shared/game_place.h"

#include "engine/physics/collider.h"
#include "hub/location/personage/personage.h"

namespace Location {

REGISTER(GamePlace);
REGISTER(SoloGamePlace);
REGISTER(GamePlaceTaker);

namespace {

constexpr float kSecondsOfRest = 6;
constexpr int kWaysToRejoice = 3;

}  // namespace

void GamePlace::PersonageTaker_onSetActivity(ActivityType activityType, Ref<Node> player) {
  const Doll doll = player->Get<PersonageController>();
  if (!IsListed(_gear, activityType) || !IsOpenedBy(doll)) return;
  initiator = doll;
  isFirstActivation = false;
  Activate(true);
}

void GamePlace::PersonageTaker_onBreakActivity(ActivityType breakType, Ref<Node> player) {
  if (!IsListed(_gear, breakType) || !IsClosedBy(player->Get<PersonageController>())) return;
  initiator = nullptr;
  ReloadPlaying();
}

bool GamePlace::IsOpenedBy(Doll doll) const { return !doll->IsOnTaker(); }

void GamePlace::Activate(bool open) {
  // A taken spot's hint stays dark even when the place opens; closing puts out the hints of all
  // spots.
  for (const PlayersPair& slot : players) slot.playerHint->ActivateIf(open && !slot.gamePlayer);
  for (const Ref<Collider>& collider : coll) collider->SetEnabled(open);
}

void GamePlace::SetPlayer(Ref<Node> player) {
  // There must be at least one spot, as the result is read at once.
  auto slot = std::ranges::min_element(players, {}, [&](const PlayersPair& each) {
    return glm::distance(each.fieldPlayer->Position(), player->Position());
  });
  // The fallback goes by list order, not distance: if the third of three spots is nearest but
  // taken, she gets the first when that is free. With no free spot, or when she is seated already,
  // nothing changes.
  if (slot->gamePlayer) slot = std::ranges::find_if(players, [](const PlayersPair& each) { return !each.gamePlayer; });
  if (slot == players.end() || SlotOf(player)) return;
  slot->gamePlayer = player;
  slot->playerHint->Deactivate();
}

const PlayersPair* GamePlace::SlotOf(Ref<Node> player) const {
  const auto slot = std::ranges::find(players, player, &PlayersPair::gamePlayer);
  // A null player would match the first free spot, whose gamePlayer is null too, so null is ruled
  // out here.
  return player && slot != players.end() ? &*slot : nullptr;
}

Ref<Node> GamePlace::GetPlayablePosition(Ref<Node> gamePlayer) const {
  const PlayersPair* slot = SlotOf(gamePlayer);
  // A doll without a spot is given the first one's position.
  return (slot ? *slot : players.front()).fieldPlayer;
}

// She must be seated: the result of SlotOf is used without a test for null.
int GamePlace::IndexOf(Doll doll) const { return SlotOf(doll->GetNode())->index; }

GamePlace::Dolls GamePlace::Seated() const {
  Dolls dolls;
  for (const PlayersPair& slot : players) {
    if (slot.gamePlayer) dolls.push_back(slot.gamePlayer->Get<PersonageController>());
  }
  return dolls;
}

GamePlace::Dolls GamePlace::Prepared() const {
  Dolls dolls = Seated();
  std::erase_if(dolls, [this](const Doll& doll) { return !IsPlayerPrepared(doll); });
  return dolls;
}

GamePlace::Doll GamePlace::GetPlayer(Doll lastPlayer, bool needToBePrepared) const {
  for (const Doll& other : Seated()) {
    if (other != lastPlayer && (!needToBePrepared || IsPlayerPrepared(other))) return other;
  }
  return {};
}

Ref<Activity> GamePlace::GearOf(Doll doll) const {
  for (const ActivityType kind : _gear) {
    if (const Ref<Activity> item = doll->TakerComponent()->TryToFindActivity(kind)) return item;
  }
  return {};
}

void GamePlace::Play(Routine game) {
  // The flag goes up before anything else, so a second call during a game drops its routine and
  // leaves the running one untouched.
  if (std::exchange(gameStarted, true)) return;
  // FinalActions leaves the dolls in their spots with a delayed leaving pending. If a new game
  // starts within that rest, the old delay must not take them away in the middle of it.
  for (const Doll& doll : Seated()) doll->StopDelayBreakTakerCoroutine();
  RestartRoutine(playRoutine, std::move(game));
}

bool GamePlace::FillWishIndicators(float seconds, bool breaks_place) {
  bool wished = false;
  for (const Doll& doll : Seated()) {
    if (!doll->WishesController()->IsItWishedActivity(Get<ActivityTaker>()->wishType)) continue;
    doll->StartFillCompleteIndicator(seconds, ActivitiesTypes::Taker, breaks_place);
    // The handler takes itself off first, so that one filling counts once. StopGame and
    // ClearPlayer also remove it, which keeps a later full bar from ending a game she is no longer
    // part of.
    doll->wishedIndicatorCompleted.Add(this, [this, doll] {
      doll->wishedIndicatorCompleted.Remove(this);
      if (gameStarted) OnWishIndicatorCompleted();
    });
    wished = true;
  }
  return wished;
}

void GamePlace::StopGame() {
  playRoutine.Stop();
  for (const Doll& doll : Seated()) doll->wishedIndicatorCompleted.Remove(this);
}

void GamePlace::Close() {
  gameStarted = false;
  isFirstActivation = true;
  Activate(false);
  TidyField();
}

void GamePlace::FinalActions() {
  // Stopped first, so that neither the routine nor another doll's full bar interferes while the
  // dolls are being put to rest. The spots are not freed here; that happens when a doll leaves.
  StopGame();
  for (const Doll& doll : Seated()) {
    doll->PropsController()->RemoveProps();
    doll->BreakAllActivitiesWithoutTyped();
    doll->EnableMainCollider(true);
    doll->DelayBreakCurrentTaker(kSecondsOfRest, ActivityType::NONE);
    Rest(doll);
  }
  Close();
}

void GamePlace::Rest(Doll doll) { Feel(doll, ActionsTypes::TIRED); }

void GamePlace::ReloadPlaying() {
  // StopGame finds its dolls through the spots, so it has to come before ClearPlayers empties
  // them.
  StopGame();
  ClearPlayers();
  Close();
}

void GamePlace::ClearPlayers() {
  // Seated returns a copy, so spots may be freed during the walk. If a doll's leaving has already
  // cleared the others through a nested reload, ClearPlayer finds no spot for them and returns.
  for (const Doll& doll : Seated()) ClearPlayer(doll->GetNode());
}

void GamePlace::ClearPlayer(Ref<Node> discartPlayer) {
  // The spot is freed first: her leaving comes back here by way of the place and of her gear.
  const auto slot = std::ranges::find(players, discartPlayer, &PlayersPair::gamePlayer);
  if (!discartPlayer || slot == players.end()) return;
  slot->gamePlayer = nullptr;
  const Doll doll = discartPlayer->Get<PersonageController>();
  doll->wishedIndicatorCompleted.Remove(this);
  Release(doll);
}

void GamePlace::Release(Doll doll) {
  doll->StopFillCompleteIndicator();
  doll->PropsController()->RemoveProps();
  doll->BreakCurrentTaker();
  doll->ResetTaker();
  doll->BreakAllActivitiesWithoutTyped();
  doll->EnableMainCollider(true);
}

void GamePlace::Swing(Doll doll, ActivityType gear, int swing, int then) {
  doll->AnimationController()->PropsTransitionFromToAnimation(gear, swing, then, PersonagePosition::STAY);
}

void GamePlace::Swing(Doll doll, ActivityType gear, int swing) {
  doll->AnimationController()->PropsTransitionToIdleAnimation(gear, swing, PersonagePosition::STAY);
}

void GamePlace::Feel(Doll doll, ActionsTypes feeling, int variant) {
  doll->AnimationController()->PropsTransitionToIdleAnimation(feeling, variant, PersonagePosition::STAY);
}

void GamePlace::Rejoice(Doll doll) { Feel(doll, ActionsTypes::HAPPY, Random::Int(0, kWaysToRejoice)); }

void SoloGamePlace::OnCreated() {
  GamePlace::OnCreated();
  // Cuts or extends the list to one spot, built from the two authored nodes, so that the base's
  // seating works unchanged for a single doll.
  players.resize(1);
  players[0].fieldPlayer = playerPosition;
  players[0].playerHint = playerPositionHint;
}

void GamePlaceTaker::SetActivity(Ref<Activity> target) {
  Accept(target);
  PostItemStandedEvent(target->activityType);
}

void GamePlaceTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  // Only a doll's leaving resets the game; an item of another kind coming off the place does not.
  if (target && target->activityType == ActivityType::PERSONAGE) Get<GamePlace>()->ResetTargetPlayer(target->GetNode());
}

}  // namespace Location
