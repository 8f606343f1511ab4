/*
 * Drives ordered views, pop-up panels, the pause, the back key and the quality menu by touches,
 * key presses and passing time, and checks what is left on the screen, in the settings and on the
 * clock. Many tests load a small scene from inline text, act through TapNode or PressEscape, and
 * then let frames or seconds run before looking, because panels fade and grow over time. Views and
 * key listeners are registered by address and outlive no test: each must be taken out before the
 * locals its callbacks use are gone.
 */
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/render/quality.h"
#include "framework/agents/key_listener.h"
#include "framework/core/ads_interop.h"
#include "framework/pause/pause_manager.h"
#include "framework/pause/pause_panel.h"
#include "framework/pause/quality_settings_menu.h"
#include "framework/scenes/scene_loader.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/views/service_message.h"
#include "framework/views/warning_panel.h"
#include "media/localization/localization_manager.h"
#include "support/support.h"
#include "support/touch.h"

namespace {

constexpr Vec2 kCorner{1270, 10};

// The throw comes before the assignment, so a broken view that is told to show keeps visible at
// false. Being told to hide does not throw.
struct View : Object, IOrderedView {
  void OnVisibilityChanged(bool now) override {
    if (now && broken) throw std::runtime_error("broken");
    visible = now;
  }

  bool visible = false, broken = false;
};

// Takes the node's position for a screen point, which holds for nodes on a canvas and not for
// things in the world. The path has to name a node that is there, since the result is used as it
// is.
void TapNode(std::string_view path) { TapAt(Vec2(World::FindNode(path)->Position())); }

void PressEscape() {
  InputFeed::KeyDown(Key::Escape);
  RunFrames();
  // The 0.6 seconds after the release belong to the press: callers look straight afterwards for a
  // panel that has closed and do not wait for its fade themselves.
  InputFeed::KeyUp(Key::Escape);
  RunSeconds(0.6);
}

TEST(OrderedViews, OnlyTheHighestOrderShows) {
  View banner, link, dialog, twin;
  const auto seen = [&] {
    return fmt::format("{:d}{:d}{:d}{:d}", banner.visible, link.visible, dialog.visible, twin.visible);
  };
  // A view added without an order goes one above the highest so far. In the empty stack dialog
  // gets 1, so twin, added at 1, shares the top with it and both show: "0011" in the order banner,
  // link, dialog, twin.
  OrderedViewsManager::AddView(&dialog);
  OrderedViewsManager::AddView(&link, -100);
  OrderedViewsManager::AddView(&banner, std::numeric_limits<int>::min());
  OrderedViewsManager::AddView(&twin, 1);
  EXPECT_EQ(seen(), "0011");
  AdsInterop::SetFullscreenAdVisible(true);
  EXPECT_EQ(seen(), "0000");
  AdsInterop::SetFullscreenAdVisible(false);
  // Adding link again without an order moves it from -100 to the top, where it covers dialog and
  // twin.
  OrderedViewsManager::AddView(&link);
  EXPECT_EQ(seen(), "0100");
  // dialog and twin go while link still covers them. Once link is out, banner is the last one
  // left, so even the lowest possible order shows.
  for (View* view : {&dialog, &twin, &link}) OrderedViewsManager::RemoveView(view);
  EXPECT_EQ(seen(), "1100");  // one that is removed is not told
}

TEST(OrderedViews, LostAndFailingViewsGiveWay) {
  View low, broken;
  broken.broken = true;
  OrderedViewsManager::AddView(&low);
  // The view dies at the end of this statement while it is still registered, one above low. The
  // log line about order 2 checked below is about this one.
  OrderedViewsManager::AddView(std::make_unique<View>().get());
  ExpectError("Ordered View runtime_error - broken");
  // As the new top view, broken is told to show and throws. low must show after that, so a failing
  // view may not leave the screen empty.
  OrderedViewsManager::AddView(&broken);
  EXPECT_TRUE(low.visible);
  EXPECT_THAT(Recorded("log"), testing::Contains(testing::HasSubstr("order 2 was removed from memory")));
}

TEST(DialoguePanel, IgnoresItsBlockerWhileItGrows) {
  LoadTestScene(
      "[{node: Hud, Canvas: {}, children: [{node: Settings, template: framework/settings_panel, SettingsPanel: "
      "{anim_duration: 1}}]}]");
  RunFrames();
  const Ref<SettingsPanel> dialog = World::Find<SettingsPanel>();
  dialog->TogglePannel();
  // The growth of one second has barely begun, so this tap beside the panel must be ignored. The
  // same tap after 1.1 seconds closes it.
  TapAt(kCorner);
  EXPECT_TRUE(dialog->isVisible());
  RunSeconds(1.1);
  TapAt(kCorner);
  EXPECT_FALSE(dialog->isVisible());
  // isVisible turns false as soon as closing starts, but the blocker stays until the closing
  // animation has run its second.
  EXPECT_TRUE(World::FindNode("Blocker"));
  RunSeconds(1.1);
  EXPECT_FALSE(World::FindNode("Blocker"));
}

TEST(WarningPanel, ASecondOneHidesTheFirstUntilItCloses) {
  const Ref<WarningPanel> first = WarningPanel::ShowPleaseWait();
  // The two ready-made notices share one panel, while Show with a text of its own opens a second.
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(), first);
  int accepted = 0;
  const Ref<WarningPanel> second = WarningPanel::Show("Really?")->OnAccept({first, [&] { ++accepted; }});
  RunSeconds(0.5);
  EXPECT_FALSE(first->IsLive());
  TapNode("Accept");
  TapNode("Accept");  // it is still fading
  RunSeconds(1);
  EXPECT_EQ(accepted, 1);
  // A Ref tests false once its object is destroyed. second is gone for good, whereas first was
  // just switched off and is the current panel again.
  EXPECT_FALSE(second);
  EXPECT_EQ(WarningPanel::Instance(), first);

