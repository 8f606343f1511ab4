#include "framework/scenes/scene_loader.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/service_fade.h"
#include "framework/views/service_message.h"
#include "framework/views/warning_panel.h"
#include "media/audio/audio_controller.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;

// Takes half a second, and throws if it is called "bad".
struct Download : LoadableObject {
  // The list is held by reference and must outlive the download; here it belongs to the fixture.
  Download(std::string name, std::vector<std::string>& begun) : LoadableObject(std::move(name)), begun(begun) {
    // At a progress of one half this is 1024 of 2048 bytes, which the message shows as "1/2 Kb".
    content_length = 2048;
  }
  float progress() const override { return 0.5f; }
  Routine GetInstruction() override {
    // The name is noted before the wait, so the list gives the order of starting and also holds
    // downloads that fail.
    begun.push_back(identifier());
    co_await RealSeconds(0.5f);
    if (identifier() == "bad") throw std::runtime_error("no route");
  }

  std::vector<std::string>& begun;
};

// ScenesList names the scene being left, not the one to go to: the offer steps in on the way from
// "Home" to "Park".
struct Detour : SceneOfferBase {
  int priority() const override { return 50; }
  bool type() const override { return true; }
  std::string OfferScene() const override { return "Detour"; }
  SceneNames ScenesList() const override { return {"Home"}; }
};

struct FullscreenAd : SleeplessSceneBaseOffer {
  int priority() const override { return -300; }
  bool type() const override { return true; }
  SceneNames ScenesList() const override { return {"Home"}; }
  bool CanBeShown(const std::string&, const std::string&) override { return true; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    // The ad only reports itself as visible. Nothing here takes that back, so the test using it
    // has to.
    AdsInterop::SetFullscreenAdVisible(true);
    return OfferReply::ShowWithAds;
  }
};

// Counts what is read ahead for "Park"; what is read for "Detour" fails.
int parks_read_ahead = 0;
// These two constants exist for their initialisers, which register the readers before the tests
// start. Nothing reads them afterwards, hence maybe_unused.
[[maybe_unused]] const bool kReadsAheadForPark = SceneLoaderBase::ReadAheadFor("Park", [] { ++parks_read_ahead; });
[[maybe_unused]] const bool kReadsAheadForDetour =
    SceneLoaderBase::ReadAheadFor("Detour", [] { throw std::runtime_error("the disk is gone"); });

// The fixture is an Object too, so that a test can give this as the owner of its callbacks.
class SceneLoaderTest : public testing::Test, public Object {
 protected:
  SceneLoaderTest() {
    for (const char* name : {"Home", "Park", "Detour"}) Catalog::Add({"scene", name, Data(Data::List{})});
    // Offers registered elsewhere in the program would otherwise step into these transitions.
    MarkedSceneOffers().clear();
    QELSettings::settings().first_scene_name = "Home";
    World::LoadNow("Home");
  }

  // Gives 0 for no cover and 1 for a full one. A fade that does not exist or is not live counts as
  // no cover.
  static float Cover() {
    const Ref<ServiceFade> fade = ServiceFade::Instance();
    return fade && fade->IsLive() ? fade->Get<AlphaGroup>()->alpha : 0;
  }
  static void GoTo(std::string_view scene) {
    SceneLoader::SwitchToScene(scene);
    // Three seconds leave time for both fades and the load between them.
    RunSeconds(3);
  }
  std::shared_ptr<Download> MakeDownload(std::string name) { return std::make_shared<Download>(name, begun); }

  std::vector<std::string> begun;
};

TEST_F(SceneLoaderTest, CoversLoadsAndUncoversEvenWhilePaused) {
  Clock::SetScale(0);
  const Ref<TransitionHandler> first = SceneLoader::SwitchToScene("Park");
  ExpectError("There is still a transition");
  // A second request during a transition is refused with an error and returns the handler already
  // at work, so Park remains the target.
  EXPECT_EQ(SceneLoader::SwitchToScene("Detour"), first);
  RunSeconds(0.25);
  EXPECT_NEAR(Cover(), 0.5, 0.1);
  EXPECT_EQ(World::ActiveScene(), "Home");
  RunSeconds(0.5);
  EXPECT_EQ(World::ActiveScene(), "Park");
  // Loading counts as finished as soon as the scene is active, while the cover is still fading.
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_GT(Cover(), 0.3);
  RunSeconds(0.5);
  EXPECT_EQ(Cover(), 0);
  EXPECT_EQ(SceneLoader::GetPreviousSceneName(), "Home");
}

