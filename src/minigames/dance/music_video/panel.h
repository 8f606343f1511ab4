// The bottom panel of the music-video editor: a list of everything in the catalogue, sorted under four toggles, from
// which a child drags items and dolls up onto the stage; and the dance panel, which gives a tapped doll a dance.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "minigames/dance/music_video/pieces.h"

class PanelMover;

namespace DanceClub::MusicVideo {

class ElementsInScene;
class MusicVideoTutorial;

// The picture of a list entry: what the finger carries.
class UIItem : public Component {
 public:
  AUTHORED(UIItem, Component, _image);

  void DefaultTransform();
  void SetSprite(Asset<Picture> sprite) { _image->picture = std::move(sprite); }
  void SetDefaultTransform(Ref<Node> home) { _transform = home; }
  void EnabledMask();
  Ref<Image> GetImage() const { return _image; }

 private:
  void OnCreated() override;

  Ref<Image> _image;
  Ref<Node> _transform;  // its entry
};

// An entry of the list: a steep drag pulls its picture out over the stage, a flat one scrolls the list.
class UIBase : public Component, public DragListener {
 public:
  AUTHORED_TEMPLATE(Component, _moveElement);

  void OnDragBegin(const FingerEvent& event) override;
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent& event) override;
  virtual void InPosition(Vec3 /*position*/) { ElementOnScene(); }
  virtual void Selected() {}
  virtual void IsSelected() {}
  virtual void OutSelect() {}
  virtual void ResetState();

  Ref<Node> MovableObject() const { return _moveElement->GetNode(); }
  // Where the picture is seen on the stage, in the main camera's world.
  Vec2 MovablePosition() const;
  void SetFlip(bool flipX);
  void SetScrollView(Ref<ScrollView> scrollRect, Ref<Node> selected);

  bool OnScene = false;  // on the stage, or locked: the finger only scrolls

 protected:
  void OnCreated() override;
  // A drag cut short, when the list hides or the entry goes, puts the picture home.
  void OnDisabled() override;
  void ElementOnScene();
  Ref<UIItem> Item() const { return _moveElement; }

 private:
  void PutAtFinger(const FingerEvent& event);
  void FlyHome();

  Ref<UIItem> _moveElement;
  Ref<ScrollView> _scrollRect;
  Ref<Node> _selected;  // carries the picture above the list
  std::optional<int> _finger;
  bool _isScrollDrag = false;
  Vec2 _startLocalPosition;
  Tween _flyHome;
};

// What the panel hears from an entry of a stage item, and how it gives the entry its item.
class IElement {
 public:
  Event<MusicVideo::Element, Vec3> SpawnPosition;  // it landed there
  Event<Ref<UIElement>> OnElementSelect;           // its picture is out over the stage
  Event<> OnElementOutSelect;                      // and back

  virtual const MusicVideo::Element& Element() const = 0;
  virtual void SetElement(const MusicVideo::Element& element) = 0;  // once

 protected:
  ~IElement() = default;
};

// What the panel hears from an entry of a doll, and how it gives the entry its doll.
class IDoll {
 public:
  Event<MusicVideo::Doll, Vec3, int> SpawnPosition;  // it landed there, to be drawn in that order
  Event<Ref<UIDoll>> OnDollSelect;
  Event<> OnDollOutSelect;

  virtual const MusicVideo::Doll& Doll() const = 0;
  virtual void SetElement(const MusicVideo::Doll& doll) = 0;  // once

 protected:
  ~IDoll() = default;
};

class UIElement : public UIBase, public IElement {
 public:
  AUTHORED(UIElement, UIBase);

  void SetElement(const MusicVideo::Element& element) override;
  void InPosition(Vec3 position) override;
  void Selected() override {}
  void IsSelected() override;
  void OutSelect() override;
  const MusicVideo::Element& Element() const override { return _element; }
  int Id() const { return _id; }

 private:
  int _id = -1;
  MusicVideo::Element _element;
  bool _hasElement = false;
};

class UIDoll : public UIBase, public IDoll {
 public:
  AUTHORED(UIDoll, UIBase);

  void SetElement(const MusicVideo::Doll& doll) override;
  void InPosition(Vec3 position) override;
  void IsSelected() override;
  void OutSelect() override;
  void RemoveDoll() { OnDollChange(Ref<UIDoll>(this)); }
  void SetOrder(int order) { _order = order; }
  const MusicVideo::Doll& Doll() const override { return _doll; }

  Event<Ref<UIDoll>> OnDollChange;

 private:
  MusicVideo::Doll _doll;
  bool _hasDoll = false;
  int _order = 0;
};

