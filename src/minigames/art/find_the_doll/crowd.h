// The crowd in the park: dolls made from one template, each dressed at random from the choices of a data asset and
// given a hair of her own by her place in the spawn order, and the taps that reach them.
#pragma once

#include <memory>

#include "characters/skins/skin_setter.h"
#include "engine/prelude.h"
#include "minigames/art/find_the_doll/doll_moving.h"
#include "model/character_skin.h"

namespace engine {
class BoxCollider;
class Camera;
class Skeleton;
}  // namespace engine

class SkeletonAnimationInitializer;
class Standing;

namespace ArtClub::FindTheDoll {

struct SlotItem {
  RECORD(NeedSlot, Slot, Skins);

  bool NeedSlot = true;  // dressed at all; otherwise "null"
  ::Slot Slot{};
  std::vector<std::string> Skins;
};

// What a doll of the crowd may wear, slot by slot. Hair goes by the doll's id; head and body go as a pair.
class DollSkinData : public DataAsset {
 public:
  AUTHORED(DollSkinData, DataAsset, slotItems);

  CharacterSkin GetCharacterSkin(int id) const;

  std::vector<SlotItem> slotItems;

 private:
  const SlotItem& ItemOf(Slot slot) const;  // the first with that slot
};

class DollSkinSetter : public Component {
 public:
  AUTHORED(DollSkinSetter, Component, _skeletonAnimationInitializer, _skeleton, _standingPose, _standing);

  void EquipNewSkin(CharacterSkin skin);
  void SetSettings(CharacterSkin skin) { EquipNewSkin(std::move(skin)); }
  int ID() const { return _id; }
  // The outfit as she wears it, in her pose.
  const CharacterSkin& Worn() const { return _worn; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  Ref<Skeleton> _skeleton;
  StandingPose _standingPose = StandingPose::ThreeQuarters;
  Ref<::Standing> _standing;

  std::unique_ptr<ISkinSetter> _skinSetter;
  CharacterSkin _worn;
  int _id = -1;
};

// Where random dolls may stand.
class GameBorders : public Component {
 public:
  AUTHORED(GameBorders, Component, _xMax, _xMin, _yMax, _yMin);

  static Ref<GameBorders> Instance() { return _instance; }
  Vec3 GetRandomPosition() const;
  void ChangeXMax(float x) { _xMax = x; }
  void ResetBordersSetting();

 private:
  void OnCreated() override;
  void OnFirstFrame() override { _remembered = {_xMax, _xMin, _yMax, _yMin}; }

  static inline Ref<GameBorders> _instance;
  float _xMax = 10, _xMin = -10, _yMax = -2, _yMin = -4;
  std::array<float, 4> _remembered{};
};

class DollClickHandler : public Component {
 public:
  AUTHORED(DollClickHandler, Component, _dollAnimation, _skinSetter, _dollCollider);

  // Every tapped doll, wanted or not.
  static inline Event<Ref<DollClickHandler>> Selected;

  void Clicked();
  // Found: she is not wanted any more, and shows it.
  void Select();
  void Init() { _isActive = true; }
  int ID() const;
  bool IsActive() const { return _isActive; }

 private:
  void OnCreated() override;

  Ref<DollAnimation> _dollAnimation;
  Ref<DollSkinSetter> _skinSetter;
  Ref<BoxCollider> _dollCollider;
  bool _isActive = false;
};

// Takes every lift of the finger as a tap on the doll under it.
class DollColliderHandler : public Component {
 public:
  AUTHORED(DollColliderHandler, Component);

  void SetDolls(const std::vector<Ref<DollController>>& dolls);
  // Arms the dolls whose heads the panel shows.
  void Init(const std::vector<CharacterSkin>& skins);

 private:
  void OnCreated() override;
  void OnFrame() override;

  std::vector<Ref<DollClickHandler>> _dollClickHandlers;
  Ref<Camera> _camera;
};

// Spawns the crowd, randomly inside the borders or at the tutorial's places, and hands each head to the panel.
class DollSkinSetterInspector : public Component {
 public:
  AUTHORED(DollSkinSetterInspector, Component, AfterEquip, _dollSkinData, _doll, _parent, _countSpawnDolls,
           _clickHandler, _slotsForHead, _position, stayPoints);

  Event<CharacterSkin> AfterEquip;  // for each doll, with her head

  Ref<Node> CreateRandomDolls(int dollsCount);
  Ref<Node> Init() { return CreateRandomDolls(_countSpawnDolls); }
  Ref<Node> TutorialInit();
  void RemoveDolls();
  CharacterSkin HeadSkin(const CharacterSkin& skin) const;
  int DollsCount() const { return _countSpawnDolls; }
  const std::vector<Ref<DollController>>& Dolls() const { return _dolls; }

 private:
  void Spawn(int id, Vec3 at);
  Ref<Node> Registered();

  Asset<DollSkinData> _dollSkinData;
  Ref<DollController> _doll;
  Ref<Node> _parent;
  int _countSpawnDolls = 16;
  Ref<DollColliderHandler> _clickHandler;
  std::vector<Slot> _slotsForHead;
  std::vector<Ref<Node>> _position;
  Ref<StayPoints> stayPoints;

  std::vector<Ref<DollController>> _dolls;
};

}  // namespace ArtClub::FindTheDoll
