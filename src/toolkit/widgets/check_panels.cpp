/*
 * Two kinds of panel in which one entry at a time is marked as selected. CheckPanel makes its
 * boxes from a list of icons, while CheckBoxButtonPanel is handed existing buttons. Both listen to
 * their entries, give the previous one its default picture back and remember the new one.
 */
#include "toolkit/widgets/check_panels.h"

namespace Additions::RetractableUI {

namespace CheckPanel {

REGISTER(CheckBox);
REGISTER(CheckPanel);
REGISTER(ExampleItem);
REGISTER(ExampleItemPanel);

void CheckBox::Init(Asset<Picture> picture, int index) {
  item->picture = std::move(picture);
  _index = index;
}

void CheckPanel::OnFirstFrame() {
  if (autoInitialization) SpawnBox();
}

void CheckPanel::SpawnBox() {
  for (int index = 0; const Asset<Picture>& icon : GetIcon()) {
    const Ref<CheckBox> box = boxs.emplace_back(InstantCheckBox());
    // Boxes are numbered in the order of GetIcon, so an index leads back to the icon's source.
    box->Init(icon, index++);
    box->OnCkick.Add(this, &CheckPanel::SelectBox);
  }
}

Ref<CheckBox> CheckPanel::InstantCheckBox() {
  return MakeCopy(FindTemplate<CheckBox>("Prefabs/CheckPanel/CheckBox"), content);
}

void CheckPanel::SelectBox(Ref<CheckBox> box) {
  // Resetting comes before marking, so that choosing the current box again leaves it marked.
  if (_currentCheck) _currentCheck->SetImage(Catalog::Load<Picture>("Image/CheckPanel/defaultBox"));
  // During these two calls _currentCheck is still the previous box.
  GetItemFromIndex(box->Index());
  GetItemFromBox(box);
  box->SetImage(Catalog::Load<Picture>("Image/CheckPanel/selectBox"));
  _currentCheck = box;
}

void CheckPanel::SetDefaultSelected(int index) {
  const bool listed = index >= 0 && index < std::ssize(boxs);
  // Needs spawned boxes: an index out of range falls back to box 0, and with no boxes at() throws.
  SelectBox(boxs.at(listed ? index : 0));
  if (!listed) Log::Info("Выход за пределы листа");
}

std::vector<Asset<Picture>> ExampleItemPanel::GetIcon() {
  std::vector<Asset<Picture>> icons;
  for (const Ref<ExampleItem>& item : exampleItems) icons.push_back(item->GetSprite()->picture);
  return icons;
}

}  // namespace CheckPanel

namespace CheckButtonPanel {

REGISTER(CheckBoxButton);
REGISTER(CheckBoxButtonPanel);
REGISTER(ExampleBoxButton);
REGISTER(ExampleCheckBoxButtonPanel);

void CheckBoxButtonPanel::Init(std::vector<Ref<CheckBoxButton>> buttons) {
  _buttonList = std::move(buttons);
  for (const Ref<CheckBoxButton>& button : _buttonList) button->OnClick.Add(this, &CheckBoxButtonPanel::SelectButton);
}

void CheckBoxButtonPanel::SelectButton(Ref<CheckBoxButton> button) {
  if (_currentButton) _currentButton->SetImage(Catalog::Load<Picture>("Image/CheckPanel/defaultButton"));
  button->SetImage(Catalog::Load<Picture>("Image/CheckPanel/selectButton"));
  _currentButton = button;
  // Comes last, so listeners run when the button is already marked and current.
  OnButtonClick(button);
}

void ExampleCheckBoxButtonPanel::OnEnabled() {
  OnButtonClick.Add(this, [](Ref<CheckBoxButton> button) {
    // Buttons of other classes give an empty Ref and are passed over.
    if (const auto example = button.As<ExampleBoxButton>()) example->SampleMethod();
  });
}

void ExampleCheckBoxButtonPanel::OnFirstFrame() {
  // Init fills the button list and connects the clicks before the first button is selected.
  Init(boxButtons);
  DefaultSelectedButton(0);
}

}  // namespace CheckButtonPanel
}  // namespace Additions::RetractableUI
