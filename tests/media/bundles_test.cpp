/*
 * Tests how bundles are downloaded, checked, cached and used for voices, scenes and films, with a
 * local web server in place of the real one. The Bundles fixture cooks a set of bundles, serves
 * them and points the settings at them; a test then spoils one answer, cache entry or setting.
 * Such changes have to be made before Start, which sets up the storage and the manager and begins
 * the first scene change that waits for the bundles. The outcome is judged by the scene reached,
 * the language, the expected errors and the number of requests.
 */
#include "cook/bundles.h"

#include "engine/audio/sound.h"
#include "engine/formats/files.h"
#include "engine/formats/zip.h"
#include "engine/platform/settings.h"
#include "framework/scenes/scene_loader.h"
#include "framework/views/warning_panel.h"
#include "media/bundles/bundles_manager.h"
#include "media/bundles/localization_bundles.h"
#include "media/localization/languages.h"
#include "media/localization/localization_manager.h"
#include "media/video/video_handler.h"
#include "media/video/video_playback.h"
#include "support/network.h"
#include "support/web_server.h"

namespace {

using namespace QEL::AssetBundles;
using Fault = WebServer::Fault;

TEST(ContentPack, NothingInItCanReachOutsideOrMakeObjects) {
  // Builds an index with a single entry, so that the cases differ only in the kind and the file
  // path.
  const auto index = [](const char* kind, const char* file) {
    return ZipEntry{"index.json",
                    fmt::format(R"([{{"kind":"{}","name":"a","description":{{"file":"{}"}}}}])", kind, file)};
  };
  // A pack of the same shape with a plain entry is accepted first, so the refusals below are due
  // to the kind or the path and not to the format.
  EXPECT_TRUE(ContentPack("", WriteZip({index("film", "a"), {"a", "x"}}), TestFolder()).Find("film", "a"));
  // An absolute path, a path that climbs out of the folder and an entry of kind scene: each makes
  // the constructor throw, even where the zip holds the named file.
  const std::vector<ZipEntry> hostile[] = {
      {index("film", "/etc/passwd")}, {index("film", "../a"), {"../a", "x"}}, {index("scene", "a"), {"a", "x"}}};
  for (const auto& files : hostile) EXPECT_THROW(ContentPack("", WriteZip(files), TestFolder()), DataError);
}

class Bundles : public testing::Test {
 protected:
  // The members declared below are built before this body runs, so the folder path and the server
  // can be used here.
  Bundles() {
    cook::WriteBundles(folder);
    // The manifest lies in the same folder under the name AndroidBundles, so this loop serves it
    // too.
    for (const auto& file : std::filesystem::directory_iterator(folder)) Serve(file.path().filename());
    QELSettings::settings().asset_bundle_storage_enabled = true;
    QELSettings::settings().global_bundle_storage_path = server.Url("/");
    Platform::SetLanguage("Russian");
    World::LoadNow("InitScene", Data::List());
  }

  // Serving a name again replaces its earlier answer, which is how a test adds a fault or repairs
  // one.
  void Serve(const std::string& name, Fault fault = Fault::None) {
    server.Serve("/AndroidBundles/" + name, *ReadFile(folder / name), fault);
  }

  static void Start() {
    LocalizationBundlesStorage::Init();
    BundlesManager::StaticAwake();
    SceneLoader::SwitchToScene("Showcase");
  }

  static void ExpectToStartIn(Language lang) {
    Start();
    RunUntil([] { return !SceneLoader::IsLoadingLevel(); });
    EXPECT_TRUE(LocalizationManager::Storage()->IsLanguageReady());
    EXPECT_EQ(Languages::GetLanguage(), lang);
    // A file under the cache folder proves that the voice came out of a downloaded bundle.
    EXPECT_TRUE(
        LocalizationManager::GetSound("zumclub_1")->File().string().starts_with(Platform::CacheFolder().string()));
  }

  // The count is of all requests for the Russian bundle, repeats included. A bundle that was not
  // accepted must not be left in the cache under its expected hash.
  void ExpectFallbackToEnglish(const char* error, int requests) {
    ExpectError(error);
    ExpectToStartIn(Language::English);
    EXPECT_EQ(server.RequestCount(kRussian), requests);
    EXPECT_FALSE(BundleCache::Holds(kRussian, BundleHash::OfBytes(*ReadFile(folder / "russian.locale"))));
  }

  static void SwitchTo(const char* scene) {
    SceneLoader::SwitchToScene(scene);
    // The scene name alone is not enough, since the checks that follow rely on bundles which
    // loading brings in or drops.
    RunUntil([scene] { return World::ActiveScene() == scene && !SceneLoader::IsLoadingLevel(); });
  }

