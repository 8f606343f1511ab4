// Downloads in the real game: killed in the middle, fetched again at the next start, and used offline after that.
#include "cook/bundles.h"
#include "engine/content/catalog.h"
#include "engine/film/film_screen.h"
#include "engine/formats/files.h"
#include "support/player.h"
#include "support/test_folder.h"
#include "support/web_server.h"

namespace {

using engine::Data;
namespace fs = std::filesystem;

// Request paths on the test server. Each test passes the same constant to Serve and to the
// counters, so an answer and its count concern one path.
constexpr const char* kRussian = "/AndroidBundles/russian.locale";
constexpr const char* kFilm = "/tour.mp4";

// What a half-written download leaves in the video cache, beside the file that would count.
bool HasDraftOf(const fs::path& file) {
  // The cache folder may not exist yet while the kill condition is being polled, and
  // directory_iterator throws on a missing folder.
  if (!fs::is_directory(file.parent_path())) return false;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
    // The added dot keeps the finished file out: for tour.mp4, a name such as tour.mp4.x matches
    // but tour.mp4 itself doesn't. An empty draft doesn't count either.
    if (entry.path().filename().string().starts_with(file.filename().string() + ".") && entry.file_size() > 0)
      return true;
  }
  return false;
}

// The game with bundles switched on against the server, and a scene whose button plays a film from it. A stalled
// answer holds on long after the test has killed the game.
class Downloads : public testing::Test {
 protected:
  Downloads() {
    cook::WriteBundles(TestFolder() / "site/AndroidBundles");
    server->ServeFolder("/", TestFolder() / "site");
    // These texts go through fmt::format, so doubled braces come out as single ones and each lone
    // {} takes a server URL.
    const engine::ContentEntry content[] = {{"asset", "ProjectSettings",
                                             Data::FromYaml(fmt::format(R"(QELSettingsData: {{
            locale_text_format: JsonSingleRoot, asset_bundle_storage_enabled: true,
            global_bundle_storage_path: "{}", asset_bundle_request_timeout: 600}})",
                                                                        server->Url("/")))},
                                            {"scene", "VideoShelf",
                                             Data::FromYaml(fmt::format(R"(
- {{node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {{background: ink}}}}
- node: Shelf
  Canvas: {{}}
  children:
    - node: Film
      template: ui/round_button
      with: {{icon: video, color: violet}}
      PlayVideoButton: {{videoInfo: {{videoMode: URLAndCache, videoSource: "{}", nextScene: VideoShelf}}}}
)",
                                                                        server->Url(kFilm)),
                                                            "town/VideoShelf.scene.yaml")}};
    engine::Catalog::WriteIndex(TestFolder(), content);
  }

  PlayOptions Options(const char* network, const char* scene = "") const {
    return {.scene = scene,
            .arguments = {"--content", TestFolder(), "--language", "Russian", "--network", network, "--ads", "all"}};
  }

  // Optional so that a test can destroy the server midway with reset(). It is built before the
  // constructor body runs, which already needs its Url.
  std::optional<WebServer> server{std::in_place};
  // Read while members are initialised, so before the constructor body writes the test's own
  // index.
  const std::string film = *engine::ReadFile(engine::Catalog::Load<engine::Film>("town/tour")->file);
};

TEST_F(Downloads, ALanguageBundleKilledHalfWayIsFetchedWholeAtTheNextStartAndThenWorksOffline) {
  server->Serve(kRussian, *engine::ReadFile(TestFolder() / "site/AndroidBundles/russian.locale"),
                WebServer::Fault::Stall);
  Player player(Options("wifi"));
  player.KillWhilePlaying(10, [&] { return server->HalfSentCount(kRussian) > 0; });
  EXPECT_FALSE(fs::exists(TestFolder() / "player/cache/Bundles/_russian%2Elocale"));

  // Replaces the stalled answer before the restart; otherwise the second fetch would hang too.
  server->Serve(kRussian, *engine::ReadFile(TestFolder() / "site/AndroidBundles/russian.locale"));
  player.Restart(Options("wifi", "MainMenu"));
  // One request from the killed run and one from the restart.
  EXPECT_EQ(server->RequestCount(kRussian), 2);
  EXPECT_EQ(player.Setting("CurrentLanguage"), 30);
  // However the testers' menu ends, it gives the interval between interstitials back.
  player.Wait(1);
  player.OpenTestersMenu();
  player.Tap("Update bundles");
  player.Until("MainMenu");
  player.Wait(1.5);
  player.Tap("Menu/Play");
  player.Until("Map", 2);
  player.Quit();

  // With the server destroyed and the network set to none, the bundle can only come from what the
  // last run stored.
  server.reset();
  player.Restart(Options("none", "MainMenu"));
  player.Wait(1);
  player.Tap("Menu/Play");
  player.WaitForEvent("sound", "zumclub_1");
  EXPECT_EQ(player.Setting("CurrentLanguage"), 30);
}

TEST_F(Downloads, AFilmKilledHalfWayIsFetchedAgainAndThenPlaysOfflineAfterARestart) {
  const fs::path cached = TestFolder() / "player/VideoCache/tour.mp4";
  server->Serve(kFilm, film, WebServer::Fault::Stall);
  Player player(Options("wifi", "VideoShelf"));
  player.Tap("Shelf/Film");
  // Waits for both halves of the state: bytes sent by the server and bytes written to disk. Killed
  // sooner, the game might leave no draft, and the later check that it is gone would prove
  // nothing.
  player.KillWhilePlaying(10, [&] { return server->HalfSentCount(kFilm) > 0 && HasDraftOf(cached); });
  EXPECT_FALSE(fs::exists(cached));

  server->Serve(kFilm, film);
  // The first pass downloads the film, the second must play it from the cache.
  for (const char* network : {"wifi", "none"}) {
    player.Restart(Options(network, "VideoShelf"));
    player.Tap("Shelf/Film");
    player.Until("VideoPlayer");
    player.WaitForEvent("sound", "Film");
    player.Tap("Skip");
    player.Until("VideoShelf");
    // The second pass ends here: the optional is empty by then, and the counts below would
    // dereference it.
    if (!server) continue;
    EXPECT_EQ(server->RequestCount(kFilm), 2);
    EXPECT_TRUE(fs::exists(cached));
    EXPECT_FALSE(HasDraftOf(cached));  // what the kill left is gone
    server.reset();
  }
}

}  // namespace
