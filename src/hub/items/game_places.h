// What the places share at which dolls play a game by themselves. A `player` is always a doll's own node.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "hub/items/activity_taker.h"

namespace Location {

struct IGamePlace {
  virtual ~IGamePlace() = default;

  virtual void SetPlayer(Ref<Node> player) = 0;
  virtual void StartGame() = 0;
  virtual int GetPlayersCount() const = 0;
  virtual Ref<Node> GetPlayablePosition(Ref<Node> gamePlayer) const = 0;
  virtual void ClearPlayers() = 0;
  virtual void ClearPlayer(Ref<Node> discartPlayer) = 0;
  // Stops the game, lets the players go and waits again.
  virtual void ReloadPlaying() = 0;
};

// One player's slot.
struct PlayersPair {
  RECORD(fieldPlayer, playerHint, index);

  Ref<Node> fieldPlayer;  // where she stands
  Ref<Node> playerHint;   // marks it while it is free
  int index = 0;
  Ref<Node> gamePlayer;
};

// These three hear, while enabled, of every doll in the club: what she takes and lets go, where she is set and what she
// leaves, or both.
class APersonageActivitiesChecker : public Subscriber {
 public:
  AUTHORED(APersonageActivitiesChecker, Subscriber);

 protected:
  void OnEnabled() override;
  virtual void PersonageTaker_onSetActivity(ActivityType activityType, Ref<Node> player) = 0;
  virtual void PersonageTaker_onBreakActivity(ActivityType breakType, Ref<Node> player) = 0;
};

class APersonageTakerChecker : public Subscriber {
 public:
  AUTHORED(APersonageTakerChecker, Subscriber);

 protected:
  void OnEnabled() override;
  virtual void PersonageActivity_onSetTaker(TakerType takerType, Ref<Node> player) = 0;
  virtual void PersonageActivity_onBreakTaker(TakerType takerType, Ref<Node> player) = 0;
};

class APersonageActivityTakerChecker : public APersonageActivitiesChecker {
 public:
  AUTHORED(APersonageActivityTakerChecker, APersonageActivitiesChecker);

 protected:
  void OnEnabled() override;
  virtual void PersonageActivity_onSetTaker(TakerType takerType, Ref<Node> player) = 0;
  virtual void PersonageActivity_onBreakTaker(TakerType takerType, Ref<Node> player) = 0;
};

// A game that is one of several authored clips. Afterwards its player goes back to its start clip.
class AItemPlayable : public Component {
 public:
  AUTHORED(AItemPlayable, Component, playableDirector, playableAssets);

  void SetRandomPlayable() { _playable = Random::Pick(playableAssets); }
  void StartPlay();
  void StopPlay();

  virtual void EnableFieldObjects(bool) {}
  virtual void EnablePlayObjects(bool) {}
  virtual void ResetPlayObjects() {}
  virtual void ResetPlayObject(Ref<Node> /*player*/) {}

  Event<> playingStopped, playingReloaded;
  Ref<ClipPlayer> playableDirector;
  std::vector<std::string> playableAssets;

 private:
  Routine Watch();
  void Rewind();

  std::string _playable;
  RoutineHandle _watching;
};

// The base of an item's companion that puts it on its place as the scene starts.
class AStartTakerInializator : public Subscriber {
 public:
  AUTHORED(AStartTakerInializator, Subscriber, activityComponent, targetTakerComponent, isOnTakerFromStart);

  void SetOnTaker();
  const Ref<ActivityTaker>& TargetTaker() const { return targetTakerComponent; }

  Ref<Activity> activityComponent;
  Ref<ActivityTaker> targetTakerComponent;
  bool isOnTakerFromStart = false;
};

// Maps the x of a handle to a value, and back.
class FillIndicator : public Component {
 public:
  AUTHORED(FillIndicator, Component, _minX, _minXNORM, _maxX, _maxXNORM);

  void NormalizeValue(float value);
  void RevertValue() const { onValueRevert(Lerp(_minX, _maxX, Unlerp(_minXNORM, _maxXNORM, normalizedValue))); }

  Event<float> onValueChanged, onValueRevert;
  float normalizedValue = 0;

 private:
  float _minX = 0, _minXNORM = 0, _maxX = 1, _maxXNORM = 1;
};

// The route of a ride, in the world.
class PathData : public DataAsset {
 public:
  AUTHORED(PathData, DataAsset, path);

  std::vector<Vec3> path;
};

struct PathDataLoader {
  static constexpr std::string_view DATA_PATH = "PathDatas/";

  // By the kind of item or place; none when it has no route.
  template <NamedEnum Kind>
  static Asset<PathData> GetPathData(Kind kind) {
    return Catalog::Load<PathData>(fmt::format("{}{}", DATA_PATH, kind));
  }
};

}  // namespace Location
