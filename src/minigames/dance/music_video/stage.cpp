/*
 * Keeps the pieces on the stage in two forms: component lists, from which the starting state is
 * read, and handle lists, which are searched by id or character. A piece placed through
 * SetNewElementAction or SetNewDollAction enters both. GetElementActions and GetDollActions
 * capture the starting state once, and the two start-position methods later put the pieces back to
 * it through their handles. ClearAll empties all of this, which allows the next capture.
 */
#include "minigames/dance/music_video/stage.h"

#include "minigames/dance/music_video/panel.h"
#include "minigames/dance/music_video/scene.h"

namespace DanceClub::MusicVideo {

REGISTER(ElementsInScene);

void ClipElement::BlockAction(bool value) const {
  if (ElementAction) ElementAction->BlockedAction(value);
}

void ClipElement::BlockTap(bool value) const {
  if (ElementAction) ElementAction->BlockClick(value);
}

void ElementsInScene::OnEnabled() {
  for (const Ref<DollSlot>& slot : _dollSlots) slot->RemoveDoll.Add(this, &ElementsInScene::RemoveDollInSetState);
}

void ElementsInScene::OnDisabled() {
  for (const Ref<DollSlot>& slot : _dollSlots) {
    // A slot reference can be empty by the time the scene is disabled, so it is tested here though
    // not when subscribing.
    if (slot) slot->RemoveDoll.Remove(this);
  }
}

void ElementsInScene::SetNewElementAction(Ref<ElementAction> item) {
  _elementsAction.push_back(item);
  SetClipElement(ClipElement(item->Id(), item->GetNode(), item));
}

void ElementsInScene::SetNewDollAction(Ref<DollAction> doll) {
  _dollsAction.push_back(doll);
  SetClipDoll(ClipDoll(doll->Character(), doll->GetNode(), doll, doll->ElementMoving()));
}

void ElementsInScene::SetClipElement(const ClipElement& handle) {
  // Equality covers every field, so only the very same piece is refused. Two items with id 4 on
  // different nodes both stay, and GetClipElement(4) returns the first whose node is still there.
  if (std::ranges::find(_elements, handle) != _elements.end()) return;
  if (_musicVideoTutorial && _musicVideoTutorial->Unfinished()) _musicVideoTutorial->SetTapElement(handle);
  _elements.push_back(handle);
}

void ElementsInScene::SetClipDoll(const ClipDoll& handle) {
  if (std::ranges::find(_dolls, handle) != _dolls.end()) return;
  // The tutorial hears of a doll once, since a repeated handle has already returned above.
  if (_musicVideoTutorial && _musicVideoTutorial->Unfinished()) _musicVideoTutorial->SetDoll(handle);
  _dolls.push_back(handle);
}

const ClipElement* ElementsInScene::GetClipElement(int id) const {
  const auto found = std::ranges::find_if(_elements, [id](const ClipElement& e) { return e.Id == id && e.Object; });
  return found == _elements.end() ? nullptr : &*found;
}

const ClipDoll* ElementsInScene::GetDollElement(Character character) const {
  const auto found =
      std::ranges::find_if(_dolls, [character](const ClipDoll& d) { return d.Character == character && d.Object; });
  return found == _dolls.end() ? nullptr : &*found;
}

void ElementsInScene::ShowElementPosition(Ref<UIElement> entry, bool inTutorial) {
  for (const Ref<Slot>& slot : _slots) slot->Check(entry, inTutorial);
}

void ElementsInScene::ShowDollPositions(Ref<UIDoll> entry, bool inTutorial) {
  for (const Ref<DollSlot>& slot : _dollSlots) slot->Check(entry, inTutorial);
}

const std::vector<DataElementActions>& ElementsInScene::GetElementActions() {
  // The first capture stands until ClearAll, so items placed or moved after it do not change it.
  // Entries put in by AddStartElementAction count as a capture too: the stage is then not read and
  // no time scales are gathered here.
  if (!_startActions.empty()) return _startActions;
  for (const Ref<ElementAction>& item : _elementsAction) {
    if (!item) continue;
    if (item->TimeScale()) _timeScales.push_back(item->TimeScale());
    const Vec3 at = item->GetNode()->Position();
    _startActions.emplace_back(item->Id(), 0, item->IsOn(), at.x, at.y);
  }
  return _startActions;
}

const std::vector<DataDollActions>& ElementsInScene::GetDollActions() {
  if (!_startDollActions.empty()) return _startDollActions;
  for (const Ref<DollAction>& doll : _dollsAction) {
    if (!doll) continue;
    if (doll->TimeScale()) _timeScales.push_back(doll->TimeScale());
    const Vec3 at = doll->GetNode()->Position();
    _startDollActions.emplace_back(doll->Character(), doll->IdleAnimation(), 0, at.x, at.y, doll->CurrentProps());
    // Reached only while the capture is being built, so a later call leaves the dolls' animations
    // alone.
    doll->Animator()->SetIdleAnimation();
  }
  return _startDollActions;
}

void ElementsInScene::BlockedAction(bool value) {
  // Items are reached through their handles and dolls through the component list, so a doll known
  // only by its handle is not affected.
  for (const ClipElement& element : _elements) element.BlockAction(value);
  for (const Ref<DollAction>& doll : _dollsAction) {
    if (doll) doll->BlockedAction(value);
  }
}

void ElementsInScene::BlockedMoving(bool value) {
  for (const Ref<DollAction>& doll : _dollsAction) {
    if (doll) doll->BlockedAction(value);
  }
}

void ElementsInScene::SetElementsToStartPosition() {
  for (const DataElementActions& action : _startActions) {
    // The capture outlives the pieces, so an entry whose piece has gone is passed over.
    const ClipElement* element = GetClipElement(action.Id);
    if (!element) continue;
    // Only x and y are captured, and z becomes 0: an item captured at (1.5, -2, 3) returns to
    // (1.5, -2, 0).
    element->Object->SetPosition(Vec3(action.Position, 0));
    element->ElementAction->SetDefaultSate();
  }
}

void ElementsInScene::SetDollsToStartPosition() {
  for (const DataDollActions& action : _startDollActions) {
    const ClipDoll* doll = GetDollElement(action.Character);
    if (!doll) continue;
    doll->Object->SetPosition(Vec3(action.Position, 0));
    doll->DollAction->SetAnimation(action.Animation, "null");
  }
}

// Empties the captures along with the pieces. If a capture stayed, the next GetElementActions or
// GetDollActions would return the old entries instead of reading the new stage.
void ElementsInScene::ClearAll() {
  _startActions.clear();
  _startDollActions.clear();
  _elements.clear();
  _dolls.clear();
  _timeScales.clear();
  for (const Ref<ElementAction>& item : _elementsAction) {
    if (item) item->GetNode()->Destroy();
  }
  for (const Ref<DollAction>& doll : _dollsAction) {
    if (doll) doll->Destroy();
  }
  _elementsAction.clear();
  _dollsAction.clear();
  for (const Ref<Slot>& slot : _slots) slot->ResetState();
  for (const Ref<DollSlot>& slot : _dollSlots) slot->ResetState();
}

void ElementsInScene::RemoveDoll(Character character) {
  // The predicate also destroys the doll it matches, so the piece and its list entry go together.
  // Empty references are left in place, and the loops over this list skip them.
  std::erase_if(_dollsAction, [character](const Ref<DollAction>& doll) {
    if (!doll || doll->Character() != character) return false;
    doll->Destroy();
    return true;
  });
  std::erase_if(_dolls, [character](const ClipDoll& doll) { return doll.Character == character; });
}

void ElementsInScene::RemoveDollInSetState(Character character) {
  // The panel is told first, while the doll and its handle still exist.
  if (_elementPanel) _elementPanel->ResetSate(character);
  RemoveDoll(character);
}

}  // namespace DanceClub::MusicVideo
