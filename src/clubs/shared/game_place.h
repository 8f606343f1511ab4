// A place where dolls play a short game by themselves. It is closed until a doll picks up its gear; then its free
// spots light up, and dolls dropped on it are seated. Seating, releasing and stopping are all done here: a game adds
// its routine, and says how its field is tidied.
//
// Its node also carries a GamePlaceTaker.
#pragma once

#include "hub/items/activity_taker.h"
#include "hub/items/game_places.h"
#include "model/actions_types.h"

namespace Location {

class PersonageController;

class GamePlace : public APersonageActivitiesChecker, public IGamePlace {
 public:
  AUTHORED(GamePlace, APersonageActivitiesChecker, players, coll);
  BINDABLE(StartGame, ReloadPlaying);

  using Doll = Ref<PersonageController>;
  using Dolls = std::vector<Doll>;

  // She takes the nearest spot, or else the first free one.
  void SetPlayer(Ref<Node> player) override;
  void StartGame() override = 0;
  int GetPlayersCount() const override { return static_cast<int>(Seated().size()); }
  Ref<Node> GetPlayablePosition(Ref<Node> gamePlayer) const override;
  // These send the dolls off the place.
  void ClearPlayers() override;
  void ClearPlayer(Ref<Node> discartPlayer) override;
  // Stops the game, sends everybody off and closes.
  void ReloadPlaying() override;
  // A doll was taken off it, or left. That ends the game for all.
  virtual void ResetTargetPlayer(Ref<Node>) { ReloadPlaying(); }

  // Lights the free spots and takes drops, or does neither.
  void Activate(bool open);
  bool IsCanPlay() const { return !gameStarted && Seated().size() < players.size(); }
  bool IsPlayerPrepared(Doll doll) const { return bool(GearOf(doll)); }
  int GetPreparedPlayersCount() const { return static_cast<int>(Prepared().size()); }
  // The first of this game's kinds of gear that she holds.
  Ref<Activity> GearOf(Doll doll) const;
  const ActivityKinds& Gear() const { return _gear; }

  std::vector<PlayersPair> players;

 protected:
  explicit GamePlace(ActivityKinds gear) : _gear(std::move(gear)) {}

  void OnFirstFrame() override { Close(); }
  void PersonageTaker_onSetActivity(ActivityType activityType, Ref<Node> player) override;
  void PersonageTaker_onBreakActivity(ActivityType breakType, Ref<Node> player) override;
  // Whether a doll's picking up the gear opens it, and whether her losing it closes it.
  virtual bool IsOpenedBy(Doll doll) const;
  virtual bool IsClosedBy(Doll doll) const { return doll == initiator && !gameStarted && Seated().empty(); }

  // In the order of their spots.
  Dolls Seated() const;
  Dolls Prepared() const;
  // The first seated doll but `lastPlayer`, and only one who holds the gear when asked.
  Doll GetPlayer(Doll lastPlayer, bool needToBePrepared = false) const;
  int IndexOf(Doll doll) const;  // the `index` of her spot

  // Runs the game, unless one is running.
  void Play(Routine game);
  // Starts the bar of each seated doll who wished for this place, and says whether there was one. The first full bar
  // then ends the game.
  bool FillWishIndicators(float seconds, bool breaks_place);
  virtual void OnWishIndicatorCompleted() { FinalActions(); }
  // The usual end: the dolls put down their gear, get their breath back and leave a little later.
  virtual void FinalActions();
  virtual void Rest(Doll doll);
  // Hides game balls and silences sounds, after every end and at the start of the scene.
  virtual void TidyField() {}
  // Undoes all that playing did to a doll who has lost her spot.
  virtual void Release(Doll doll);
  void StopGame();
  void Close();

  // She plays one of the gear's animations, and then loops another or idles.
  static void Swing(Doll doll, ActivityType gear, int swing, int then);
  static void Swing(Doll doll, ActivityType gear, int swing);
  static void Feel(Doll doll, ActionsTypes feeling, int variant = 0);
  static void Rejoice(Doll doll);

  Doll initiator;
  bool gameStarted = false;
  bool isFirstActivation = true;  // nobody has opened it since it last closed

 private:
  const PlayersPair* SlotOf(Ref<Node> player) const;

  std::vector<Ref<Collider>> coll;
  ActivityKinds _gear;
  RoutineHandle playRoutine;
};

// A game for one. It always reports no players.
class SoloGamePlace : public GamePlace {
 public:
  AUTHORED(SoloGamePlace, GamePlace, playerPosition, playerPositionHint);

  int GetPlayersCount() const override { return 0; }

  Ref<Node> playerPosition, playerPositionHint;

 protected:
  using GamePlace::GamePlace;

  void OnCreated() override;
  bool IsOpenedBy(Doll doll) const override { return IsCanPlay() && GamePlace::IsOpenedBy(doll); }
  bool IsClosedBy(Doll) const override { return Seated().empty(); }
  Doll TargetPlayer() const { return GetPlayer({}); }
};

// The place of the GamePlace on its node: it takes dolls while there is a spot for them, with no placement rules.
class GamePlaceTaker : public ActivityTaker {
 public:
  AUTHORED(GamePlaceTaker, ActivityTaker);

  bool IsCanUsed(Ref<Node>) override { return Get<GamePlace>()->IsCanPlay(); }
  void SetActivity(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 protected:
  void PostItemStandedEvent(ActivityType type) { itemStand(type); }
};

}  // namespace Location
