/*
 * Reads store pages from a local web server, follows an update check that runs on another thread,
 * waits for an acceptable network and schedules reminders. Many answers come later, so tests run
 * frames until a callback has been heard or a routine's handle turns false. Callbacks write into
 * local variables, which have to outlive the frames in which an answer can come.
 */
#include <thread>

#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "framework/settings/const_settings.h"
#include "framework/views/warning_panel.h"
#include "services/network/no_internet_plug.h"
#include "services/network/wait_allow_internet.h"
#include "services/notifications/native_notifications.h"
#include "services/notifications/notification_builder.h"
#include "services/service_settings.h"
#include "services/store/application_info_loader.h"
#include "services/store/in_app_update.h"
#include "support/network.h"
#include "support/touch.h"
#include "support/web_server.h"

namespace {

using namespace QEL::AppStore;
using testing::HasSubstr;

// Several pieces hold a trap: a small badge comes before the real icon, the name contains a
// character entity, the screenshot's address is followed by `2x`, and the description is 120
// letters long.
const std::string kAndroidPage = R"(<img src="https://x/badge=w48"><img class="a" src="https://x/icon=w240">
  <h1 itemprop="name" class="b">Club&#39;town</h1><a href="/store/apps/developer?id=Us">Us</a>
  <div data-screenshot-item-index="0"><img srcset="https://x/shot 2x"></div><meta itemprop="description" content=")" +
                                 std::string(120, 'd') + R"("><div>Current Version</div><span>2.4.1</span>)";

TEST(StorePages, TwoRefreshesShareOneRequestAndTheNextNeedsNone) {
  WebServer server;
  server.Serve("/store/apps/details", kAndroidPage);
  ServiceSettings::Get().android_store_host = server.Url("");
  int answers = 0;
  const ApplicationInfo::Result count(Owner::RunLong(), [&](const auto& info) { answers += bool(info); });
  ApplicationInfo::UpdateCurrent(count);
  ApplicationInfo::UpdateCurrent(count);
  RunUntil([&] { return answers == 2; });
  // False goes with no new request: the stored page answers within the call, so the count is 3 at
  // once while the server has still seen 1 request.
  EXPECT_FALSE(ApplicationInfo::UpdateCurrent(count));
  EXPECT_EQ(answers, 3);
  EXPECT_EQ(server.RequestCount("/store/apps/details"), 1);

  const ApplicationInfo info = *ApplicationInfo::GetCurrent();
  EXPECT_EQ(info.iconURL(), "https://x/icon=w240");
  EXPECT_EQ(info.name(), "Clubtown");
  EXPECT_EQ(info.accountId(), "store/apps/developer?id=Us");
  EXPECT_EQ(info.imageURL(), "https://x/shot");
  // The 120 letters are cut to 95 and three dots, 98 characters in all.
  EXPECT_EQ(info.description, std::string(95, 'd') + "...");
  EXPECT_EQ(info.version, "2.4.1");
}

TEST(StorePages, WithoutAStoreHostNothingIsAskedAndTheBuiltInPageAnswers) {
  Platform::SetKind(PlatformKind::Ios);
  // `account` starts as a text, so that an empty value at the end proves that its callback ran.
  std::optional<std::string> name, account = "unset";
  EXPECT_FALSE(ApplicationInfo::UpdateCurrent(
      {Owner::RunLong(), [&](const auto& info) { name = info ? info->name() : "none"; }}, /*force=*/true));
  EXPECT_EQ(name, "Clubtown");
  AccountInfo owner(PlatformKind::Ios, {Owner::RunLong(), [&](std::optional<std::string> id) { account = id; }});
  owner.LoadMostImportantApp("123");
  RunFrames(2);
  EXPECT_EQ(account, std::nullopt);
  // No track id is made up for the game: it has none.
  EXPECT_EQ(ConstSettings::GetApplicationAlias(PlatformKind::Ios), "");
}

TEST(StorePages, ALookupIsReadAndAnIdCannotChangeAnAddress) {
  EXPECT_EQ(ApplicationInfoLoader::ParseiOSPage(R"({"results": [{"trackId": 123, "other": 1}]})")->trackId, "123");
  // Inside the id `&`, `=` and `/` turn into %26, %3D and %2F, so it stays one value. Greek
  // becomes the `gr` part of the path.
  EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURL("a&id=/b", Language::Greek), "/gr/lookup?bundleId=a%26id%3D%2Fb");
}

