// Makes the exercise targets, one at a time, with their effects and the hints that teach them.
#pragma once

#include "gameflow/tutorials/tutorial_base.h"
#include "minigames/sport/gymnastics/targets.h"

namespace Game::SportClub::Gymnastics {

// A place where targets appear, with the nodes at which a drag from here may end. One is picked
// anew for each drag target; click targets do not use them.
class SpawnPoint : public Component {
 public:
  AUTHORED(SpawnPoint, Component, _pointForDrags);

  Ref<Node> GetPointForDrag() const { return Random::Pick(_pointForDrags); }

 private:
  std::vector<Ref<Node>> _pointForDrags;
};

// Plays effects by moving existing systems rather than copying them, so showing the same one again
// cuts its earlier burst short.
class ParticleHandler : public Component {
 public:
  AUTHORED(ParticleHandler, Component, _sucssefulClickParticle, _faillClickParticle, _spawnParticle);

  void ShowSpawn(Vec3 position) { PlayParticle(_spawnParticle, position); }
  void ShowFail(Vec3 position) { PlayParticle(Random::Pick(_faillClickParticle), position); }
  void ShowSucssecful(Vec3 position) { PlayParticle(Random::Pick(_sucssefulClickParticle), position); }

 private:
  static void PlayParticle(Ref<Particles> particle, Vec3 newPosition);

  std::vector<Ref<Particles>> _sucssefulClickParticle, _faillClickParticle;
  Ref<Particles> _spawnParticle;
};

// Three hints with one finger. Each comes back until the player has done its gesture once.
class GymnasticTutorial : public Component {
 public:
  AUTHORED(GymnasticTutorial, Component, _spawnItem, _clickItem, _swipeItem);

  Ref<TutorialBase> Spawn() const { return _spawnItem; }
  Ref<TutorialBase> Click() const { return _clickItem; }
  Ref<TutorialBase> Swipe() const { return _swipeItem; }

  void SetClickItemPosition(Ref<Node> target);
  void SetSwipeItemPosition(Ref<Node> first, Ref<Node> second);

 private:
  void OnCreated() override;

  Ref<TutorialBase> _spawnItem, _clickItem, _swipeItem;
};

// Makes targets between StartCreate and StopCreate, one in play at a time. A failure brings an
// effect and a new target but takes no hearts away.
class CreateMovementItemsHandler : public Component {
 public:
  AUTHORED(CreateMovementItemsHandler, Component, _particleHandler, _clickTemplate, _dragTemplate, _spawnPoints,
           _spawnOffset, _gymnasticsTutorial);

  // Does not cancel a spawn that is still waiting, so call StopCreate before changing to another
  // apparatus.
  void StartCreate(Asset<StepBase> variant);
  void StopCreate();

  Event<Vec3, int /*hearts*/> AddScore;

 private:
  static constexpr std::array _wow{"ex_pleasure_0", "ex_pleasure_2", "ex_pleasure_3", "ex_pleasure_4"};
  static constexpr std::array _fail{"ex_dissatisfied_8", "ex_dissatisfied_9", "ex_dissatisfied_10",
                                    "ex_dissatisfied_11"};

  void Spawn();
  void SpawnSoon();
  Ref<SpawnPoint> GetFreePosition();
  void CreateClickItem(Ref<SpawnPoint> point);
  void CreateDragItems(Ref<SpawnPoint> point);
  // Call it before the target can raise its first event.
  void ActivationAction(Ref<ExerciseTarget> target);
  void SuccessfulClick(Vec3 position, int count);
  void FailClick(Vec3 position);
  void StopTutorial();

  Ref<ParticleHandler> _particleHandler;
  Ref<ClickItem> _clickTemplate;
  Ref<DragItem> _dragTemplate;
  std::vector<Ref<SpawnPoint>> _spawnPoints;
  float _spawnOffset = 0.2f;
  Ref<GymnasticTutorial> _gymnasticsTutorial;
  Asset<StepBase> _currentVariant;
  // Stays set after the target has succeeded or failed, until the next Spawn destroys the node, so
  // a set reference does not mean that a target is in play.
  Ref<ExerciseTarget> _target;
  // Kept so that StopCreate can cancel the wait between targets.
  Tween _nextSpawn;
  // True between StartCreate and StopCreate; Spawn does nothing without it.
  bool OnObjects = false;
  // The point handed out last. It is advanced before use, so the very first target takes the
  // second point of the shuffled list, if there is one.
  size_t _currentDragIndex = 0;
};

}  // namespace Game::SportClub::Gymnastics
