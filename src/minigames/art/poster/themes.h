// The poster themes: each brings its backgrounds and its pieces. The theme picker is a circular list of tiles, one for
// each theme, whose front tile pulses its select button.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/art/poster/content_button.h"
#include "toolkit/components/pulses.h"
#include "toolkit/widgets/circular_list.h"

namespace Game::Poster::Data {

NAMED_ENUM(PosterThemeType, Travel, Nature, Movie, Fashion, Concert);

struct Elements {
  RECORD(ContentButtonPrefabs, HoldersContentButtonsPrefabs);

  std::vector<Ref<ContentButton>> ContentButtonPrefabs;          // backgrounds
  std::vector<Ref<ContentButton>> HoldersContentButtonsPrefabs;  // pieces to put on the poster
};

class PosterElementsData : public DataAsset {
 public:
  AUTHORED(PosterElementsData, DataAsset, elements);

  const Data::Elements& Elements() const { return elements; }

 private:
  Data::Elements elements;
};

struct PosterTheme {
  RECORD(Index, Icon, posterElementsData, Name);

  PosterTheme() = default;
  PosterTheme(int index, Asset<Picture> icon, Asset<PosterElementsData> elementsData)
      : Index(index), Icon(std::move(icon)), posterElementsData(std::move(elementsData)) {}

  int Index = 0;  // its place in the list
  Asset<Picture> Icon;
  Asset<PosterElementsData> posterElementsData;
  std::string Name;  // shown as it is
};

// Every theme's Index is its place in the list.
class PosterThemeData : public DataAsset {
 public:
  AUTHORED(PosterThemeData, DataAsset, themeList);

  const std::vector<PosterTheme>& ThemeList() const { return themeList; }
  void AddTheme(PosterTheme theme);
  // At the theme's own Index, from 0 up to one past the last.
  void InsertTheme(PosterTheme theme);
  void UpdateIndexes();

  // Each theme's Index must be its place.
  void CheckAuthoring() override;

 private:
  std::vector<PosterTheme> themeList;
};

}  // namespace Game::Poster::Data

namespace Game::Poster {

// What the chosen theme brings to this game.
class PosterDataContainer : public Component {
 public:
  AUTHORED(PosterDataContainer, Component, posterThemeData);

  void SetElementsWhichTheme(int index) {
    _themeElements = posterThemeData->ThemeList().at(size_t(index)).posterElementsData->Elements();
  }
  const Data::Elements& GetElementsWhichTheme() const { return _themeElements; }
  const Data::Elements& ThemeElements() const { return _themeElements; }
  void SetData(Asset<Data::PosterThemeData> data) { posterThemeData = std::move(data); }

 private:
  Asset<Data::PosterThemeData> posterThemeData;
  Data::Elements _themeElements;
};

}  // namespace Game::Poster

namespace Poster::Game::Scripts::Game::Poster::SelectionTiles {

// The themes, for the circular list of tiles.
class ListBank : public Additions::CircularList::ListBankBase {
 public:
  AUTHORED(ListBank, ListBankBase, _posterThemeData);

  // A pointer to the theme, valid while the data lives.
  std::any GetListContent(int index) const override { return &_posterThemeData->ThemeList().at(size_t(index)); }
  int GetListLength() const override { return _posterThemeData ? int(_posterThemeData->ThemeList().size()) : 0; }
  void SetData(Asset<::Game::Poster::Data::PosterThemeData> data) { _posterThemeData = std::move(data); }

 private:
  Asset<::Game::Poster::Data::PosterThemeData> _posterThemeData;
};

// Only the front tile shows its select button, and pulses it. A tap on the front tile itself chooses as its button
// does; a tap on another brings that one to the front.
class SelectionTileListBox : public Additions::CircularList::ListBox {
 public:
  AUTHORED(SelectionTileListBox, ListBox, _icon, _button, _text);

  void UpdateDisplayContent(const std::any& content) override;
  void OnFrontAction() override;
  void OnBackAction() override;
  void OnButtonClick() { OnSelected(_index); }
  void OnClick(const FingerEvent& event) override;

  int ThemeIndex() const { return _index; }
  Event<int> OnSelected;

 private:
  void OnCreated() override;

  Ref<Image> _icon;
  Ref<Button> _button;
  Ref<Label> _text;
  int _index = 0;
  std::optional<::Game::Scripts::Components::PulseAnimationSequence> _pulseAnimationSequence;
};

}  // namespace Poster::Game::Scripts::Game::Poster::SelectionTiles