TEST(StorePages, AnAccountPageIsReadOnlyInsideItsWindow) {
  WebServer server;
  ServiceSettings::Get().android_store_host = server.Url("");
  const std::string link = R"(<a href="/store/apps/details?id=org.first">)", filler(200000, ' ');
  // In both pages the link starts after 200000 blanks and only what follows it differs. The second
  // page ends with the link, which then lies outside the window.
  for (const auto& [page, expected] : {std::pair(filler + link + filler, "org.first"), {filler + link, "none"}}) {
    server.Serve("/store/apps/dev", page);
    std::string found;
    AccountInfo account(PlatformKind::Android,
                        {Owner::RunLong(), [&](std::optional<std::string> id) { found = id.value_or("none"); }});
    account.LoadMostImportantApp("store/apps/dev?id=5");
    // An empty answer is stored as `none`, so this wait ends for the second page as well.
    RunUntil([&] { return !found.empty(); });
    EXPECT_EQ(found, expected);
  }
}

// Answers as the store would: from a thread of its own.
class StoreOnItsThread : public InAppUpdate::IPlatform {
 public:
  // A std::thread that is destroyed while joinable ends the whole program.
  ~StoreOnItsThread() override { Join(); }
  // Told to fail, it throws on the caller's thread before another is started. Otherwise it reports
  // a size of 0 first, then 2048 bytes in steps of 8, both ends included. The thread holds its own
  // shared pointer, so the loadable lives until the last report. A second check needs a Join
  // first, as a joinable thread must not be assigned over.
  void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) override {
    if (fails) throw std::runtime_error("no store");
    _thread = std::thread([loadable] {
      loadable->OnBeginLoadUpdate(0);
      loadable->OnLoadProgressChanged(10);
      loadable->OnBeginLoadUpdate(2048);
      for (int64_t loaded = 0; loaded <= 2048; loaded += 8) loadable->OnLoadProgressChanged(loaded);
    });
  }
  void Join() {
    if (_thread.joinable()) _thread.join();
  }
  bool fails = false;

 private:
  std::thread _thread;
};

TEST(InAppUpdate, ItShowsTheStoresProgressAndWaitsUntilTheStoreSkips) {
  const auto store = std::make_shared<StoreOnItsThread>();
  const auto update = std::make_shared<InAppUpdateLoadable>(store);
  EXPECT_EQ(update->GetProgressBytesString(), "...");
  const RoutineHandle wait = RoutineScheduler::Start(Owner::RunLong(), update->GetEnumerator());
  // These reads overlap the store's writes: a loaded count set against a size from another moment
  // must not push the result over 1.
  for (int look = 0; look < 200; ++look) EXPECT_LE(update->progress(), 1);  // while the store writes
  store->Join();
  // 2048 bytes are 2 Kb of 1024 each.
  EXPECT_EQ(update->GetProgressBytesString(), "2/2 Kb");
  EXPECT_EQ(update->progress(), 1);
  RunFrames(3);
  // A finished download does not end the wait; Dispose does.
  EXPECT_TRUE(wait);
  update->Dispose();
  RunFrames(1);
  EXPECT_FALSE(wait);
}

TEST(InAppUpdate, AFileOfUnknownSizeHasNoProgressAndAStoreThatFailsLetsTheGameStart) {
  const auto store = std::make_shared<StoreOnItsThread>();
  InAppUpdateLoadable update(store);
  // With a size of 0 there is nothing to divide the 10 by, so progress stays at 0.
  update.OnBeginLoadUpdate(0);
  update.OnLoadProgressChanged(10);
  EXPECT_EQ(update.progress(), 0);

  store->fails = true;
  const auto failing = std::make_shared<InAppUpdateLoadable>(store);
  ExpectError("Check app version");
  const RoutineHandle wait = RoutineScheduler::Start(Owner::RunLong(), failing->GetEnumerator());
  RunFrames(1);
  EXPECT_TRUE(failing->isDone());
  EXPECT_FALSE(wait);
}

TEST(WaitAllowInternet, ItExplainsItselfUntilTheNetworkWillDo) {
  LoadTestScene("[]");
  Platform::SetNetwork(NetworkState::None);
  WaitAllowInternet::isUseWiFiOnly = true;
  const RoutineHandle wait = RoutineScheduler::Start(Owner::RunLong(), NetworkReachabilityHandler::WaitAllowLoading());
  RunSeconds(1);
  EXPECT_TRUE(World::Find<WarningPanel>());
  // Mobile is a network, but Wi-Fi only is set, so the panel stays and its toggle is on.
  Platform::SetNetwork(NetworkState::Mobile);
  RunSeconds(1);
  EXPECT_EQ(World::Find<WarningPanel>()->TryGetToggleValue(), true);
  EXPECT_TRUE(wait);
  Platform::SetNetwork(NetworkState::Wifi);
  RunSeconds(1);
  EXPECT_FALSE(wait);
  EXPECT_FALSE(World::Find<WarningPanel>());
}

