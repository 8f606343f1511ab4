/*
 * Checks film decoding, the queue of films that play between scenes, and the caching of films
 * fetched from a web server. A VideoHandler names the scene to go to after its film, and Play puts
 * it in a static queue that the VideoPlayer scene works off through VideoPlayback. Downloads go
 * through LoadableVideo, against a local WebServer that can be told to cut, stall or serve the
 * wrong bytes. Most cases load an empty scene first, act, and then run frames until a condition
 * holds. ExpectError stands before the step that logs the error it names.
 */
#include "engine/film/film_reader.h"
#include "engine/formats/files.h"
#include "engine/render/texture.h"
#include "framework/scenes/scene_loader.h"
#include "framework/views/warning_panel.h"
#include "media/audio/audio_controller.h"
#include "media/video/loadable_video.h"
#include "media/video/video_handler.h"
#include "media/video/video_playback.h"
#include "support/network.h"
#include "support/web_server.h"

namespace {

Asset<Film> Tour() { return Catalog::Load<Film>("town/tour"); }
bool IsMusicMuted() { return AudioController::GetGroup(StreamGroup::MUSIC).IsMuted(); }

// Waits for both conditions, because the scene's name alone does not tell that loading has
// finished, and a test goes on to act or look at once.
void RunUntilScene(const char* scene) {
  RunUntil([scene] { return World::ActiveScene() == scene && !SceneLoader::IsLoadingLevel(); });
}

TEST(FilmReader, TheCookedFilmHasUprightMovingPicturesAndSound) {
  FilmReader reader(Tour()->file);
  // The copy keeps the first picture's pixels, so that after AdvanceTo they can be held against
  // what the reader's texture shows then.
  const Asset<Texture> first = reader.GetTexture()->Copy();
  EXPECT_EQ(first->Size(), IVec2(1600, 720)) << "a texel a pixel on the widest and on 16:9 screens of 720 lines";
  // Row 0 is the bottom of the picture: the sky is read at Height() - 1 and the grass at 0. A film
  // decoded upside down would swap the two and fail both comparisons.
  const Color sky = first->At({300, first->Height() - 1}), grass = first->At({300, 0});
  EXPECT_GT(sky.b, sky.g);
  EXPECT_GT(grass.g, grass.b);
  EXPECT_TRUE(reader.AdvanceTo(3));
  EXPECT_FALSE(std::ranges::equal(first->Pixels(), reader.GetTexture()->Pixels()));
  // 12.1 lies past the end of a film whose sound lasts about 12 seconds, and there AdvanceTo
  // answers false.
  EXPECT_FALSE(reader.AdvanceTo(12.1));
  EXPECT_NEAR(FilmReader::ExtractSound(Tour()->file, TestFolder() / "sound.wav")->Length(), 12, 0.2);
}

// Of the pictures that the film passes between two frames, only the last is converted.
TEST(FilmReader, ConvertsOnlyTheLastOfThePicturesThatItPasses) {
  FilmReader reader(Tour()->file);
  const int height = reader.GetTexture()->Height();
  EXPECT_EQ(reader.RowsConverted(), height) << "the first picture";
  EXPECT_TRUE(reader.AdvanceTo(2));
  EXPECT_EQ(reader.RowsConverted(), 2 * height) << "48 pictures passed, and one converted";
  reader.AdvanceTo(2);
  EXPECT_EQ(reader.RowsConverted(), 2 * height) << "still the same picture";
  // 48 pictures in two seconds make 24 a second, so one lasts about 0.042 s. A step of 0.05 s
  // therefore reaches the next picture and costs one more conversion.
  reader.AdvanceTo(2.05);
  EXPECT_EQ(reader.RowsConverted(), 3 * height);
}

TEST(Video, SkippingCompletesAllThatAreLeftOnceAndGivesTheMusicBack) {
  LoadTestScene("[]");
  int completed = 0;
  for (const char* next : {"Map", "Map", "Showcase"})
    VideoHandler(next).Video(Tour()).OnComplete({Owner::RunLong(), [&] { ++completed; }}).Play();
  // The film lasts about 12 seconds, so after 15 the first has completed by itself and the second
  // is playing. The music stays muted between films of one queue.
  RunSeconds(15);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(IsMusicMuted());
  // Two skips in a row with no frame between them: the count must still end at 3, one for each
  // queued film, and the scene is that of the last handler, Showcase.
  World::Find<VideoPlayback>()->SkipVideo();
  World::Find<VideoPlayback>()->SkipVideo();
  RunUntilScene("Showcase");
  EXPECT_EQ(completed, 3);
  EXPECT_FALSE(IsMusicMuted());
}

TEST(Video, WithNothingQueuedTheSceneLeadsBackAndRestoresNothing) {
  LoadTestScene("[]");
  QELSettings::settings().first_scene_name = "Showcase";
  // Music is switched off beforehand, so that a wrong restore would show. Playback that muted
  // nothing must leave it muted on the way out.
  AudioController::EnableMusic(false);
  ExpectError("Info of Video are not found");
  SceneLoader::SwitchToScene(Scenes::VideoPlayer);
  RunUntilScene("Showcase");
  EXPECT_TRUE(IsMusicMuted());
  // An index or name that the catalogue of videos does not hold throws at once, before anything is
  // queued by Play.
  EXPECT_THROW(VideoHandler("Map").Video(0, "tour"), std::out_of_range);
}

TEST(Video, APlayThatComesDuringASceneChangeOrAFilmWaitsInTheQueue) {
  using testing::Contains, testing::HasSubstr;
  LoadTestScene("[]");
  SceneLoader::SwitchToScene("Showcase");
  // SwitchToScene has only just been called, so this Play finds a transition under way. It is
  // logged as delayed and its film stays queued behind the change.
  VideoHandler("Map").Video(Tour()).Play();
  RunUntilScene("Showcase");
  EXPECT_THAT(Recorded("log"), Contains(HasSubstr("Play video delayed because Scene transition still in progress.")));

  VideoHandler("Map").Video(Tour()).Play();
  RunUntilScene("VideoPlayer");
  VideoHandler("Showcase").Video(Tour()).Play();
  EXPECT_THAT(Recorded("log"), Contains(HasSubstr("Play video delayed because current scene already played video.")));
  ExpectError("VideoHandler: You can't clear playable queue because video playing right now.");
  VideoHandler::ClearPlayQueue();
  // Three Play calls were made and three entries remain: the refused clear removed nothing, and
  // the film now playing still counts as queued.
  EXPECT_EQ(VideoHandler::videoQueue.size(), 3u);
  World::Find<VideoPlayback>()->SkipVideo();
  RunUntilScene("Showcase");
}

TEST(Video, AFilmThatFailsIsLeftAndALateReadinessFromThePlayerIsNotHeard) {
  LoadTestScene("[]");
  ExpectError("Video playback skipped with error");
  VideoHandler("Showcase").Video("films/none-such.mp4").Play();
  // Stops while VideoPlayback can still be found, since the next check reads the FilmScreen of the
  // player scene, before Showcase takes over.
  RunUntil([] { return World::Find<VideoPlayback>() && VideoHandler::videoQueue.empty(); });
  EXPECT_FALSE(World::Find<FilmScreen>()->prepared.HasHandlers());
  RunUntilScene("Showcase");
}

TEST(Video, TheSplashHoldsTheFirstSceneChange) {
  LoadTestScene("[]");
  QELSettings::settings().splash_video_path = Tour()->file;
  SplashMovie::Play();
  SceneLoader::SwitchToScene("Showcase");
  // Five seconds is well inside the film's twelve, so the requested change must still be pending:
  // the sound plays and the active scene is still Test.
  RunSeconds(5);
  EXPECT_TRUE(World::Find<FilmScreen>()->sound.IsPlaying());
  EXPECT_EQ(World::ActiveScene(), "Test");
  RunUntilScene("Showcase");
}

class VideoDownload : public testing::Test {
 protected:
  VideoDownload() { LoadTestScene("[]"); }

