// The move cards of the dance battle: one sequence, dealt alike to both dancers, and what each move looks like.
#pragma once

#include <memory>

#include "engine/prelude.h"

namespace Game::DanceClub::DanceBattle::Scripts::Core {

// A card asks for one move, or for two different ones at once. Cards are told apart by identity.
struct ActionDanceBattle {
  std::vector<int> IDs;
};
using Card = std::shared_ptr<const ActionDanceBattle>;

struct ActionData {
  int ID = 0;
  Asset<Picture> ActionSprite;     // the move's icon
  Asset<Picture> ActionContainer;  // the frame of its slot on a card
  Color Color;
  std::string AnimationName;
  RECORD(ID, ActionSprite, ActionContainer, Color, AnimationName);
};

class ActionInfoProvider : public Component {
 public:
  AUTHORED(ActionInfoProvider, Component, _data);

  // Every move that can be dealt has its entry; asking for another is a fault of the scene.
  const ActionData& FindActionData(int id) const;
  Asset<Picture> GetActionSprite(int id) const { return FindActionData(id).ActionSprite; }
  Asset<Picture> GetActionContainerSprite(int id) const { return FindActionData(id).ActionContainer; }
  engine::Color GetColor(int id) const { return FindActionData(id).Color; }
  const std::string& GetAnimationName(int id) const { return FindActionData(id).AnimationName; }
  bool Has(int id) const;

 private:
  std::vector<ActionData> _data;
};

class ActionsFactory : public Component {
 public:
  AUTHORED(ActionsFactory, Component, _maxActionID, _doubleActionProbability);

  // The first card asks for one move; a two-move card draws from the moves below the highest.
  Card CreateAction();
  int MaxActionID() const { return _maxActionID; }

 private:
  void CheckAuthoring() override;

  int _maxActionID = 3;
  float _doubleActionProbability = 0.25f;
  int _counter = 0;
};

class ActionsProvider : public Component {
 public:
  AUTHORED(ActionsProvider, Component, _actionsFactory);

  // Card `index` of the match, the same for both dancers.
  Card GetAction(int index);

 private:
  Ref<ActionsFactory> _actionsFactory;
  std::vector<Card> _actionDanceBattles;
};

}  // namespace Game::DanceClub::DanceBattle::Scripts::Core