TEST_F(SceneLoaderTest, AMissingSceneEndsInTheFirstOneOrStaysCovered) {
  // Leaving Home first makes the return to it visible as a real change of scene.
  GoTo("Park");
  GoTo("Nowhere");
  EXPECT_EQ(World::ActiveScene(), "Home");

  QELSettings::settings().first_scene_name = "Gone";
  ExpectError("First scene Gone are not found.");
  GoTo("Nowhere");
  // With the first scene missing as well there is nothing to show, so the cover stays and a
  // warning panel appears on it.
  EXPECT_EQ(Cover(), 1);
  ASSERT_TRUE(WarningPanel::IsShown());
  EXPECT_TRUE(World::FindNode("Panel/Picture")->Get<Image>()->picture);
}

TEST_F(SceneLoaderTest, GoesByWayOfAnEmptyScene) {
  SceneLoader::SwitchViaEmpty("Park");
  RunSeconds(2);
  EXPECT_THAT(Recorded("scene"), ElementsAre("Home", "None", "Park"));
  // The empty scene in between does not count as the previous one.
  EXPECT_EQ(SceneLoader::GetPreviousSceneName(), "Home");
  EXPECT_EQ(Cover(), 0);
}

TEST_F(SceneLoaderTest, ActivationCanBeHeldBack) {
  float progress = 0;
  SceneLoader::OnLoadProgressChange.Add(this, [&](float now) { progress = now; });
  const Ref<TransitionHandler> transition = SceneLoader::SwitchToScene("Park")->AllowSceneActivation(false);
  RunSeconds(3);
  // The scene is loaded but not activated, and the progress stops at 0.95 until activation is
  // allowed.
  EXPECT_FLOAT_EQ(progress, 0.95f);
  EXPECT_EQ(World::ActiveScene(), "Home");
  transition->AllowSceneActivation();
  RunFrames(3);
  EXPECT_EQ(World::ActiveScene(), "Park");
}

TEST_F(SceneLoaderTest, ReadingAheadBeginsAsTheTransitionToItsSceneIsAppliedAndNoFailureHoldsItBack) {
  SceneLoader::SwitchToScene("Park");
  EXPECT_EQ(parks_read_ahead, 1) << "at once, before the screen has faded";
  EXPECT_EQ(World::ActiveScene(), "Home");
  ExpectError("There is still a transition");
  SceneLoader::SwitchToScene("Park");
  EXPECT_EQ(parks_read_ahead, 1) << "a refused transition reads nothing";
  RunSeconds(3);
  EXPECT_EQ(World::ActiveScene(), "Park");

  ExpectError("the disk is gone");
  GoTo("Detour");
  // The failing reader is reported, and the transition goes on to its end regardless.
  EXPECT_EQ(World::ActiveScene(), "Detour");
  GoTo("Home");
  EXPECT_EQ(parks_read_ahead, 1) << "only a transition to its own scene reads";
}

TEST_F(SceneLoaderTest, AStoppedTransitionDoesNothingMore) {
  MakeDownload("slow")->LoadForNextScene();
  // The first two stops come before the download begins, so it is still waiting for the third one.
  for (const double seconds : {0.0, 0.2, 0.7}) {  // queued, covering, amid the download
    SceneLoader::SwitchToScene("Park");
    RunSeconds(seconds);
    TransitionHandler::Stop();
    EXPECT_EQ(Cover(), 0) << seconds;
    // The wait gives a leftover step of the stopped transition time to show itself, by changing
    // the scene, for instance.
    RunSeconds(2);
    EXPECT_EQ(World::ActiveScene(), "Home") << seconds;
  }
  GoTo("Park");
  EXPECT_EQ(World::ActiveScene(), "Park");
}

TEST_F(SceneLoaderTest, LoadablesRunInOrderAndNoFailureHangsIt) {
  ExpectError("Loadable runtime_error - no route");
  MakeDownload("bad")->LoadOnZeroScene();  // in the background
  MakeDownload("first")->LoadForNextScene();
  MakeDownload("bad")->LoadForNextScene();
  MakeDownload("park")->SetNecessaryFor({"Park"});
  MakeDownload("elsewhere")->SetNecessaryFor({"Detour"});
  SceneLoader::SwitchToScene("Park");
  // After 0.8 seconds the cover is complete and "first" is about 0.3 seconds into its half second.
  RunSeconds(0.8);
  EXPECT_EQ(ServiceMessage::Instance()->Get<Label>()->Text(), "1/2 Kb Please wait, the update is downloading.");
  RunSeconds(3);
  // The background download starts first. Those for the next scene follow in the order they were
  // added, then the one Park needs; "elsewhere" belongs to Detour and is not begun.
  EXPECT_THAT(begun, ElementsAre("bad", "first", "bad", "park"));
  EXPECT_EQ(World::ActiveScene(), "Park");
  EXPECT_FALSE(ServiceMessage::Instance()->IsLive());
}

