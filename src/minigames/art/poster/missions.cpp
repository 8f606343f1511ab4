/*
 * Runs the poster maker as three missions: choosing a theme, assembling the poster, and saving and
 * rewarding it. The chosen theme fills the items panel with copied buttons, and the category
 * buttons decide which of them are active. During assembly the board's events show and hide the
 * confirm button, whose click ends that mission. The last one photographs the board before any
 * animation, pays the reward and opens the win panel.
 */
#include "minigames/art/poster/missions.h"

#include "gameflow/currencies/resource_billing.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "toolkit/save/posters_holder.h"

namespace Poster::Game::Scripts::Game::Poster::UI {

REGISTER(ItemsPanel);

void ItemsPanel::InitializeElements(const ::Game::Poster::Data::Elements& elements) {
  for (const Ref<::Game::Poster::ContentButton>& prefab : elements.ContentButtonPrefabs)
    _contentButtons.push_back(MakeCopy(prefab, _contentButtonParent));
  for (const Ref<::Game::Poster::ContentButton>& prefab : elements.HoldersContentButtonsPrefabs) {
    const Ref<::Game::Poster::ContentButton> button = MakeCopy(prefab, _contentButtonParent);
    // The factory puts pieces on this board, so it needs the board and the controller before its
    // first tap. A button without a factory is just kept.
    if (const auto factory = button->MultiTouchElementFactory()) factory->Initialize(_multiTouchController, _poster);
    _contentButtons.push_back(button);
  }
}

void ItemsPanel::SwitchCategory(::Game::Poster::PosterElementType posterElementType) {
  for (const Ref<::Game::Poster::ContentButton>& button : _contentButtons)
    button->GetNode()->ActivateIf(button->PosterElementType() == posterElementType);
}

}  // namespace Poster::Game::Scripts::Game::Poster::UI

namespace Game::Poster::UI {

REGISTER(ElementButton);
REGISTER(ElementButtonsHandler);

void ElementButton::OnCreated() {
  // SetSelected and SetNotSelected draw through _image, so it must be filled before the first
  // click.
  _image = image;
  OnClickStatic.Add(this, &ElementButton::Follow);
  button->clicked.Add(this, &ElementButton::Click);
}

// The shared event goes first, so the whole group has its new pictures before OnClick's listeners
// switch the category.
void ElementButton::Click() {
  OnClickStatic(this);
  OnClick(this);
}

// Runs on every button for each click. If A is selected and B is clicked, B selects itself, A
// deselects itself and the rest do nothing. Clicking A again changes no picture.
void ElementButton::Follow(Ref<ElementButton> clicked) {
  if (clicked == this) {
    if (!_isSelected) SetSelected();
  } else if (_isSelected) {
    SetNotSelected();
  }
}

void ElementButton::SetSelected() {
  _isSelected = true;
  _image->picture = _selectedSprite;
}

void ElementButton::SetNotSelected() {
  _isSelected = false;
  _image->picture = _notSelectedSprite;
}

// Does nothing without a panel, or when the panel has no canvas.
void ElementButton::ShowPanel() {
  if (const Ref<Canvas> canvas = panel ? panel->Get<Canvas>() : nullptr) canvas->SetEnabled(true);
}

void ElementButton::HidePanel() {
  if (const Ref<Canvas> canvas = panel ? panel->Get<Canvas>() : nullptr) canvas->SetEnabled(false);
}

void ElementButtonsHandler::OnCreated() {
  for (const Ref<ElementButton>& button : _elementButtons) {
    button->OnClick.Add(this,
                        [this](Ref<ElementButton> clicked) { _itemsPanel->SwitchCategory(clicked->ElementType()); });
  }
}

}  // namespace Game::Poster::UI

namespace Game::DrawClub::Poster::Scripts::Game::Poster {

REGISTER(ScrapbookingElementPriceSetter);

// Looks for the billing on its own node; a piece without one is left as it is.
void ScrapbookingElementPriceSetter::OnCreated() {
  if (const Ref<ResourceBilling> billing = Get<ResourceBilling>()) billing->SetPrice(kPrice);
}

}  // namespace Game::DrawClub::Poster::Scripts::Game::Poster