TEST(WaitAllowInternet, CancellingTheWifiQuestionEndsTheWaitAndTheQuestionSpeaksRussianToo) {
  LoadTestScene("[]");
  Platform::SetLanguage("German");
  // German gets the English text.
  EXPECT_EQ(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), "Waiting for network connection");
  Platform::SetLanguage("Russian");
  Platform::SetNetwork(NetworkState::Mobile);
  WaitAllowInternet::isUseWiFiOnly = true;
  const RoutineHandle wait = RoutineScheduler::Start(Owner::RunLong(), NetworkReachabilityHandler::WaitAllowLoading());
  RunSeconds(0.5);
  const Ref<Node> panel = World::Find<WarningPanel>()->GetNode();
  EXPECT_EQ(panel->FindChild("Panel/Message")->Get<Label>()->Text(), "Рекомендуется использовать только сеть WiFi");
  TapAt(panel->FindChild("Panel/Answers/Cancel")->Get<UiRect>()->WorldArea().Center());
  RunFrames(2);
  // Cancel withdraws the demand for Wi-Fi, and the mobile network then suffices; the network
  // itself has not changed.
  EXPECT_FALSE(WaitAllowInternet::isUseWiFiOnly);
  EXPECT_FALSE(wait);
}

TEST(NoInternetPlug, ItCoversItsPartExactlyWhileOfflineAndNeverForBundlesThatAreOff) {
  Platform::SetNetwork(NetworkState::None);
  LoadTestScene(R"([{node: A, NoInternetPlug: {plug: $PlugA}}, {node: PlugA, active: false},
      {node: B, NoInternetPlug: {plug: $PlugB, forAssetBundlesOnly: true}}, {node: PlugB, active: false}])");
  EXPECT_TRUE(World::FindNode("PlugA"));
  EXPECT_FALSE(World::FindNode("PlugB"));
  Platform::SetNetwork(NetworkState::Mobile);
  // The plugs are right as soon as the scene is loaded, but a later change gets 1.1 seconds to be
  // noticed.
  RunSeconds(1.1);
  EXPECT_FALSE(World::FindNode("PlugA"));
  Platform::SetNetwork(NetworkState::None);
  RunSeconds(1.1);
  EXPECT_TRUE(World::FindNode("PlugA"));
  EXPECT_FALSE(World::FindNode("PlugB"));
}

TEST(Notifications, TheyAreKeptByTheirId) {
  using Builder = NativeNotifications::Builder;
  Builder(7, "Old", "", false).DelaySeconds(5).Build();
  Builder(8, "Gone", "", false).DelaySeconds(5).Build();
  // Takes the place of the first one, which has the same id. With 8 cancelled and the one without
  // a time refused, a single entry is left.
  Builder(7, "New", "", false).TargetTime(/*Sunday*/ 0, 9, 30).Build();
  NativeNotifications::CancelById(8);
  ExpectError("without target time");
  Builder("Never", "").Build();
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), "Notifications: 1 | 7 New 2026-06-07T09:31:00");
}

TEST(Notifications, AReminderBuiltTwiceAimsAtTheSameTimeBothTimes) {
  // `awakeBuild` is off, so just the two calls below build. A target of 90 comes out as 01:30
  // after both, and the English title is taken though Russian is listed first.
  LoadTestScene(R"([{node: A, NotificationBuilder: {awakeBuild: false, info: {id: 5, targetTime: 90},
      localizedText: [{lang: Russian, title: Privet}, {lang: English, title: Hi}]}}])");
  World::Find<NotificationBuilder>()->Build();
  World::Find<NotificationBuilder>()->Build();
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), "Notifications: 1 | 5 Hi 2026-06-02T01:30:00");
}

TEST(Notifications, ARepeatingReminderIsScheduledOnceEvenWhenItsSceneHasGone) {
  // Without a localized text nothing is scheduled, and an error is logged instead.
  ExpectError("localized text for not found");
  LoadTestScene("[{node: A, NotificationBuilder: {info: {repeatRate: 1000}}}]");
  RunSeconds(4);
  for (int visit = 0; visit < 2; ++visit) {
    LoadTestScene(
        "[{node: A, NotificationBuilder: {info: {targetTime: 60, repeatRate: 1000}, localizedText: [{title: Hi}]}}]");
    // The scene goes before the test has run a frame, yet the reminder must get through, and the
    // second visit must not add another entry.
    LoadTestScene("[]");
    RunSeconds(4);
  }
  EXPECT_THAT(*NativeNotifications::GetAllNotifications(),
              testing::AllOf(HasSubstr("Notifications: 1 "), HasSubstr("Hi 2026-06-02T01:00:00")));
}

}  // namespace