TEST_F(SceneLoaderTest, AnOfferTakesADetourAndThenRests) {
  const auto offer = std::make_shared<Detour>();
  SceneLoader::AddOffer(offer);
  GoTo("Park");
  EXPECT_EQ(World::ActiveScene(), "Detour");
  // The transition stands at the offer's scene until the offer reports that it is done, and then
  // goes on to Park.
  offer->OnComplete();
  RunSeconds(2);
  EXPECT_EQ(World::ActiveScene(), "Park");
  EXPECT_EQ(SceneLoader::GetPreviousSceneName(), "Home");

  for (const char* arrival : {"Park", "Detour"}) {
    GoTo("Home");
    GoTo("Park");
    EXPECT_EQ(World::ActiveScene(), arrival);
    // Seven hundred frames of 0.1 seconds are 70 seconds. The first round comes soon after the
    // offer and goes straight to Park; after this wait the offer is ready to step in again.
    RunFrames(700, 0.1);
  }
}

TEST_F(SceneLoaderTest, ChildrenSeeASweepBeforeAnAdWhichItWaitsFor) {
  AdsInterop::SetChildrenAudience(true);
  SceneLoader::AddOffer(std::make_shared<FullscreenAd>());
  SceneLoader::SwitchToScene("Park");
  RunSeconds(0.125);
  EXPECT_NEAR(World::FindNode("FadeScreen/Fill")->Get<Image>()->Fill(), 0.5, 0.15);
  RunSeconds(5);
  // Five seconds later the ad still counts as visible, so the scene has not changed.
  EXPECT_EQ(World::ActiveScene(), "Home");
  AdsInterop::SetFullscreenAdVisible(false);
  RunSeconds(1);
  EXPECT_EQ(World::ActiveScene(), "Park");
  EXPECT_EQ(Cover(), 0);
}

TEST_F(SceneLoaderTest, ASimulationShowsAnOfferOverTheScene) {
  const auto offer = std::make_shared<Detour>();
  SceneLoader::AddOffer(offer);
  int changes = 0;
  SceneLoader::SimulateTransition("Home", {this, [&] { ++changes; }});
  RunSeconds(2);
  EXPECT_THAT(World::LoadedScenes(), ElementsAre("Home", "Detour"));
  EXPECT_EQ(Cover(), 0);
  // The callback must wait for the offer to finish, not just for its scene to appear.
  EXPECT_EQ(changes, 0);
  offer->OnComplete();
  RunSeconds(2);
  EXPECT_THAT(World::LoadedScenes(), ElementsAre("Home"));
  EXPECT_EQ(changes, 1);
}

TEST_F(SceneLoaderTest, AnInterruptedFadeCallsBackAtOnce) {
  int calls = 0;
  ServiceFade::FadeScreen(1, 0.5f, {this, [&] { ++calls; }});
  RunSeconds(0.2);
  ServiceFade::FadeScreen(0, 0.5f);
  // The first fade was cut short at 0.2 of 0.5 seconds. Its callback comes with the call that
  // interrupts it, and the last check shows that it does not come again.
  EXPECT_EQ(calls, 1);
  RunSeconds(0.4);
  // The fade back takes its full 0.5 seconds although it starts from a partial cover, so some of
  // it is left after 0.4.
  EXPECT_GT(Cover(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(Cover(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneLoaderTest, OnlyMusicPlaysOnBehindTheCover) {
  const auto plays = [](const char* name) { return AudioController::IsSoundPlaying(name); };
  AudioController::PlaySound("Map Tune", StreamGroup::MUSIC, 1, true);
  AudioController::PlaySound("zumclub_1", StreamGroup::VOICE, 1, true);
  // The download keeps the screen covered long enough for the checks at 0.6 seconds.
  MakeDownload("slow")->LoadForNextScene();
  SceneLoader::SwitchToScene("Park");
  RunSeconds(0.6);
  AudioController::PlaySound("zumclub_2");
  EXPECT_TRUE(plays("Map Tune"));
  EXPECT_FALSE(plays("zumclub_1"));
  // A sound asked for behind the cover does not play, and the same request works once the cover is
  // gone.
  EXPECT_FALSE(plays("zumclub_2"));
  RunSeconds(1);
  AudioController::PlaySound("zumclub_2");
  EXPECT_TRUE(plays("zumclub_2"));
}

}  // namespace
