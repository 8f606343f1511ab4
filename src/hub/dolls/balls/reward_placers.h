// These put into the club what comes out of a character ball.
#pragma once

#include "hub/dolls/spawning/modified_characters_factory.h"

namespace Location {

// A ready-made doll.
class MastersSetter : public Subscriber {
 public:
  AUTHORED(MastersSetter, Subscriber);

  void Initialize(Ref<ModifiedCharactersFactory> factory) { _modifiedCharactersFactory = factory; }
  void SetDoll(Character characterType, Vec3 position);

 private:
  void OnEnabled() override;

  Ref<ModifiedCharactersFactory> _modifiedCharactersFactory;
};

// A wardrobe piece, as an item that can be handed to a doll.
class OutfitGenerator : public Subscriber {
 public:
  AUTHORED(OutfitGenerator, Subscriber);

  void Initialize(Ref<ILocationPositionsLimitter> limitter) { locationPositionsLimitter = limitter; }

 private:
  void OnEnabled() override;
  void Generate(Ref<Node> contentObject, Ref<Node> holder, Vec3 localScale, Vec3 localPosition);

  Ref<ILocationPositionsLimitter> locationPositionsLimitter;
};

}  // namespace Location
