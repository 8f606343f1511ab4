// The poster maker: pick a theme, make the poster from its backgrounds and pieces, and press done. The finished poster
// is photographed into the saved posters, pays 30 diamonds, and the win panel leads back to the drawing club.
#pragma once

#include "engine/ui/canvas.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "gameflow/missions/mission_base.h"
#include "gameflow/win_panels/confirm_button.h"
#include "minigames/art/poster/board.h"
#include "minigames/art/poster/capture.h"
#include "minigames/art/poster/themes.h"
#include "toolkit/widgets/retractable.h"

namespace Poster::Game::Scripts::Game::Poster::UI {

// The buttons of the chosen theme, one category at a time.
class ItemsPanel : public Component {
 public:
  // _contentButtons is not listed here, because InitializeElements fills it at run time.
  AUTHORED(ItemsPanel, Component, _canvas, _contentButtonParent, _multiTouchController, _poster);

  // Call it once per panel: it adds to the buttons already there and clears nothing, so a second
  // call would double them.
  void InitializeElements(const ::Game::Poster::Data::Elements& elements);
  // Works on the buttons made so far, so InitializeElements has to come first; on an empty panel
  // it changes nothing.
  void SwitchCategory(::Game::Poster::PosterElementType posterElementType);
  // Touches only the canvas. The buttons and the chosen category stay as they were.
  void Show() { _canvas->SetEnabled(true); }
  void Hide() { _canvas->SetEnabled(false); }

  const std::vector<Ref<::Game::Poster::ContentButton>>& ContentButtons() const { return _contentButtons; }

 private:
  Ref<Canvas> _canvas;
  Ref<Node> _contentButtonParent;
  // Not used by the panel itself, only handed on to the factories, like _poster.
  Ref<Additions::Utils::MultiTouchController> _multiTouchController;
  Ref<::Game::Poster::Poster> _poster;
  std::vector<Ref<::Game::Poster::ContentButton>> _contentButtons;  // in the order they were made
};

}  // namespace Poster::Game::Scripts::Game::Poster::UI

namespace Game::Poster::UI {

// A category button. All of them are one radio group.
class ElementButton : public Component {
 public:
  AUTHORED(ElementButton, Component, _selectedSprite, _notSelectedSprite, _isSelected, image, button, elementType,
           panel);

  PosterElementType ElementType() const { return elementType; }
  bool IsSelected() const { return _isSelected; }
  void Click();
  // Changes this button alone. Only Click tells the group, so calling this directly leaves the
  // former choice selected as well.
  void SetSelected();
  void SetNotSelected();
  void ShowPanel();
  void HidePanel();
  // Lasts until the next change of selection, which puts one of the two sprites back.
  void SetImage(Asset<Picture> sprite) { image->picture = std::move(sprite); }

  // Raised on every click of this button, even when it is already selected.
  Event<Ref<ElementButton>> OnClick;
  // One event for all category buttons; this is what makes them a group. It outlives each button,
  // hence the removal in OnDestroyed.
  static inline Event<Ref<ElementButton>> OnClickStatic;

 private:
  void OnCreated() override;
  void OnDestroyed() override { OnClickStatic.Remove(this); }
  void Follow(Ref<ElementButton> clicked);

  Asset<Picture> _selectedSprite, _notSelectedSprite;
  // Creation does not redraw the button from this flag, so the picture set at the start has to
  // agree with it.
  bool _isSelected = false;
  // Both are the same image once OnCreated has run; until then _image is empty.
  Ref<Image> _image, image;
  Ref<Button> button;
  PosterElementType elementType = PosterElementType::Background;
  Ref<Additions::RetractableUI::RetractablePanel> panel;  // optional
};

// Links the category buttons to the panel: a click passes that button's type to SwitchCategory.
// The buttons settle their own selection without it.
class ElementButtonsHandler : public Component {
 public:
  AUTHORED(ElementButtonsHandler, Component, _elementButtons, _itemsPanel);

 private:
  void OnCreated() override;

  std::vector<Ref<ElementButton>> _elementButtons;
  Ref<::Poster::Game::Scripts::Game::Poster::UI::ItemsPanel> _itemsPanel;
};

}  // namespace Game::Poster::UI

namespace Game::DrawClub::Poster::Scripts::Game::Poster {

// Every piece that is sold costs 10, whatever its template says.
class ScrapbookingElementPriceSetter : public Component {
 public:
  AUTHORED(ScrapbookingElementPriceSetter, Component);

  static constexpr int kPrice = 10;

 private:
  void OnCreated() override;
};

}  // namespace Game::DrawClub::Poster::Scripts::Game::Poster