namespace Game::Poster {
namespace {

using ::Poster::Game::Scripts::Game::Poster::PostersHolder;

constexpr float kPanelsSlideSeconds = 0.5f, kBoardPulseSeconds = 0.5f, kBoardPulseScale = 1.2f, kPauseSeconds = 1;

}  // namespace

REGISTER(ContentButton);
REGISTER(TypeButton);
REGISTER(ChoicePosterThemeMissions);
REGISTER(AssemblyPosterMissions);
REGISTER(ComplitedPosterMissions);
REGISTER(PosterContext);

void TypeButton::Init(Asset<Picture> iconSprite, int index) {
  icon->picture = std::move(iconSprite);
  _blueprintIndex = index;
}

// The scale passed in is ignored: showing always goes to 1, and Hide always to 0.
void TypeButton::Show(float time, float /*scale*/, Callback<> completed) {
  RetractableButton::Show(time, 1, std::move(completed));
}

void TypeButton::Hide(float time, float /*scale*/, Callback<> completed) {
  RetractableButton::Hide(time, 0, std::move(completed));
}

void TypeButton::OnClickComplete() {
  RetractableButton::OnClickComplete();
  OnTypeClick(_blueprintIndex);
}

void ChoicePosterThemeMissions::OnCreated() {
  for (const auto& tile : _selectionTileListBoxes)
    tile->OnSelected.Add(this, &ChoicePosterThemeMissions::SelectionTileListBox_OnSelected);
}

void ChoicePosterThemeMissions::Mission() { AudioControllerBase::PlayVoice("zumclub_70"); }

void ChoicePosterThemeMissions::SelectionTileListBox_OnSelected(int index) {
  // A second tap would add all the buttons to the panel again and end the mission twice.
  if (std::exchange(_chosen, true)) return;  // a theme is chosen once
  _selectionTiles->Deactivate();
  // The theme must be set before ThemeElements is read on the next line.
  _posterDataContainer->SetElementsWhichTheme(index);
  _itemsPanel->InitializeElements(_posterDataContainer->ThemeElements());
  End();
}

void AssemblyPosterMissions::Mission() {
  AudioControllerBase::PlayVoice("zumclub_71");
  _categoryPanel->SetEnabled(true);
  _itemsPanel->Show();
  _itemsPanel->SwitchCategory(PosterElementType::Background);
  _diamondPanel->Activate();
  // The board reports after every change. With a minimum of 3, the third piece shows the button,
  // and throwing one away hides it again.
  poster->OnElementsAreEnough.Add(_confirmButton, &::Game::Scripts::Components::ConfirmButton::Show);
  poster->OnElementsAreNotEnough.Add(_confirmButton, &::Game::Scripts::Components::ConfirmButton::Hide);
  poster->Show();
  _confirmButton->OnClick().Add(this, &AssemblyPosterMissions::CompleteAssembly);
}

// The listeners go before the button is hidden, so that a later change on the board cannot bring
// it back, and a second click cannot end the mission again.
void AssemblyPosterMissions::CompleteAssembly() {
  _confirmButton->OnClick().Remove(this);
  poster->OnElementsAreEnough.Remove(_confirmButton);
  poster->OnElementsAreNotEnough.Remove(_confirmButton);
  _confirmButton->Hide();
  End();
}

// The saved posters are read while the scene loads, so that the frame of the photo has only to write them.
void ComplitedPosterMissions::OnCreated() { PostersHolder::Posters(); }

void ComplitedPosterMissions::Mission() {
  PostersHolder::AddPosterToHolder(*_posterCapture->Capture());  // before anything moves
  // The panels stop taking touches before they slide, so no piece can be added while they leave.
  _itemsPanelRaycaster->interactive = false;
  _categoryPanelRaycaster->interactive = false;
  AudioController::PlaySound("SFX_panel_2_whoosh");
  VoicePlayer::PlayVoiceAsSolo("zumclub_21");
  _diamondPanelVisible->Hide();
  // Paid before the animation starts, so the reward does not wait for the win panel.
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
  // The panels slide out while the board swells to 1.2 and shrinks back; the win panel opens after
  // a pause of one second.
  Sequence(this)
      .Append(_itemsPanel->SlideTo(_itemsPanelHiddenPosition, kPanelsSlideSeconds))
      .Join(_categoryPanel->SlideTo(_categoryPanelHiddenPosition, kPanelsSlideSeconds))
      .Join(Tween::Scale(_poster, kBoardPulseScale, kBoardPulseSeconds).Loops(2, Loop::BackAndForth))
      .Wait(kPauseSeconds)
      .Call(this, &ComplitedPosterMissions::OpenWinPanel);
}

void ComplitedPosterMissions::OpenWinPanel() {
  WinPanelFactory::CreateWinPanel<ScrapbookingWinPanel>(Scenes::DrawClubLocation, kReward);
}

}  // namespace Game::Poster