  void Play() { VideoHandler("Showcase").VideoURLAndCache(url).Play(); }
  // Asks through a new LoadableVideo, so the answer depends on the URL's cache and not on the
  // state of a download in hand.
  bool IsCached() const { return LoadableVideo(url).IsCached(); }

  // Starts a download of its own, which reports the cached file's path, or "" for none, into `reported`.
  std::shared_ptr<LoadableVideo> Download() {
    // A third value beside a path and "", so that a test can tell a callback that has not come
    // from one that reported failure.
    reported = "nothing yet";
    const auto video = std::make_shared<LoadableVideo>(url);
    // The callback writes into the fixture through `this`, so it must not fire once the fixture is
    // gone.
    video->OnVideoCached({Owner::RunLong(), [this](const std::string& path) { reported = path; }}).LoadAsync();
    return video;
  }

  // Must stay declared before `url`, which calls server.Url() in its initializer: members are
  // built in the order of their declaration.
  WebServer server;
  const std::string url = server.Url("/tour.mp4"), film = *ReadFile(Tour()->file);
  std::string reported;
};

TEST_F(VideoDownload, ItIsFetchedOnceAndThenPlaysOffline) {
  server.Serve("/tour.mp4", film);
  // Wifi has to come first, since that round fills the cache. The second round has no network and
  // can play only from the cached file, which leaves the server with a single request.
  for (const NetworkState network : {NetworkState::Wifi, NetworkState::None}) {
    Platform::SetNetwork(network);
    Play();
    RunUntil([] { return World::Find<FilmScreen>() && World::Find<FilmScreen>()->sound.IsPlaying(); });
    World::Find<VideoPlayback>()->SkipVideo();
    RunUntilScene("Showcase");
  }
  EXPECT_EQ(server.RequestCount("/tour.mp4"), 1);
}

TEST_F(VideoDownload, AMissingCutOrCorruptOneIsSkippedAndNotCached) {
  ExpectError("VideoClip ");
  ExpectError("Video playback skipped with error");
  // In order: nothing is served at the address, the film breaks off, and a web page comes in place
  // of a film. The last arrives whole, so a complete transfer alone must not be enough to cache
  // it.
  const std::function<void()> faults[] = {[] {}, [&] { server.Serve("/tour.mp4", film, WebServer::Fault::Cut); },
                                          [&] { server.Serve("/tour.mp4", "<html>Please log in</html>"); }};
  for (const auto& fault : faults) {
    fault();
    Play();
    RunUntilScene("Showcase");
    EXPECT_FALSE(IsCached());
  }
}

TEST_F(VideoDownload, AFileThatCannotBeWrittenIsReportedAsNone) {
  server.Serve("/tour.mp4", film);
  // A directory already standing at the cache path keeps a file from being put there, which makes
  // the write fail although the download itself is good.
  std::filesystem::create_directories(LoadableVideo(url).GetCachePath());  // where the file would go
  ExpectError("VideoClip ");
  const auto video = Download();
  RunUntil([&] { return video->isDone(); });
  EXPECT_EQ(reported, "");
}

TEST_F(VideoDownload, AListIsCachedAheadOneAfterAnother) {
  for (const char* name : {"/a.mp4", "/b.mp4"}) server.Serve(name, film);
  ExpectError("VideoClip ");  // the missing one, which does not hold up the last
  LoadTestScene(
      fmt::format(R"(- {{node: Cache, DownloadAndCacheVideos: {{root: "{}", urlVideo: ["", a.mp4, c.mp4, b.mp4]}}}})",
                  server.Url("/")));
  // Waiting for b.mp4 is enough, as it is the last in the list and the entries are taken one after
  // another. The empty entry and the missing c.mp4 both come before it.
  RunUntil([&] { return LoadableVideo(server.Url("/b.mp4")).IsCached(); });
  EXPECT_TRUE(LoadableVideo(server.Url("/a.mp4")).IsCached());
  World::Find<DownloadAndCacheVideos>()->PrepareAll();  // finds them there
  RunSeconds(1);
  // One request for each of the two films. The second left over after PrepareAll gives any
  // needless new request time to reach the server.
  EXPECT_EQ(server.RequestCount("/a.mp4") + server.RequestCount("/b.mp4"), 2);
}

TEST_F(VideoDownload, ALostNetworkDuringASceneChangeShowsTheWaitingPanelUntilItIsBack) {
  QELSettings::settings().asset_bundle_request_timeout = 5;
  server.Serve("/tour.mp4", film, WebServer::Fault::Stall);
  ExpectError("stopped sending");
  std::make_shared<LoadableVideo>(url)->LoadForNextScene();
  SceneLoader::SwitchToScene("Showcase");
  // Half the film has been sent and the server is silent, so the download is surely open when the
  // network goes. Until then a slow transfer alone must not bring up the panel.
  RunUntil([&] { return server.HalfSentCount("/tour.mp4") > 0; });
  EXPECT_FALSE(WarningPanel::IsShown());
  Platform::SetNetwork(NetworkState::None);
  RunUntil(WarningPanel::IsShown);
  Platform::SetNetwork(NetworkState::Wifi);
  RunUntil([] { return !WarningPanel::IsShown(); });
  RunUntilScene("Showcase");
}

TEST_F(VideoDownload, HalfAFileNeverCountsAsCachedAndAStallIsGivenUp) {
  QELSettings::settings().asset_bundle_request_timeout = 5;
  server.Serve("/tour.mp4", film, WebServer::Fault::Stall);
  ExpectError("stopped sending");
  const auto video = Download();
  RunUntil([&] { return video->progress() > 0; });
  EXPECT_FALSE(IsCached());  // as a kill at this moment would leave it
  RunUntil([&] { return video->isDone(); });
  EXPECT_EQ(reported, "");
  EXPECT_FALSE(IsCached());

  // Given up by its owner in the middle, it reports no file either.
  const auto dropped = Download();
  RunUntil([&] { return dropped->progress() > 0; });
  dropped->Dispose();
  // Waits on the report itself. Download() had set `reported` back to "nothing yet", so the ""
  // left by the first download cannot pass for this one's answer.
  RunUntil([&] { return reported != "nothing yet"; });
  EXPECT_EQ(reported, "");
  EXPECT_FALSE(IsCached());
}

}  // namespace