  TapAt(kCorner);
  RunSeconds(1);
  EXPECT_FALSE(first);
}

TEST(ServiceMessage, ANewMessageCancelsThePendingHide) {
  const Ref<ServiceMessage> message = ServiceMessage::Show("Soon gone", 1);
  // The second message reuses the same object and gives no time, so the hide due after one second
  // must be dropped.
  ServiceMessage::Show("Staying");
  RunSeconds(2);
  EXPECT_TRUE(message->IsLive());
  ServiceMessage::Hide(1);
  RunSeconds(1.1);
  EXPECT_FALSE(message->IsLive());
}

TEST(Pause, FollowsTheApplicationUnlessHeldByHandOrAnAd) {
  PauseManager::StaticAwake();
  World::TellPause(true);
  EXPECT_EQ(Clock::Scale(), 0);
  World::TellPause(false);
  EXPECT_EQ(Clock::Scale(), 1);

  AdsInterop::SetFullscreenAdVisible(true);
  World::TellPause(true);
  EXPECT_FALSE(PauseManager::IsPaused());
  AdsInterop::SetFullscreenAdVisible(false);

  PauseManager::SetPause(true);
  World::TellPause(false);
  // Something else sets the clock running. Within three frames a pause held by hand must have put
  // the scale back to 0.
  Clock::SetScale(1);
  RunFrames(3);
  EXPECT_EQ(Clock::Scale(), 0);
}

TEST(Pause, ThePanelFollowsTheKeyAndItsButtonAndResumesWhenItGoes) {
  LoadTestScene("[{node: Hud, Canvas: {}, children: [{node: Pause, template: framework/pause_panel}]}]");
  RunFrames();
  PressEscape();
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(Platform::SleepTimeout(), Platform::kNeverSleep);
  TapNode("Resume");
  RunSeconds(0.3);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(World::FindNode("Resume"));
  EXPECT_NE(Platform::SleepTimeout(), Platform::kNeverSleep);

  PressEscape();
  // The panel goes with its scene while the game is paused. It has to release the pause and the
  // sleep setting on its way out, or the next scene would start with the clock at 0.
  LoadTestScene("[]");
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_NE(Platform::SleepTimeout(), Platform::kNeverSleep);
}

TEST(Pause, ThePanelTakesTheBackKeyFromTheWayHome) {
  LoadTestScene(R"([{node: Hud, Canvas: {}, children: [
      {node: Home, template: framework/home_button}, {node: Pause, template: framework/pause_panel}]}])");
  RunFrames();
  PressEscape();
  EXPECT_TRUE(PauseManager::IsPaused());
  // Neither the press that opens the panel nor the one that closes it may reach the home button
  // and start a level.
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  PressEscape();
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
}

TEST(QuitMenu, TheBackKeyAsksAndTakesTheQuestionBack) {
  InitLocalization::Init();
  LoadTestScene("[{node: Menu, QuitMenu: {}}]");
  PressEscape();
  EXPECT_TRUE(WarningPanel::IsShown());
  PressEscape();
  EXPECT_FALSE(WarningPanel::IsShown());
  PressEscape();
  EXPECT_FALSE(Application::IsQuitting());
  TapNode("Accept");
  EXPECT_TRUE(Application::IsQuitting());
}

// Writes its letter when it hears Escape; a capital one keeps the key from those that listened before it.
struct Ear : Object {
  // heard is held by reference, so the string must outlive the ear. Passing this as the owner is
  // what lets the destructor find the handler again.
  Ear(std::string& heard, char letter) {
    KeyListener::AddKey(Key::Escape, {this, [&heard, letter](Key) {
                                        heard += letter;
                                        if (std::isupper(letter)) KeyListener::TakeKey();
                                      }});
  }
  ~Ear() override { KeyListener::RemoveHandler(this); }
};