class CategoryToggle : public Component {
 public:
  AUTHORED(CategoryToggle, Component, _itemCategory);

  bool IsOn() const { return _toggle->IsOn(); }
  void SetIsOn(bool value) { _toggle->SetOn(value); }
  void SetIsOnWithoutNotify(bool value) { _toggle->SetOnSilently(value); }
  void Enadled(bool value) { _toggle->SetInteractive(value); }
  Category ItemCategory() const { return _itemCategory; }

  Event<Category> OnSelected;

 private:
  void OnCreated() override;
  void Changed(bool on);

  Category _itemCategory = Category::Other;
  Ref<Toggle> _toggle;
};

class CategoryTogglesController : public Component {
 public:
  AUTHORED(CategoryTogglesController, Component, _categoryToggles, _toggleGroup, musicVideoTutorial);

  void ClearState();
  void SetIsOn(Category category);
  const std::vector<Ref<CategoryToggle>>& Toggles() const { return _categoryToggles; }
  Category Current() const { return _currentCategory; }

  Event<Category> OnSelected;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Selected(Category category);

  std::vector<Ref<CategoryToggle>> _categoryToggles;
  Ref<ToggleGroup> _toggleGroup;
  Ref<MusicVideoTutorial> musicVideoTutorial;
  Category _currentCategory = Category::None;
};

class ElementPanel : public Component {
 public:
  AUTHORED(ElementPanel, Component, _data, _sceneElements, _panel, _parentUI, _elementUI, _dollUI, _showCompleteButton,
           _togglesController, musicVideoTutorial, _selected, _scrollView);

  void Init();
  void ResetState();
  void ResetSate(Character character);
  void ShowBottomPanel();
  void HideBottomPanel();
  void CreateElement(Element element, Vec3 position);
  void CreateDoll(Doll doll, Vec3 position, int order);
  void ElementSelect(Ref<UIElement> entry);
  void DollSelect(Ref<UIDoll> entry);
  void ElementOutSelect();
  void DollOutSelect();
  void DollChange(Ref<UIDoll> entry);
  void TogglesController_OnSelected(Category category);

  const std::vector<Ref<UIElement>>& ElementsUI() const { return _elementsUI; }
  const std::vector<Ref<UIDoll>>& DollsUI() const { return _dollsUI; }
  const Asset<ElementsData>& Data() const { return _data; }
  Ref<ScrollView> ScrollList() const { return _scrollView; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  bool InTutorial() const;
  void Listen(IElement& entry);
  void Listen(IDoll& entry);
  void Listen(UIDoll& entry);  // and its asking to take its doll off the stage
  void StopListening(IElement& entry);
  void StopListening(IDoll& entry);
  void StopListening(UIDoll& entry);

  Asset<ElementsData> _data;
  Ref<ElementsInScene> _sceneElements;
  Ref<PanelMover> _panel;
  Ref<Node> _parentUI;
  Ref<UIElement> _elementUI;
  Ref<UIDoll> _dollUI;
  Ref<ActionByTime> _showCompleteButton;
  Ref<CategoryTogglesController> _togglesController;
  Ref<MusicVideoTutorial> musicVideoTutorial;
  Ref<Node> _selected;
  Ref<ScrollView> _scrollView;
  std::vector<Ref<UIElement>> _elementsUI;
  std::vector<Ref<UIDoll>> _dollsUI;
  Ref<Node> _uiItem;
  bool _isActivateButton = false;
};

class AnimateButton : public Component {
 public:
  AUTHORED(AnimateButton, Component, _animateName);
  BINDABLE(Click);

  void Click() { SelectAnimation(_animateName); }
  void SetAnimationName(std::string name) { _animateName = std::move(name); }

  Event<std::string> SelectAnimation;

 private:
  void OnCreated() override;

  std::string _animateName;
};

// The dances that a tapped doll can be given.
class AnimatePanel : public Component {
 public:
  AUTHORED(AnimatePanel, Component, _panelMover, _button, _parent, _musicVideoTutorial, _animationsName, _icons);

  void ShowPanel(Ref<DollAction> doll);
  void HidePanel();
  void SetAnimationToDoll(std::string name);

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<PanelMover> _panelMover;
  Ref<AnimateButton> _button;
  Ref<Node> _parent;
  Ref<MusicVideoTutorial> _musicVideoTutorial;
  std::vector<std::string> _animationsName;
  std::vector<Asset<Picture>> _icons;  // of each dance, in the same order
  Ref<DollAction> _dollAnimator;
  std::vector<Ref<AnimateButton>> _animations;
};

}  // namespace DanceClub::MusicVideo
