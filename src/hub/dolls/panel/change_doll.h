// The doll selector: two arrows that step through the dolls in the club and send the camera to each, her head, and
// her number.
#pragma once

#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/dolls/spawning/modified_characters_factory.h"

namespace Location {

class ChangeAvatarVisualComponent : public Component {
 public:
  AUTHORED(ChangeAvatarVisualComponent, Component, _skeletonGraphicInitializer, _skinSetter);

  void SetParams(Character type, CharacterSkin skin);
  void DefaultVisual() { SetParams(Character::Avatar, {0, "", {}}); }

 private:
  Ref<SkeletonGraphicInitializer> _skeletonGraphicInitializer;
  Ref<SkinVariantSetter> _skinSetter;
};

class ChangeDoll : public Component {
 public:
  AUTHORED(ChangeDoll, Component, left, right, visualText, avatarVisual);
  BINDABLE(Focus, ChangeText);

  void Initialize(Ref<ModifiedCharactersFactory> factory) { _modifiedCharactersFactory = factory; }
  // Selects the last doll.
  void StartVisualization() { ChangeVisual(); }
  void UpdateCharactersIcons(Ref<PersonageController> /*doll*/) { ChangeVisual(); }
  void LeftButton() { Step(-1); }
  void RightButton() { Step(1); }
  void Focus() { Step(0); }
  void ChangeText(std::string text) { visualText->text = std::move(text); }

  int Index() const { return index; }
  Ref<Node> TargetDoll() const { return targetDoll; }

  static Event<Ref<PersonageController>>& dollChanged;

 private:
  void OnCreated() override;
  void OnFirstFrame() override { StartVisualization(); }
  void GetActiveDolls();
  void ChangeVisual();  // the dolls afresh, the last of them selected
  void Step(int step);
  void ClickLogic();

  Ref<Button> left, right;
  Ref<Label> visualText;
  Ref<ChangeAvatarVisualComponent> avatarVisual;
  std::vector<Ref<PersonageController>> activeDollsInReception;
  int index = 0;
  Ref<Node> targetDoll;
  Ref<ModifiedCharactersFactory> _modifiedCharactersFactory;
};

}  // namespace Location