// Each box answers the back key as its kind allows, the newest first, and what listened before hears nothing.
TEST(WarningPanel, TheBackKeyCancelsClosesOrIsKept) {
  LoadTestScene("[]");
  std::string heard;
  const Ear scene(heard, 's');
  int cancelled = 0, accepted = 0;
  const Ref<WarningPanel> waiting = WarningPanel::ShowPleaseWait();
  const Ref<WarningPanel> asking = WarningPanel::Show("Really?")->OnCancel({waiting, [&] { ++cancelled; }});
  PressEscape();
  EXPECT_FALSE(asking);
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(waiting);
  PressEscape();
  EXPECT_FALSE(waiting);

  const Ref<WarningPanel> update =
      WarningPanel::Show("Please update!")->OnAccept({Owner::RunLong(), [&] { ++accepted; }});
  // A panel with an accept action and no cancel action refuses the back key: it stays, accepts
  // nothing and still keeps the key from scene.
  PressEscape();
  EXPECT_TRUE(update);
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(heard, "");
  update->HideMessage();
  RunSeconds(0.6);
  PressEscape();
  EXPECT_EQ(heard, "s");
}

TEST(KeyListener, TheNewestHearsTheKeyFirstAndMayKeepIt) {
  LoadTestScene("[]");
  std::string heard;
  auto first = std::make_unique<Ear>(heard, 'a');
  auto keeper = std::make_unique<Ear>(heard, 'B');
  auto last = std::make_unique<Ear>(heard, 'c');
  PressEscape();
  // The newest, 'c', hears the key first, then 'B' keeps it, so 'a' hears nothing. The exchange
  // also empties heard for the next press.
  EXPECT_EQ(std::exchange(heard, ""), "cB");
  keeper.reset();
  PressEscape();
  EXPECT_EQ(std::exchange(heard, ""), "ca");

  // What the key opens listens from the next press on, and then before everything else.
  std::unique_ptr<Ear> opened;
  Object opener;
  KeyListener::AddKey(Key::Escape, {&opener, [&](Key) {
                                      heard += 'o';
                                      opened = std::make_unique<Ear>(heard, 'D');
                                    }});
  PressEscape();
  EXPECT_EQ(std::exchange(heard, ""), "oca");
  PressEscape();
  EXPECT_EQ(std::exchange(heard, ""), "D");
  // The handler refers to the locals heard and opened, so it must be gone before the test returns.
  KeyListener::RemoveHandler(&opener);
}

TEST(QualitySettingsMenu, KeepsAStoredLevelInRange) {
  constexpr std::string_view kMenu = R"(
    - {node: Menu, Label: {}, QEL::PointerClickHandler: {}, children: [{node: Fill, UiRect: {anchor: fill}}],
       QualitySettingsMenu: {levelName: ., fillProgress: ./Fill, increaseLevel: ., decreaseLevel: .}})";
  const auto fill = [] { return World::FindNode("Fill")->Get<UiRect>()->GetAnchor().max.x; };
  // 9 is past the last level, and loading the menu writes 0 back.
  Settings::SetInt("QualitySettingsLevel", 9);
  LoadTestScene(kMenu);
  EXPECT_EQ(fill(), 1);
  EXPECT_EQ(Settings::GetInt("QualitySettingsLevel"), 0);

  Quality::level_names = {"Low", "Middle", "High"};
  World::Find<QualitySettingsMenu>()->IncreaseLevel();
  // With three levels there are two steps, so level 1 fills half of the bar.
  EXPECT_EQ(fill(), 0.5f);
  // Quality keeps its old level while the menu is open and takes the chosen one when the menu's
  // scene goes.
  EXPECT_EQ(Quality::Level(), 0);
  LoadTestScene("[]");
  EXPECT_EQ(Quality::Level(), 1);
}

TEST(CanvasConstructor, BuildsARowWhoseControlsAnswerFingers) {
  const CanvasConstructor page("Page");
  const Ref<Node> row = CanvasConstructor::AddHorizontal(page.baseObject, 100, 0);
  std::string heard;
  CanvasConstructor::AddButton(row, "Go", {row, [&] { heard += "go "; }});
  CanvasConstructor::AddToggle(row, "Music", true, {row, [&](bool on) { heard += on ? "on" : "off"; }});
  RunFrames();
  // The row is 100 high at the top of a screen 720 high, so its middle is at 670. The toggle
  // starts on, hence "off" after one tap.
  TapAt({100, 670});
  TapAt({1200, 670});
  EXPECT_EQ(heard, "go off");
}

}  // namespace
