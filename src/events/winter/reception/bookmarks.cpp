/*
 * Switches the pages of a tab strip and the sets of a button column. Taps travel from a Button
 * through the tab's or button's own OnButtonClick event to its manager, which puts away the old
 * choice and then shows the new one. Both managers hook up in OnCreated and, on the first frame,
 * close everything before picking the first entry. The remembered selection is what the next tap
 * uses to know what to close.
 */
#include "events/winter/reception/bookmarks.h"

#include "media/audio/audio_controller.h"

namespace WinterReception {

REGISTER(Bookmark);
REGISTER(BookmarksManager);
REGISTER(LeftButton);
REGISTER(LeftPanel);

namespace {

constexpr float kTabSeconds = 0.2f;
constexpr float kSetButtonSeconds = 0.8f;
constexpr float kSetButtonGap = 0.1f;

void PlayOnce(const SoundName& name) {
  if (!name.empty()) AudioController::PlaySound(name, StreamGroup::FX, 1, false);
}

}  // namespace

void Bookmark::OnFirstFrame() {
  RetractablePanel::OnFirstFrame();
  button->clicked.Add(this, &Bookmark::Click);
}

void Bookmark::Click() {
  // The active flag stops taps alone: SelectNewBookmark does not look at it, so code can still
  // choose an inactive tab.
  if (_isActive) OnButtonClick(this);
}

void BookmarksManager::OnCreated() {
  for (const Bookmarks& entry : bookmarks)
    entry.Bookmark->OnButtonClick.Add(this, &BookmarksManager::HandleBookmarkClick);
}

void BookmarksManager::OnFirstFrame() {
  // Every page but the chosen one is put away, however the panel was authored.
  for (const Bookmarks& entry : bookmarks) {
    if (entry.Panel) entry.Panel->Deactivate();
    entry.Bookmark->MoveToHidePosition();
  }
  // Must follow the loop, which would otherwise close the page just opened. It goes through the
  // normal selection, so a change sound that is set plays here too.
  if (!bookmarks.empty()) SelectNewBookmark(bookmarks.front().Bookmark);
}

// Does not put the previous tab away; call UnselectCurrentBookmark first, while _selectedBookmark
// still names the old one. The tab must not be null, but its page may be.
void BookmarksManager::SelectNewBookmark(Ref<Bookmark> bookmark) {
  PlayOnce(changeSound);
  _selectedBookmark = bookmark;
  bookmark->Show(kTabSeconds, 1);
  if (const Bookmarks* entry = FindBookmark(bookmark); entry && entry->Panel) entry->Panel->Activate();
}

void BookmarksManager::HandleBookmarkClick(Ref<Bookmark> bookmark) {
  // A tap on the open tab changes nothing, and neither does one that comes before the first
  // selection.
  if (!_selectedBookmark || bookmark == _selectedBookmark) return;
  UnselectCurrentBookmark();
  SelectNewBookmark(bookmark);
}

void BookmarksManager::UnselectCurrentBookmark() {
  if (!_selectedBookmark) return;
  _selectedBookmark->Hide(kTabSeconds, 1);
  if (const Bookmarks* entry = FindBookmark(_selectedBookmark); entry && entry->Panel) entry->Panel->Deactivate();
}

const Bookmarks* BookmarksManager::FindBookmark(const Ref<Bookmark>& bookmark) const {
  const auto found = std::ranges::find(bookmarks, bookmark, &Bookmarks::Bookmark);
  // Points into the vector, so it holds only as long as the list is not changed. If a tab is
  // listed twice, the first entry wins.
  return found == bookmarks.end() ? nullptr : &*found;
}

void LeftButton::OnCreated() { button->clicked.Add(this, &LeftButton::Click); }

void LeftPanel::OnCreated() {
  for (const SetButton& entry : setButtons) entry.LeftButton->OnButtonClick.Add(this, &LeftPanel::HandleButtonClick);
}

void LeftPanel::OnEnabled() { ShowButtonsAnimation(); }

void LeftPanel::OnDisabled() { _showButtonsAnimation.Kill(); }

void LeftPanel::OnFirstFrame() {
  for (const SetButton& entry : setButtons) {
    entry.LeftButton->Unselected(_defaultBox);
    if (entry.WinterDecorSet) entry.WinterDecorSet->Deactivate();
  }
  if (!setButtons.empty()) SelectNewButton(setButtons.front().LeftButton);
}

void LeftPanel::ShowButtonsAnimation() {
  // Enabling again restarts the entrance, so calls still waiting from an earlier run must not mix
  // with the new ones.
  _showButtonsAnimation.Kill();
  _showButtonsAnimation = Sequence(this);
  for (const SetButton& entry : setButtons) {
    const Ref<RetractableBase> retractable = entry.LeftButton->Retractable();
    if (!retractable) continue;
    retractable->MoveToHidePosition();
    // Show does not hold up the sequence, only the gap does: the third button starts at 0.2 s,
    // while the first is still moving. The reference is tested again because the call runs later.
    _showButtonsAnimation.Call(this, [retractable] {
      if (retractable) retractable->Show(kSetButtonSeconds, 1);
    });
    _showButtonsAnimation.Wait(kSetButtonGap);
  }
}

void LeftPanel::SelectNewButton(Ref<LeftButton> button) {
  PlayOnce(changeSound);
  _selectedButton = button;
  button->Selected(_selectBox);
  if (const SetButton* entry = FindButton(button); entry && entry->WinterDecorSet) entry->WinterDecorSet->Activate();
}

void LeftPanel::HandleButtonClick(Ref<LeftButton> button) {
  // Unlike the tabs, tapping the chosen button again is not ignored: its set is closed and opened
  // and the sound plays once more.
  UnselectedCurrentButton();
  SelectNewButton(button);
}

void LeftPanel::UnselectedCurrentButton() {
  if (!_selectedButton) return;
  _selectedButton->Unselected(_defaultBox);
  if (const SetButton* entry = FindButton(_selectedButton); entry && entry->WinterDecorSet)
    entry->WinterDecorSet->Deactivate();
}

const SetButton* LeftPanel::FindButton(const Ref<LeftButton>& button) const {
  const auto found = std::ranges::find(setButtons, button, &SetButton::LeftButton);
  return found == setButtons.end() ? nullptr : &*found;
}

}  // namespace WinterReception
