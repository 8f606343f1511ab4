// The tabs along the reception panel, and the column of decoration-set buttons on its decorations page. In each,
// exactly one is chosen, and its page or set is the one shown.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "media/audio/sound_name.h"
#include "toolkit/widgets/retractable.h"

namespace WinterReception {

using Additions::RetractableUI::RetractableBase;
using Additions::RetractableUI::RetractablePanel;

// A tab: out when chosen, tucked in when not. One that is not active ignores taps.
class Bookmark : public RetractablePanel {
 public:
  AUTHORED(Bookmark, RetractablePanel, button);
  BINDABLE(Click);

  void Click();
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active) { _isActive = active; }

  Event<Ref<Bookmark>> OnButtonClick;

 protected:
  void OnFirstFrame() override;

 private:
  Ref<Button> button;
  bool _isActive = true;
};

struct Bookmarks {
  Ref<WinterReception::Bookmark> Bookmark;
  Ref<Node> Panel;  // the page it opens
  RECORD(Bookmark, Panel);
};

class BookmarksManager : public Component {
 public:
  AUTHORED(BookmarksManager, Component, bookmarks, changeSound);

  void SelectNewBookmark(Ref<Bookmark> bookmark);
  void HandleBookmarkClick(Ref<Bookmark> bookmark);
  void UnselectCurrentBookmark();
  const Bookmarks* FindBookmark(const Ref<Bookmark>& bookmark) const;
  Ref<Bookmark> Selected() const { return _selectedBookmark; }
  const std::vector<Bookmarks>& All() const { return bookmarks; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  std::vector<Bookmarks> bookmarks;  // the first opens the games, the last the decorations
  SoundName changeSound;
  Ref<Bookmark> _selectedBookmark;
};

class LeftButton : public Component {
 public:
  AUTHORED(LeftButton, Component, buttonIcon, button, retractable);
  BINDABLE(Click);

  void Click() { OnButtonClick(this); }
  void Selected(const Asset<Picture>& sprite) { buttonIcon->picture = sprite; }
  void Unselected(const Asset<Picture>& sprite) { buttonIcon->picture = sprite; }
  Ref<RetractableBase> Retractable() const { return retractable; }

  Event<Ref<LeftButton>> OnButtonClick;

 private:
  void OnCreated() override;

  Ref<Image> buttonIcon;
  Ref<Button> button;
  Ref<RetractableBase> retractable;
};

struct SetButton {
  Ref<WinterReception::LeftButton> LeftButton;
  Ref<Node> WinterDecorSet;  // what shows the set's decorations
  RECORD(LeftButton, WinterDecorSet);
};

class LeftPanel : public Component {
 public:
  AUTHORED(LeftPanel, Component, _defaultBox, _selectBox, setButtons, changeSound);

  void SelectNewButton(Ref<LeftButton> button);
  void HandleButtonClick(Ref<LeftButton> button);
  void UnselectedCurrentButton();
  const SetButton* FindButton(const Ref<LeftButton>& button) const;
  void ShowButtonsAnimation();
  Ref<LeftButton> Selected() const { return _selectedButton; }
  const std::vector<SetButton>& Buttons() const { return setButtons; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

  Asset<Picture> _defaultBox, _selectBox;
  std::vector<SetButton> setButtons;
  SoundName changeSound;
  Ref<LeftButton> _selectedButton;
  Sequence _showButtonsAnimation;
};

}  // namespace WinterReception
