// Sliding panels of things to choose from, of which the one chosen last looks chosen.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "toolkit/widgets/infinite_scroll.h"
#include "toolkit/widgets/retractable.h"

namespace Additions::RetractableUI {

namespace CheckPanel {

class CheckBox : public Component {
 public:
  AUTHORED(CheckBox, Component, image, button, item);

  void Init(Asset<Picture> picture, int index);
  int Index() const { return _index; }
  const Asset<Picture>& GetSprite() const { return item->picture; }
  void SetItemColor(Color color) { item->color = color; }
  void SetImage(Asset<Picture> background) { image->picture = std::move(background); }
  void Click() { OnCkick(this); }

  Event<Ref<CheckBox>> OnCkick;

 protected:
  void OnCreated() override { button->clicked.Add(this, &CheckBox::Click); }

  Ref<Button> button;

 private:
  Ref<Image> image, item;
  int _index = 0;
};

// Makes a box for each of its subclass's icons, and tells the subclass which is chosen.
class CheckPanel : public RetractablePanel {
 public:
  AUTHORED(CheckPanel, RetractablePanel, content, scrollContent, infiniteScroll, autoInitialization);

  void SetDefaultSelected(int index);  // out of range, the first
  void ShakeContent(float force) { infiniteScroll->ShakeContent(force); }

 protected:
  void OnFirstFrame() override;
  virtual void SpawnBox();
  virtual std::vector<Asset<Picture>> GetIcon() = 0;
  virtual void GetItemFromIndex(int /*index*/) {}
  virtual void GetItemFromBox(Ref<CheckBox> /*box*/) {}
  // For panels that sell things.
  virtual void SpawnProductBox() {}
  virtual std::vector<std::string> GetUniqId() { return {}; }
  void SelectBox(Ref<CheckBox> box);
  Ref<CheckBox> InstantCheckBox();

  Ref<Node> content;
  Ref<InfiniteScroll::ScrollContentA> scrollContent;
  Ref<InfiniteScroll::InfiniteScrollA> infiniteScroll;
  std::vector<Ref<CheckBox>> boxs;

 private:
  bool autoInitialization = true;
  Ref<CheckBox> _currentCheck;
};

class ExampleItem : public Component {
 public:
  AUTHORED(ExampleItem, Component, _sprite);

  Ref<Sprite> GetSprite() const { return _sprite; }

 private:
  Ref<Sprite> _sprite;
};

class ExampleItemPanel : public CheckPanel {
 public:
  AUTHORED(ExampleItemPanel, CheckPanel, exampleItems);

 private:
  std::vector<Asset<Picture>> GetIcon() override;
  void GetItemFromIndex(int index) override { Log::Info("{}", GetIcon().at(index)->Name()); }
  // It sells nothing, so it keeps the panel's defaults: no product box and no ids.

  std::vector<Ref<ExampleItem>> exampleItems;
};

}  // namespace CheckPanel

namespace CheckButtonPanel {

class CheckBoxButton : public Component {
 public:
  AUTHORED(CheckBoxButton, Component, button, image);

  void SetImage(Asset<Picture> picture) { image->picture = std::move(picture); }
  void Click() { OnClick(this); }

  Event<Ref<CheckBoxButton>> OnClick;

 protected:
  void OnCreated() override { button->clicked.Add(this, &CheckBoxButton::Click); }

 private:
  Ref<Button> button;
  Ref<Image> image;
};

// Its buttons stand in the scene; it tells of the chosen one by an event.
class CheckBoxButtonPanel : public RetractablePanel {
 public:
  AUTHORED(CheckBoxButtonPanel, RetractablePanel);

  void DefaultSelectedButton(int index) { SelectButton(_buttonList.at(index)); }
  void SelectButton(Ref<CheckBoxButton> button);

  Event<Ref<CheckBoxButton>> OnButtonClick;

 protected:
  void Init(std::vector<Ref<CheckBoxButton>> buttons);

 private:
  std::vector<Ref<CheckBoxButton>> _buttonList;
  Ref<CheckBoxButton> _currentButton;
};

class ExampleBoxButton : public CheckBoxButton {
 public:
  AUTHORED(ExampleBoxButton, CheckBoxButton);

  void SampleMethod() { Log::Info("Your Method"); }
};

class ExampleCheckBoxButtonPanel : public CheckBoxButtonPanel {
 public:
  AUTHORED(ExampleCheckBoxButtonPanel, CheckBoxButtonPanel, boxButtons);

 private:
  void OnEnabled() override;
  void OnDisabled() override { OnButtonClick.Remove(this); }
  void OnFirstFrame() override;

  std::vector<Ref<CheckBoxButton>> boxButtons;
};

}  // namespace CheckButtonPanel
}  // namespace Additions::RetractableUI