  static constexpr const char* kRussian = "/AndroidBundles/russian.locale";
  const std::filesystem::path folder = TestFolder() / "AndroidBundles";
  WebServer server;
};

TEST_F(Bundles, AStallFallsBackToTheMainLanguage) {
  QELSettings::settings().asset_bundle_request_timeout = 5;  // which the other downloads meet on a busy machine too
  Serve("russian.locale", Fault::Stall);
  // Two requests: the first and one repeat.
  ExpectFallbackToEnglish("Load error: Timeout", 2);
}

TEST_F(Bundles, ACutConnectionIsRepeatedOnceForFreeAndNotForEver) {
  Serve("russian.locale", Fault::Cut);
  // One more than after a stall: the cut connection is repeated once without being counted, then
  // come the two ordinary attempts, which makes 3.
  ExpectFallbackToEnglish("Load error", 3);
}

TEST_F(Bundles, ASoundBundleWithAnotherHashIsRefused) {
  // The English bytes arrive whole under the Russian address, so only the comparison with the
  // expected hash can tell that they are wrong.
  server.Serve(kRussian, *ReadFile(folder / "english.locale"));
  ExpectFallbackToEnglish("Bundle is Null", 2);
}

TEST_F(Bundles, AMissingOneStopsAtTheUpdateDialog) {
  server.Refuse(kRussian, 404);
  Start();
  RunUntil(WarningPanel::IsShown);
  // Ten more seconds show that the scene change stays held while the dialog is up.
  RunSeconds(10);
  EXPECT_EQ(World::ActiveScene(), "InitScene");
}

TEST_F(Bundles, AFailingServerGivesWayToTheSecond) {
  QELSettings::settings().global_bundle_storage_path = server.Url("/down/");
  // The manifest is the first thing asked for, so its failure already moves everything to the
  // second server and the first is never asked for a bundle.
  server.Refuse("/down/AndroidBundles/AndroidBundles", 503);
  BundlesManager::settings()->global_bundle_storage_alernativePath = server.Url("/");
  ExpectError("Change server");
  ExpectToStartIn(Language::Russian);
  EXPECT_EQ(server.RequestCount("/down/AndroidBundles/russian.locale"), 0);
}

TEST_F(Bundles, ADamagedCacheIsFetchedAgain) {
  // The entry is filed under the right hash but holds other bytes, so finding it is not enough:
  // its content has to be checked.
  BundleCache::Store(kRussian, BundleHash::OfBytes(*ReadFile(folder / "russian.locale")), "half a fi");
  ExpectToStartIn(Language::Russian);
}

TEST_F(Bundles, WithoutAManifestTheBundlesStillCome) {
  server.Refuse("/AndroidBundles/AndroidBundles", 404);
  ExpectToStartIn(Language::Russian);
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  // A missing manifest is accepted as an answer and not asked for again.
  EXPECT_EQ(server.RequestCount("/AndroidBundles/AndroidBundles"), 1);
}

TEST_F(Bundles, WithTheManifestSwitchedOffAnUpdateReloadsNothing) {
  BundlesManager::settings()->manifest_state = ManifestLogic::Disabled;
  ExpectToStartIn(Language::Russian);
  // Without a manifest there is nothing to compare with, so the bundle stays loaded and its
  // request count stays at 1.
  BundlesManager::UpdateAndReloadAllBundles();
  RunFrames(10);
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_TRUE(BundlesManager::GetBundle(0)->isLoaded());
  EXPECT_EQ(server.RequestCount(kRussian), 1);
}

TEST_F(Bundles, TheLastCounterStillFindsItsManifestOffline) {
  Settings::SetInt("MainManifestCacheVersion", 15);
  // The cached manifest is looked up under the stored counter plus one: 15 leads to version 16.
  BundleCache::Store("/AndroidBundles", BundleHash::OfVersion(16), *ReadFile(folder / "AndroidBundles"));
  Platform::SetNetwork(NetworkState::None);
  Start();
  RunUntil([] { return !SceneLoader::IsLoadingLevel(); });
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
}

TEST_F(Bundles, AFailedLanguageCanBeChosenAgainAndOldSoundsStayWhole) {
  ExpectToStartIn(Language::Russian);
  const Asset<Sound> russian = LocalizationManager::GetSound("zumclub_1");
  server.Refuse("/AndroidBundles/english.locale", 500);
  ExpectError("HTTP 500");
  Languages::SetLanguage(Language::English);
  // Progress reaches 1 after a failure too, so this waits for the attempt to finish, not for
  // success. The Russian voices stay in use.
  RunUntil([] { return BundlesManager::GetBundle(0)->progress() == 1; });
  EXPECT_EQ(LocalizationManager::GetSound("zumclub_1"), russian);

  Serve("english.locale");
  // English is already the chosen language, so going by way of Russian makes it a new change, and
  // the bundle is requested again.
  Languages::SetLanguage(Language::Russian);
  Languages::SetLanguage(Language::English);
  RunUntil([] { return BundlesManager::GetBundle(0)->progress() == 1; });
  SwitchTo("Map");  // which reads the new voices
  EXPECT_TRUE(LocalizationManager::Storage()->IsLanguageReady());
  EXPECT_NE(LocalizationManager::GetSound("zumclub_1")->File(), russian->File());
  // The old asset still refers to its file, so changing the language must not delete it.
  EXPECT_TRUE(std::filesystem::exists(russian->File()));
}

TEST_F(Bundles, ASceneBundleComesWithItsScenesAndGoesWithTheOthers) {
  ManagedBundle films(PathInfo("main", "nonlanguage.locale"), false);
  films.dependentScenesArray = {"Showcase"};
  films.unloadOnOtherScenes = true;
  BundlesManager::settings()->bundles.push_back(films);
  // Index 2 relies on the settings already holding two bundles before this one is added.
  const Ref<ManagedBundle> bundle = BundlesManager::GetBundle(2);
  ExpectToStartIn(Language::Russian);  // the first scene change, to Showcase, takes it along
  EXPECT_TRUE(bundle->isLoaded());
  SwitchTo("Map");
  EXPECT_FALSE(bundle->isLoaded());
  SwitchTo("Showcase");  // now as a scene offer
  EXPECT_TRUE(bundle->isLoaded());
  EXPECT_EQ(server.RequestCount("/AndroidBundles/nonlanguage.locale"), 1);  // the rest from the cache
}

TEST_F(Bundles, AFilmComesFromItsBundleAndAMissingOneIsSkipped) {
  ExpectToStartIn(Language::Russian);
  VideoHandler("Map").Video(BundlesManager::nonLocalizedBundle, "tour").Play();
  // The screen only appears some frames later, so it is checked for null before its sound is read;
  // skipping needs the playback to exist.
  RunUntil([] { return World::Find<FilmScreen>() && World::Find<FilmScreen>()->sound.IsPlaying(); });
  World::Find<VideoPlayback>()->SkipVideo();
  RunUntil([] { return World::ActiveScene() == "Map" && !SceneLoader::IsLoadingLevel(); });

  ExpectError("VideoHandler: Video nothing not found in AssetBundle.");
  ExpectError("Video playback skipped with error");
  // A film that cannot be found logs both errors and still leads on to the target scene, so the
  // player is not left waiting.
  VideoHandler("Showcase").Video(BundlesManager::nonLocalizedBundle, "nothing").Play();
  RunUntil([] { return World::ActiveScene() == "Showcase" && !SceneLoader::IsLoadingLevel(); });
}

// A language bundle that comes after another language was chosen files no voices under the wrong name.
TEST_F(Bundles, VoicesThatComeTooLateAreDropped) {
  ExpectToStartIn(Language::Russian);
  const Asset<Sound> russian = LocalizationManager::GetSound("zumclub_1");
  Languages::SetLanguage(Language::English);
  RunUntil([] { return BundlesManager::GetBundle(0)->progress() == 1; });  // its sounds wait for a scene change
  // This has to come before the scene change, which is the moment when the waiting English voices
  // would be filed.
  Languages::SetLanguage(Language::Russian);
  SwitchTo("Map");
  EXPECT_EQ(LocalizationManager::GetSound("zumclub_1"), russian);
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
}

TEST_F(Bundles, WithoutAMainRootThereIsNoSecondServer) {
  QELSettings::settings().global_bundle_storage_path = "";
  BundlesManager::settings()->global_bundle_storage_alernativePath = server.Url("/second/");
  server.Refuse("/first/extra.locale", 503);
  ExpectError("Load error: HTTP 503|Code:503");
  bool answered = false;
  const auto loader = std::make_shared<LoadAssetBundle>(server.Url("/first/extra.locale"));
  // With no restarts allowed, the single failed request ends the load, and the listener is given
  // an empty bundle. Although a second path is set, the loader does not turn to it, because the
  // main root is empty.
  loader->SetWaitNetworkReachable(false).AllowRestartAfterError(0).OnComplete(
      {Owner::RunLong(), [&](const Bundle& bundle) { answered = !bundle; }});
  loader->LoadAsync();
  RunUntil([&] { return answered; });
  EXPECT_FALSE(LoadAssetBundle::isUsingAlternativeServer);
  EXPECT_EQ(server.RequestCount("/first/extra.locale"), 1);
}

}  // namespace
