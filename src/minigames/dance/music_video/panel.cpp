/*
 * Turns a child's drags into pieces on the stage and taps into dances. An entry lifts its picture
 * out, and when something calls InPosition it goes home, marks itself as used and raises
 * SpawnPosition, which ElementPanel answers by copying the template onto the stage. The entries
 * share one ScrollView, whose horizontal flag also tells them that a picture is out. Toggles pass
 * through CategoryTogglesController, whose OnSelected makes ElementPanel show one category.
 * AnimatePanel remembers the last doll announced to it and gives that doll the chosen dance. An
 * unfinished tutorial limits these paths by its step number.
 */
#include "minigames/dance/music_video/panel.h"

#include "engine/animation/tween/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "minigames/dance/music_video/scene.h"
#include "minigames/dance/music_video/stage.h"
#include "toolkit/widgets/panels.h"

namespace DanceClub::MusicVideo {

REGISTER(UIItem);
REGISTER(UIElement);
REGISTER(UIDoll);
REGISTER(CategoryToggle);
REGISTER(CategoryTogglesController);
REGISTER(ElementPanel);
REGISTER(AnimateButton);
REGISTER(AnimatePanel);

namespace {

constexpr float kSteep = 0.5f;  // of a unit movement, upwards: the drag lifts the picture out
constexpr float kLiftedScale = 1.2f, kFlyHomeSeconds = 0.1f;
constexpr char kClick[] = "SFX_club_button_click", kTake[] = "SFX_take_item", kPut[] = "SFX_put_ZUM";

}  // namespace

void UIItem::OnCreated() {
  if (!_image) _image = Get<Image>();
}

// Does nothing until SetDefaultTransform has named a home. It leaves the picture at position zero,
// so ResetState writes the entry's start position after it, not before.
void UIItem::DefaultTransform() {
  if (!_transform) return;
  GetNode()->SetParent(_transform);
  GetNode()->SetSiblingIndex(0);
  GetNode()->SetLocalScale(1);
  UiRect::Of(GetNode())->SetAt({});
}

// Acts when the picture hangs under some other node, as it does while lifted out; a picture
// already at home keeps its place and scale.
void UIItem::EnabledMask() {
  if (_transform && GetNode()->Parent() != _transform) DefaultTransform();
}

// The place that every way home returns to. It is read once, before any drag has moved the
// picture.
void UIBase::OnCreated() { _startLocalPosition = UiRect::Of(_moveElement->GetNode())->At(); }

void UIBase::SetScrollView(Ref<ScrollView> scrollRect, Ref<Node> selected) {
  _scrollRect = scrollRect;
  _selected = selected;
}

// Goes from the picture's own origin to the screen and from there to the world. Without a main
// camera the answer is the zero vector, which can't be told from a real position at the origin.
Vec2 UIBase::MovablePosition() const {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 screen = UiRect::Of(_moveElement->GetNode())->LocalToScreen({});
  return camera ? camera->ScreenToWorld(screen) : Vec2();
}

void UIBase::OnDragBegin(const FingerEvent& event) {
  // A second finger's drag is ignored from its start to its end.
  if (_finger || Input::TouchCount(Input::Reader::Interface) > 1) return;
  // The list stops scrolling while a picture is out over the stage, and its other entries wait.
  if (_scrollRect && !_scrollRect->horizontal) return;
  // The finger is taken after both refusals, so the later OnDrag and OnDragEnd of a refused finger
  // don't match and are dropped.
  _finger = event.finger;
  // Normalizing a zero vector would divide by zero, so a drag with almost no movement counts as
  // flat and scrolls.
  const Vec2 movement = glm::length(event.delta) > 0.00001f ? glm::normalize(event.delta) : Vec2();
  if (OnScene) {
    _isScrollDrag = true;
    if (_scrollRect) _scrollRect->OnDragBegin(event);
    return;
  }
  // The movement has length one here, so 0.5 means more than 30 degrees from the horizontal, up or
  // down. A delta of (3, 2) gives y = 0.55 and lifts the picture; (2, 1) gives 0.45 and scrolls.
  if (std::abs(movement.y) > kSteep) {
    _isScrollDrag = false;
    // This is also the sign that the other entries read at the top of OnDragBegin. Each way out of
    // a lift has to set it back to true, or the whole list stays dead.
    if (_scrollRect) _scrollRect->horizontal = false;
    // A picture caught on its way home would otherwise still be pulled there by the tween while it
    // follows the finger.
    _flyHome.Kill();
    IsSelected();
    if (_selected) MovableObject()->SetParent(_selected);
    MovableObject()->SetLocalScale(kLiftedScale);
    PutAtFinger(event);
    return;
  }
  // The picture stops catching touches while the list scrolls; the end of the drag, or the entry
  // being disabled, turns this back on.
  _moveElement->GetImage()->catches = false;
  if (_scrollRect) {
    _scrollRect->horizontal = true;
    _scrollRect->OnDragBegin(event);
  }
  _isScrollDrag = true;
}

void UIBase::OnDrag(const FingerEvent& event) {
  // An empty _finger equals no finger number, so this also drops events that come after
  // ElementOnScene or ResetState has cleared it.
  if (_finger != event.finger) return;
  if (_isScrollDrag || OnScene) {
    if (_scrollRect) _scrollRect->OnDrag(event);
    return;
  }
  PutAtFinger(event);
}

void UIBase::PutAtFinger(const FingerEvent& event) {
  const Ref<UiRect> picture = UiRect::Of(MovableObject());
  MovableObject()->SetPosition(Vec2(picture->ScreenToWorld(event.position)));
}

// Reached with the picture still out when it landed nowhere: a landing clears _finger first, and
// the check below then ends the call.
void UIBase::OnDragEnd(const FingerEvent& event) {
  if (_finger != event.finger) return;
  _finger.reset();
  if (_isScrollDrag || OnScene) {
    _isScrollDrag = false;
    _moveElement->GetImage()->catches = true;
    if (_scrollRect) _scrollRect->OnDragEnd(event);
    return;
  }
  FlyHome();
}

// Unlocks the list, tells the panel through OutSelect, and puts the picture back under its entry
// before the tween starts, because the start position is meant relative to that parent.
void UIBase::FlyHome() {
  if (_scrollRect) _scrollRect->horizontal = true;
  OutSelect();
  // Home again, where the list clips it.
  const Ref<Node> picture = MovableObject();
  picture->SetParent(GetNode());
  picture->SetSiblingIndex(0);
  const Ref<UiRect> rect = UiRect::Of(picture);
  _flyHome = Tween::To<Vec2>(
      rect, [rect] { return rect->At(); }, [rect](Vec2 at) { rect->SetAt(at); }, _startLocalPosition, kFlyHomeSeconds);
  Tween::Scale(picture, 1, kFlyHomeSeconds);
}

void UIBase::OnDisabled() {
  // No drag was running, or ElementOnScene had already cleared the finger before it deactivated
  // the node, so there is nothing to bring home.
  if (!std::exchange(_finger, std::nullopt)) return;
  if (std::exchange(_isScrollDrag, false)) {
    _moveElement->GetImage()->catches = true;
    return;
  }
  // FlyHome does the unlocking, the event and the change of parent; its movement is then cut off
  // and the end values are written at once.
  FlyHome();
  _flyHome.Kill();
  MovableObject()->SetLocalScale(1);
  UiRect::Of(MovableObject())->SetAt(_startLocalPosition);
}

// Sends the picture home without a tween and leaves the entry half transparent. The entry is
// hidden now, but choosing its category again shows it, and OnScene then lets it do no more than
// scroll.
void UIBase::ElementOnScene() {
  const Ref<Node> picture = MovableObject();
  _flyHome.Kill();
  picture->SetParent(GetNode());
  picture->SetSiblingIndex(0);
  picture->SetLocalScale(1);
  UiRect::Of(picture)->SetAt(_startLocalPosition);
  _moveElement->GetImage()->catches = true;
  _moveElement->GetImage()->color.a = 0.5f;
  OnScene = true;
  Selected();
  if (_scrollRect) _scrollRect->horizontal = true;
  // Must come before Deactivate: with a finger still set, OnDisabled would take this for a
  // broken-off drag and raise OutSelect a second time.
  _finger.reset();
  OutSelect();
  GetNode()->Deactivate();
}

// Frees the entry for use again, whether its piece is on the stage, its picture is out or it was
// locked for the tutorial. It raises no OutSelect, and it activates the node whatever category is
// showing, so callers filter the list afterwards.
void UIBase::ResetState() {
  _finger.reset();
  _isScrollDrag = false;
  _flyHome.Kill();
  MovableObject()->SetLocalScale(1);
  _moveElement->EnabledMask();
  UiRect::Of(MovableObject())->SetAt(_startLocalPosition);
  OnScene = false;
  Selected();
  GetNode()->Activate();
  _moveElement->GetImage()->color = kWhite;
}

// A half turn about the vertical axis mirrors the picture. Passing false leaves the angles as they
// are and does not turn a mirrored picture back.
void UIBase::SetFlip(bool flipX) {
  if (flipX) MovableObject()->SetLocalAngles({0, 180, 0});
}

void UIElement::SetElement(const MusicVideo::Element& element) {
  // The first item given stays; later calls are ignored, so one entry stands for the same item
  // through every reset.
  if (_hasElement) return;
  _hasElement = true;
  _element = element;
  _id = element.ID();
  Item()->SetDefaultTransform(GetNode());
  Item()->SetSprite(element.Sprite());
  SetFlip(element.FlipX());
  Selected();
}

// The entry is settled and the stage hints are hidden before SpawnPosition makes the panel build
// the piece, so its listeners already see OnScene as true.
void UIElement::InPosition(Vec3 position) {
  ElementOnScene();
  SpawnPosition(_element, position);
}

void UIElement::IsSelected() {
  OnElementSelect(Ref<UIElement>(this));
  AudioController::PlaySound(kTake);
}

void UIElement::OutSelect() {
  OnElementOutSelect();
  AudioController::PlaySound(kTake);
}

void UIDoll::SetElement(const MusicVideo::Doll& doll) {
  if (_hasDoll) return;
  _hasDoll = true;
  _doll = doll;
  Item()->SetDefaultTransform(GetNode());
  Item()->SetSprite(doll.Sprite());
  Selected();
}

// The drawing order is read at this moment, so SetOrder has to be called before the doll lands;
// otherwise the last order is used, or 0.
void UIDoll::InPosition(Vec3 position) {
  ElementOnScene();
  SpawnPosition(_doll, position, _order);
}

void UIDoll::IsSelected() {
  OnDollSelect(Ref<UIDoll>(this));
  AudioController::PlaySound(kTake);
}

void UIDoll::OutSelect() {
  OnDollOutSelect();
  AudioController::PlaySound(kPut);
}

void CategoryToggle::OnCreated() {
  _toggle = Get<Toggle>();
  _toggle->changed.Add(this, &CategoryToggle::Changed);
}

// Only switching on is passed on. When a tap turns one toggle on and another off, the listeners
// hear of one category, not two.
void CategoryToggle::Changed(bool on) {
  if (on) OnSelected(_itemCategory);
}

void CategoryTogglesController::OnCreated() {
  for (const Ref<CategoryToggle>& toggle : _categoryToggles) {
    toggle->OnSelected.Add(this, &CategoryTogglesController::Selected);
  }
}

void CategoryTogglesController::OnDestroyed() {
  for (const Ref<CategoryToggle>& toggle : _categoryToggles) {
    if (toggle) toggle->OnSelected.Remove(this);
  }
}

// Leaves no category current, so that the next choice of any real category differs from it and
// gets past the first check in Selected. The group has to allow none before its toggle goes off.
void CategoryTogglesController::ClearState() {
  if (_toggleGroup) _toggleGroup->allows_none = true;
  for (const Ref<CategoryToggle>& toggle : _categoryToggles) {
    if (toggle->ItemCategory() == _currentCategory) toggle->SetIsOnWithoutNotify(false);
  }
  _currentCategory = Category::None;
}

// Sets the toggles silently and raises OnSelected once itself. It does not compare with the
// current category, and ElementPanel relies on that: choosing Other again still filters the list
// anew.
void CategoryTogglesController::SetIsOn(Category category) {
  _currentCategory = category;
  for (const Ref<CategoryToggle>& toggle : _categoryToggles) {
    toggle->SetIsOnWithoutNotify(toggle->ItemCategory() == category);
  }
  if (_toggleGroup) _toggleGroup->allows_none = false;
  AudioController::PlaySound(kClick);
  OnSelected(category);
}

void CategoryTogglesController::Selected(Category category) {
  // A tap on the category already showing does nothing: no sound and no jump back to the start of
  // the list.
  if (category == _currentCategory) return;
  if (musicVideoTutorial && musicVideoTutorial->Unfinished()) {
    const int step = musicVideoTutorial->CurrentStepIndex();
    // During the tutorial one category is accepted at each of three steps. At step 3, for example,
    // Elements goes through, while Light is refused and the toggles return to the current
    // category.
    const bool expected = (category == Category::Dolls && step == 0) || (category == Category::Elements && step == 3) ||
                          (category == Category::Light && step == 5);
    if (!expected) {
      // The toggle that was tapped goes off again.
      for (const Ref<CategoryToggle>& toggle : _categoryToggles) {
        // Silent, because a notifying change would come back into this method through OnSelected.
        toggle->SetIsOnWithoutNotify(toggle->ItemCategory() == _currentCategory);
      }
      return;
    }
    if (category != Category::Dolls) VoicePlayer::PlayVoiceAsSolo("zumclub_46");
    musicVideoTutorial->CheckCategoryInTutorial(category);
    musicVideoTutorial->BlockAllToggle();
  }
  SetIsOn(category);
}

bool ElementPanel::InTutorial() const { return musicVideoTutorial && musicVideoTutorial->Unfinished(); }

// It hears its toggles and its entries while it is on; the entries made later are heard as they are made.
void ElementPanel::OnEnabled() {
  _togglesController->OnSelected.Add(this, &ElementPanel::TogglesController_OnSelected);
  for (const Ref<UIElement>& entry : _elementsUI) {
    if (entry) Listen(*entry);
  }
  for (const Ref<UIDoll>& entry : _dollsUI) {
    if (entry) Listen(*entry);
  }
}

// Takes back what OnEnabled and Init added, so that enabling the panel again does not make it hear
// an event twice. Toggles and entries may already be gone, hence the checks.
void ElementPanel::OnDisabled() {
  if (_togglesController) _togglesController->OnSelected.Remove(this);
  for (const Ref<UIElement>& entry : _elementsUI) {
    if (entry) StopListening(*entry);
  }
  for (const Ref<UIDoll>& entry : _dollsUI) {
    if (entry) StopListening(*entry);
  }
}

void ElementPanel::Listen(IElement& entry) {
  entry.SpawnPosition.Add(this, &ElementPanel::CreateElement);
  entry.OnElementSelect.Add(this, &ElementPanel::ElementSelect);
  entry.OnElementOutSelect.Add(this, &ElementPanel::ElementOutSelect);
}

void ElementPanel::Listen(UIDoll& entry) {
  // The cast picks the IDoll overload; without it this overload would call itself without end.
  Listen(static_cast<IDoll&>(entry));
  entry.OnDollChange.Add(this, &ElementPanel::DollChange);
}

void ElementPanel::Listen(IDoll& entry) {
  entry.SpawnPosition.Add(this, &ElementPanel::CreateDoll);
  entry.OnDollSelect.Add(this, &ElementPanel::DollSelect);
  entry.OnDollOutSelect.Add(this, &ElementPanel::DollOutSelect);
}

void ElementPanel::StopListening(IElement& entry) {
  entry.SpawnPosition.Remove(this);
  entry.OnElementSelect.Remove(this);
  entry.OnElementOutSelect.Remove(this);
}

void ElementPanel::StopListening(UIDoll& entry) {
  // Cast for the same reason as in Listen.
  StopListening(static_cast<IDoll&>(entry));
  entry.OnDollChange.Remove(this);
}

void ElementPanel::StopListening(IDoll& entry) {
  entry.SpawnPosition.Remove(this);
  entry.OnDollSelect.Remove(this);
  entry.OnDollOutSelect.Remove(this);
}

// Entries are made on the first call and reused on later ones, after ResetState has freed them.
// The category is chosen again at the end, since the choice made in ResetState could not filter
// entries that did not exist yet.
void ElementPanel::Init() {
  ResetState();
  const bool tutorial = InTutorial();
  if (_elementsUI.empty()) {
    for (const Element& element : _data->Elements()) {
      const Ref<UIElement> entry = MakeCopy(_elementUI, _parentUI);
      entry->GetNode()->SetName(fmt::format("Item{}", element.ID()));
      entry->SetScrollView(_scrollView, _selected);
      entry->SetElement(element);
      Listen(*entry);
      _elementsUI.push_back(entry);
    }
  }
  for (const Ref<UIElement>& entry : _elementsUI) {
    const int id = entry->Id();
    // Locks every entry the tutorial does not use by marking it as on the stage. ResetState clears
    // the mark, so this has to run on each Init, and an Init after the tutorial leaves all entries
    // free.
    if (tutorial && id != MusicVideoTutorial::kFirstLight && id != MusicVideoTutorial::kSecondLight &&
        id != MusicVideoTutorial::kInstrument) {
      entry->OnScene = true;
    }
  }
  if (_dollsUI.empty()) {
    for (const Doll& doll : _data->Dolls()) {
      const Ref<UIDoll> entry = MakeCopy(_dollUI, _parentUI);
      entry->GetNode()->SetName(fmt::format("Doll{}", NameOf(doll.Character())));
      entry->SetScrollView(_scrollView, _selected);
      entry->SetElement(doll);
      Listen(*entry);
      _dollsUI.push_back(entry);
    }
  }
  for (const Ref<UIDoll>& entry : _dollsUI) {
    const Character character = entry->Doll().Character();
    if (tutorial && character != MusicVideoTutorial::kFirstDoll && character != MusicVideoTutorial::kSecondDoll) {
      entry->OnScene = true;
    }
  }
  ShowBottomPanel();
  _togglesController->ClearState();
  _togglesController->SetIsOn(Category::Other);
  // The sizes cover the highest indices used below, 5 and 14. Entries stand in catalogue order, so
  // reordering the catalogue changes which ones the tutorial points at.
  if (tutorial && _dollsUI.size() > 5 && _elementsUI.size() > 14) {
    musicVideoTutorial->SetPositions(_dollsUI[5], _dollsUI[2], _elementsUI[14], _elementsUI[4], _elementsUI[6]);
  }
}

void ElementPanel::ResetState() {
  if (_scrollView) _scrollView->horizontal = true;  // a picture that was out when the clip was cleared is home
  for (const Ref<UIElement>& entry : _elementsUI) entry->ResetState();
  for (const Ref<UIDoll>& entry : _dollsUI) entry->ResetState();
  if (_scrollView) _scrollView->SetFraction({});
  // Whatever was selected before, only the entries of Other show.
  _togglesController->SetIsOn(Category::Other);
}

// Returns one character's entry to the list. Its reset activates the node even if another category
// is showing, so the filter runs again with the current one, which also scrolls the list to its
// start.
void ElementPanel::ResetSate(Character character) {
  for (const Ref<UIDoll>& entry : _dollsUI) {
    if (entry->Doll().Character() == character) entry->ResetState();
  }
  TogglesController_OnSelected(_togglesController->Current());
}

void ElementPanel::ShowBottomPanel() {
  _panel->ShowPanel();
  // Cleared here and in HideBottomPanel, so the next doll to land outside the tutorial starts the
  // complete button again.
  _isActivateButton = false;
}

void ElementPanel::HideBottomPanel() {
  _isActivateButton = false;
  _panel->HidePanel();
}

void ElementPanel::CreateElement(Element element, Vec3 position) {
  // The depth of the landing point is dropped, so every piece starts at z = 0 whatever depth the
  // caller's position had.
  const Ref<ElementAction> item = MakeCopyAt(element.Template(), Vec3(Vec2(position), 0), _sceneElements->Stage());
  _sceneElements->SetNewElementAction(item);
  if (!InTutorial()) return;
  musicVideoTutorial->NextStep();
  // Read after NextStep, so 7 and 8 are compared with the step as it stands once this landing has
  // been counted.
  const int step = musicVideoTutorial->CurrentStepIndex();
  if (step == 7) musicVideoTutorial->UnLockElement();
  if (step == 8) musicVideoTutorial->ShowRecordButton();
}

void ElementPanel::CreateDoll(Doll doll, Vec3 position, int order) {
  // The first doll to land starts the complete button; a second or third finds the flag set and
  // does not. In the tutorial the flag stays clear and the button is left alone.
  if (!_isActivateButton && !InTutorial()) {
    if (_showCompleteButton) _showCompleteButton->Init();
    _isActivateButton = true;
  }
  const Ref<DollAction> action = MakeCopyAt(doll.Template(), Vec3(Vec2(position), 0), _sceneElements->Stage());
  action->SetOrder(order);
  _sceneElements->SetNewDollAction(action);
  if (!InTutorial()) return;
  musicVideoTutorial->NextStep();
  musicVideoTutorial->UnBlockDoll();
}

void ElementPanel::ElementSelect(Ref<UIElement> entry) {
  _sceneElements->ShowElementPosition(entry, InTutorial());
  _uiItem = entry->MovableObject();
}

void ElementPanel::DollSelect(Ref<UIDoll> entry) {
  _sceneElements->ShowDollPositions(entry, InTutorial());
  _uiItem = entry->MovableObject();
}

void ElementPanel::ElementOutSelect() {
  _sceneElements->HideElementPosition();
  _uiItem = {};
}

void ElementPanel::DollOutSelect() {
  _sceneElements->HideDollPositions();
  _uiItem = {};
}

void ElementPanel::DollChange(Ref<UIDoll> entry) { _sceneElements->RemoveDoll(entry->Doll().Character()); }

void ElementPanel::TogglesController_OnSelected(Category category) {
  // Entries whose pieces are on the stage are shown too, half transparent, so a category keeps its
  // full list.
  for (const Ref<UIElement>& entry : _elementsUI) entry->GetNode()->ActivateIf(entry->Element().Category() == category);
  for (const Ref<UIDoll>& entry : _dollsUI) entry->GetNode()->ActivateIf(entry->Doll().Category() == category);
  if (_scrollView) _scrollView->SetFraction({});
}

// Its button on the same node.
void AnimateButton::OnCreated() {
  if (const Ref<Button> button = Get<Button>()) button->clicked.Add(this, &AnimateButton::Click);
}

// Makes one button for each dance name and pairs names with icons by index. With six names and
// four icons, the last two buttons keep the template's picture.
void AnimatePanel::OnFirstFrame() {
  for (size_t index = 0; index < _animationsName.size(); ++index) {
    const std::string& name = _animationsName[index];
    const Ref<AnimateButton> button = MakeCopy(_button, _parent);
    button->GetNode()->SetName(name);
    const Ref<Node> icon = button->GetNode()->FindChild("Icon");
    if (icon && index < _icons.size()) icon->Get<Image>()->picture = _icons[index];
    button->SetAnimationName(name);
    button->SelectAnimation.Add(this, &AnimatePanel::SetAnimationToDoll);
    _animations.push_back(button);
  }
}

void AnimatePanel::OnEnabled() {
  // These events belong to DollAction as a whole, not to one doll, so a single subscription hears
  // every doll and the tapped one arrives as the argument.
  DollAction::ShowPanel.Add(this, &AnimatePanel::ShowPanel);
  DollAction::HidePanel.Add(this, &AnimatePanel::HidePanel);
}

void AnimatePanel::OnDisabled() {
  DollAction::ShowPanel.Remove(this);
  DollAction::HidePanel.Remove(this);
  for (const Ref<AnimateButton>& button : _animations) {
    if (button) button->SelectAnimation.Remove(this);
  }
}

void AnimatePanel::ShowPanel(Ref<DollAction> doll) {
  // Remembered before the tutorial check, so the doll changes even when the panel then stays shut.
  // A null doll keeps the previous one.
  if (doll) _dollAnimator = doll;
  if (_musicVideoTutorial && _musicVideoTutorial->Unfinished()) {
    if (_musicVideoTutorial->CurrentStepIndex() != 12) return;
    // The doll is held still while the panel is open in the tutorial; SetAnimationToDoll lets it
    // move again and completes step 13.
    _musicVideoTutorial->BlockDollMove(MusicVideoTutorial::kSecondDoll);
    _musicVideoTutorial->CompleteStep(12);
    VoicePlayer::PlayVoiceAsSolo("zumclub_48");
  }
  _panelMover->ShowPanel();
}

void AnimatePanel::HidePanel() { _panelMover->HidePanel(); }

void AnimatePanel::SetAnimationToDoll(std::string name) {
  // Without a doll there is nothing to animate, and the panel and the tutorial are left as they
  // are.
  if (!_dollAnimator) return;
  _panelMover->HidePanel();
  if (_musicVideoTutorial && _musicVideoTutorial->Unfinished()) {
    _musicVideoTutorial->UnBlockDollMove(MusicVideoTutorial::kSecondDoll);
    _musicVideoTutorial->CompleteStep(13);
  }
  _dollAnimator->Animator()->SetAnimation(name, "null", false);
  AudioController::PlaySound(kClick);
}

}  // namespace DanceClub::MusicVideo
