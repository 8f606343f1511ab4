// What stands on the music-video stage now, and how it stood when the recording began.
#pragma once

#include "minigames/dance/music_video/clips.h"
#include "minigames/dance/music_video/pieces.h"

namespace DanceClub::MusicVideo {

class ElementPanel;
class MusicVideoTutorial;

// A handle to one item on the stage, copied by value. It does not keep a list entry in step:
// ElementsInScene drops its handles itself when the stage is cleared.
struct ClipElement {
  ClipElement(int id, Ref<Node> object, Ref<MusicVideo::ElementAction> action)
      : Id(id), Object(object), ElementAction(action) {}
  bool operator==(const ClipElement&) const = default;

  void BlockAction(bool value) const;
  void BlockTap(bool value) const;
  // Does nothing for an item, whatever the value.
  void BlockMoving(bool) const {}

  int Id;
  Ref<Node> Object;
  // The member has the same name as its type, so the type is written with its namespace here and
  // in the constructor.
  Ref<MusicVideo::ElementAction> ElementAction;
};

struct ClipDoll {
  ClipDoll(::Character character, Ref<Node> object, Ref<MusicVideo::DollAction> action,
           Ref<MusicVideo::ElementMoving> moving)
      : Character(character), Object(object), DollAction(action), ElementMoving(moving) {}
  bool operator==(const ClipDoll&) const = default;

  // Needs a doll action to be set, as it is called without a test.
  void BlockAction(bool value) const { DollAction->BlockedAction(value); }

  ::Character Character;
  Ref<Node> Object;
  Ref<MusicVideo::DollAction> DollAction;
  Ref<MusicVideo::ElementMoving> ElementMoving;
};

class ElementsInScene : public Component {
 public:
  AUTHORED(ElementsInScene, Component, _elementPanel, _musicVideoTutorial, _slots, _dollSlots, _stage);

  void SetNewElementAction(Ref<ElementAction> item);
  void SetNewDollAction(Ref<DollAction> doll);
  void SetClipElement(const ClipElement& handle);
  void SetClipDoll(const ClipDoll& handle);
  // The result points into _elements, so use it at once: adding a handle or calling ClearAll can
  // leave it dangling. Null means that no entry has this id and a node that still exists.
  const ClipElement* GetClipElement(int id) const;
  const ClipDoll* GetDollElement(Character character) const;
  void ShowElementPosition(Ref<UIElement> entry, bool inTutorial);
  // Hiding is a check against an empty entry, so every slot must accept one.
  void HideElementPosition() { ShowElementPosition({}, false); }
  void ShowDollPositions(Ref<UIDoll> entry, bool inTutorial);
  void HideDollPositions() { ShowDollPositions({}, false); }
  // Not a plain getter: the first call after ClearAll reads the stage and also adds to the time
  // scales.
  const std::vector<DataElementActions>& GetElementActions();
  const std::vector<DataDollActions>& GetDollActions();
  // Supplies a starting state from outside. Add these before GetElementActions is called, or the
  // entries join those already read from the stage.
  void AddStartElementAction(DataElementActions action) { _startActions.push_back(std::move(action)); }
  void AddStartDollAction(DataDollActions action) { _startDollActions.push_back(std::move(action)); }
  void BlockedAction(bool value);
  void BlockedMoving(bool value);
  void SetElementsToStartPosition();
  void SetDollsToStartPosition();
  void ClearAll();
  void RemoveDoll(Character character);
  void RemoveDollInSetState(Character character);

  // Filled as a by-product of GetElementActions and GetDollActions, so it is empty until one of
  // them has read the stage.
  const std::vector<Ref<TimeScale>>& TimeScales() const { return _timeScales; }
  const std::vector<ClipElement>& Elements() const { return _elements; }
  const std::vector<ClipDoll>& Dolls() const { return _dolls; }
  const std::vector<Ref<DollSlot>>& DollSlots() const { return _dollSlots; }
  // Where new items and dolls go.
  Ref<Node> Stage() const { return _stage; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<ElementPanel> _elementPanel;
  Ref<MusicVideoTutorial> _musicVideoTutorial;
  std::vector<Ref<Slot>> _slots;
  std::vector<Ref<DollSlot>> _dollSlots;
  Ref<Node> _stage;
  // The components behind the pieces, from which captures are made and through which ClearAll
  // destroys them.
  std::vector<Ref<ElementAction>> _elementsAction;
  std::vector<Ref<DollAction>> _dollsAction;
  std::vector<ClipElement> _elements;
  std::vector<ClipDoll> _dolls;
  // Empty means not captured yet, so there is no separate flag. With no items on the stage, each
  // call simply looks again.
  std::vector<DataElementActions> _startActions;
  std::vector<DataDollActions> _startDollActions;
  std::vector<Ref<TimeScale>> _timeScales;
};

}  // namespace DanceClub::MusicVideo