namespace Game::Poster {

// A button that slides in and out, and tells its index once its press has played.
class TypeButton : public Additions::RetractableUI::RetractableButton {
 public:
  // The index can be authored here or set later by Init, which also replaces the icon.
  AUTHORED(TypeButton, RetractableButton, icon, _blueprintIndex);

  void Init(Asset<Picture> iconSprite, int index);
  // The scale is accepted but not used; the button always opens to full size.
  void Show(float time, float scale, Callback<> completed = {});
  void Hide(float time, float scale, Callback<> completed = {});

  // Carries _blueprintIndex, after the base class has handled the finished press.
  Event<int> OnTypeClick;

 protected:
  void OnClickComplete() override;

 private:
  Ref<Image> icon;
  int _blueprintIndex = 0;
};

// The first mission: it waits for a tile, stores the theme and has the items panel built.
// PosterContext must have given it the data container before a tile is selected.
class ChoicePosterThemeMissions : public MissionBase {
 public:
  AUTHORED(ChoicePosterThemeMissions, MissionBase, _selectionTiles, _selectionTileListBoxes, _itemsPanel,
           _posterDataContainer);

  void Construct(Ref<PosterDataContainer> posterDataContainer) { _posterDataContainer = posterDataContainer; }
  // The index goes to the data container as the theme's number. Calls after the first are ignored.
  void SelectionTileListBox_OnSelected(int index);

 protected:
  void Mission() override;

 private:
  void OnCreated() override;

  Ref<Node> _selectionTiles;
  std::vector<Ref<::Poster::Game::Scripts::Game::Poster::SelectionTiles::SelectionTileListBox>> _selectionTileListBoxes;
  Ref<::Poster::Game::Scripts::Game::Poster::UI::ItemsPanel> _itemsPanel;
  Ref<PosterDataContainer> _posterDataContainer;
  // Never set back, so one instance handles one choice.
  bool _chosen = false;
};

// The second mission, which expects the panel's buttons to be made already. It opens on the
// backgrounds and lasts until the confirm button is clicked.
class AssemblyPosterMissions : public MissionBase {
 public:
  AUTHORED(AssemblyPosterMissions, MissionBase, _confirmButton, poster, _categoryPanel, _itemsPanel, _diamondPanel);

  // Undoes the listeners that Mission added, so the two must be changed together.
  void CompleteAssembly();

 protected:
  void Mission() override;

 private:
  Ref<::Game::Scripts::Components::ConfirmButton> _confirmButton;
  Ref<Poster> poster;
  Ref<Canvas> _categoryPanel;
  Ref<::Poster::Game::Scripts::Game::Poster::UI::ItemsPanel> _itemsPanel;
  Ref<Node> _diamondPanel;
};

// The last mission. The photo must come first, or it would catch the board while it swells.
class ComplitedPosterMissions : public MissionBase {
 public:
  AUTHORED(ComplitedPosterMissions, MissionBase, _posterCapture, _poster, _diamondPanelVisible, _itemsPanel,
           _categoryPanel, _itemsPanelRaycaster, _categoryPanelRaycaster, _itemsPanelHiddenPosition,
           _categoryPanelHiddenPosition);

  // Both the diamonds paid and the amount given to the win panel, so the two cannot differ.
  static constexpr int kReward = 30;

 protected:
  void Mission() override;

 private:
  // Loads the saved posters early; without it the first read would fall in the frame that takes
  // the photo.
  void OnCreated() override;
  void OpenWinPanel();

  Ref<::Poster::Game::Scripts::Game::Poster::PosterCapture> _posterCapture;
  // The node that is scaled for the pulse; the photo comes from _posterCapture instead.
  Ref<Node> _poster;
  Ref<ShowHideState> _diamondPanelVisible;
  Ref<UiRect> _itemsPanel, _categoryPanel;
  Ref<AlphaGroup> _itemsPanelRaycaster, _categoryPanelRaycaster;  // they stop the panels' touches
  // Where each panel slides to at the end, set by hand and not worked out from its size.
  Vec2 _itemsPanelHiddenPosition, _categoryPanelHiddenPosition;
};

// Hands the data container to the theme choice when it is created. It does nothing after that.
class PosterContext : public Component {
 public:
  AUTHORED(PosterContext, Component, _choicePosterThemeMissions, posterDataContainer);

 private:
  void OnCreated() override { _choicePosterThemeMissions->Construct(posterDataContainer); }

  Ref<ChoicePosterThemeMissions> _choicePosterThemeMissions;
  Ref<PosterDataContainer> posterDataContainer;
};

}  // namespace Game::Poster
