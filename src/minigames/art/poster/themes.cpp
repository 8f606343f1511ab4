/*
 * Keeps the poster themes numbered by their place in the list and drives the tiles that offer
 * them. A tile is handed a pointer to a theme, takes its icon, name and index, and later raises
 * OnSelected with that index. The numbering matters because PosterDataContainer looks a theme up
 * by place.
 */
#include "minigames/art/poster/themes.h"

#include "media/audio/button_click_sound.h"

namespace Game::Poster::Data {

REGISTER(PosterElementsData);
REGISTER(PosterThemeData);

void PosterThemeData::AddTheme(PosterTheme theme) {
  theme.Index = int(themeList.size());
  themeList.push_back(std::move(theme));
}

// An Index at or past the end appends, and a negative one goes to the front: with three themes, 7
// lands at 3 and -2 at 0. The insert shifts the later themes, so they are renumbered after it.
void PosterThemeData::InsertTheme(PosterTheme theme) {
  if (theme.Index >= int(themeList.size())) return AddTheme(std::move(theme));
  const int index = std::max(theme.Index, 0);
  theme.Index = index;
  themeList.insert(themeList.begin() + index, std::move(theme));
  UpdateIndexes();
}

void PosterThemeData::CheckAuthoring() {
  for (size_t i = 0; i < themeList.size(); ++i) {
    if (themeList[i].Index != int(i))
      throw std::runtime_error(fmt::format("the theme at {} has the Index {}", i, themeList[i].Index));
  }
}

void PosterThemeData::UpdateIndexes() {
  for (size_t i = 0; i < themeList.size(); ++i) themeList[i].Index = int(i);
}

}  // namespace Game::Poster::Data

namespace Game::Poster {

REGISTER(PosterDataContainer);

}  // namespace Game::Poster

namespace Poster::Game::Scripts::Game::Poster::SelectionTiles {
namespace {

constexpr float kPulseStepSeconds = 0.2f, kPulsePauseSeconds = 2;

}  // namespace

REGISTER(ListBank);
REGISTER(SelectionTileListBox);

void SelectionTileListBox::OnCreated() {
  _button->clicked.Add(this, &SelectionTileListBox::OnButtonClick);
  _pulseAnimationSequence.emplace(_button->GetNode(), _button->GetNode()->LocalScale(), kPulseStepSeconds,
                                  kPulsePauseSeconds);
}

void SelectionTileListBox::UpdateDisplayContent(const std::any& content) {
  // The type must match what GetListContent stored, const included, or any_cast throws.
  const auto* theme = std::any_cast<const ::Game::Poster::Data::PosterTheme*>(content);
  _icon->picture = theme->Icon;
  _index = theme->Index;
  _text->SetText(theme->Name);
}

void SelectionTileListBox::OnClick(const FingerEvent& event) {
  // Away from the front, or with its button hidden, the tile leaves the tap to the base list.
  if (!IsFront() || !_button->GetNode()->IsActive()) return ListBox::OnClick(event);
  QEL::ButtonClickSound::Play();
  _button->Click();
}

void SelectionTileListBox::OnFrontAction() {
  ListBox::OnFrontAction();
  _button->GetNode()->Activate();
  _pulseAnimationSequence->CreateSequence();
}

void SelectionTileListBox::OnBackAction() {
  ListBox::OnBackAction();
  _pulseAnimationSequence->KillSequence();
  _button->GetNode()->Deactivate();
}

}  // namespace Poster::Game::Scripts::Game::Poster::SelectionTiles
