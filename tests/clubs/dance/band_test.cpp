// The band and the club's other music: what a play-through cannot time to the frame, or bring about at will.
#include <gmock/gmock.h>

#include "clubs/dance/band/multitrack.h"
#include "clubs/dance/devices/mix_centre.h"
#include "clubs/dance/devices/music_players.h"
#include "clubs/dance/devices/sub_wall.h"
#include "clubs/dance/devices/vinyl_machine.h"
#include "clubs/dance/lights/spotlights.h"
#include "engine/audio/mixer.h"
#include "engine/render/sprite.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "hub/club_fixture.h"
#include "media/audio/audio_controller_base.h"
#include "media/audio/audio_stream_container.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {
namespace {

using Doll = Ref<PersonageController>;

// Both are in seconds: the piece lasts 64, and the joy after it about 2. The tests step to just
// short of a moment and then just past it, as 63 s and then 64.2 s, so an end that comes early or
// late fails.
constexpr float kPiece = 64, kJoy = 2;
// The order matters here and in kHeld: Play takes these three first and then the held ones, so
// dolls[0] has the Congas and dolls[3] the RedGuitar, and the tests rely on those pairs.
constexpr const char* kSeats[] = {"Congas", "DrumKit", "Keys"};
constexpr const char* kHeld[] = {"RedGuitar", "PinkGuitar", "Trumpet"};

// Six idle dolls stand in a row with the band, the booth and the dance floor open around them.
// Tests put dolls on instruments through Play, let the clock run, and then compare what
// MultitrackController reports with where the dolls are and what was paid.
class Band : public Club {
 protected:
  void SetUp() override {
    Open("- include: [/clubs/dance/rooms/band, /clubs/dance/rooms/dj_booth, /clubs/dance/rooms/dance_floor]");
    // Places run from x = 18 to x = 38 in steps of 4, which leaves x = 40 free for the newcomer of
    // a later test.
    for (int i = 0; i < 6; ++i) dolls.push_back(AddDoll({18.f + 4.f * i, -3.5f}));
    // Adds up what the accrual event announces, so that a test can check it against the change in
    // Diamonds(): the balance and the announcement must agree.
    ResourceViewInteractive::OnCallAccrue.Add(Owner::RunLong(),
                                              [this](int count, ResourceType, Vec3) { accrued += count; });
    RunSeconds(0.2);
  }

  static Ref<MultitrackController> Controller() { return Named<MultitrackController>("BandController"); }
  // The first `count` instruments, places first.
  void Play(int count) {
    // With count 5 this seats dolls 0 to 2 and hands dolls 3 and 4 the two guitars, leaving the
    // Trumpet unplayed. A count above 6 would run past both kHeld and dolls.
    for (int i = 0; i < count; ++i) i < 3 ? Seat(dolls[i], kSeats[i]) : Hand(dolls[i], kHeld[i - 3]);
  }
  static int Heard() {
    return static_cast<int>(
        std::ranges::count_if(Controller()->Tracks(), [](const auto& track) { return track.IsPlayed(); }));
  }
  // Both conditions are needed: a seated player is on a taker, while one with a guitar or trumpet
  // stands on none and only holds an activity.
  static bool AllFree(const std::vector<Doll>& dolls) {
    return std::ranges::none_of(
        dolls, [](const Doll& doll) { return doll->IsOnTaker() || doll->TakerComponent()->IsHasActivities(); });
  }

  std::vector<Doll> dolls;
  int accrued = 0;
};

TEST_F(Band, SixPlayersToTheEndOfThePieceArePaidFiveAndLetGo) {
  const int before = Diamonds();
  Play(6);
  EXPECT_EQ(Heard(), 6);
  // At 63 s nothing may be paid yet; the 1.2 s below carry the piece to 64.2 s, just over its end.
  RunSeconds(kPiece - 1);
  EXPECT_EQ(Diamonds(), before);
  RunSeconds(1.2);
  EXPECT_EQ(Diamonds(), before + 5);
  EXPECT_EQ(accrued, 5);
  // The pay comes at the end of the piece and the release only after the joy, so this waits up to
  // 3 s instead of checking at once.
  ASSERT_TRUE(RunUntil([&] { return AllFree(dolls); }, kJoy + 1));
  EXPECT_EQ(Controller()->InstrumentsPlaying(), 0);
  EXPECT_FALSE(Controller()->IsRunning());
  // Held instruments must go back under the Band node, or they would stay with the dolls who
  // played them.
  for (const char* item : kHeld) EXPECT_TRUE(Named(item)->GetNode()->IsWithin(World::FindNode("Band"))) << item;
  // Another whole piece length with nobody playing shows that the five diamonds are paid once and
  // not again.
  RunSeconds(kPiece);
  EXPECT_EQ(Diamonds(), before + 5);
}

TEST_F(Band, FiveOfSixArePaidNothingButAreLetGoAllTheSame) {
  const int before = Diamonds();
  Play(5);
  // Only the Trumpet is missing. The song still runs its full length, but the reward asks for all
  // six instruments.
  RunSeconds(kPiece + 0.2);
  EXPECT_EQ(Diamonds(), before);
  EXPECT_TRUE(RunUntil([&] { return AllFree(dolls); }, kJoy + 1));
  EXPECT_FALSE(Controller()->IsRunning());
}

// All tracks start together, and those that nobody plays run on at a whisper, in step for whoever joins.
TEST_F(Band, TheTracksRunInStepAndOnlyThePlayedAreHeard) {
  Play(1);
  RunSeconds(3);
  const auto& tracks = Controller()->Tracks();
  for (const MultitrackItemData& track : tracks) {
    SCOPED_TRACE(NameOf(track.type));
    EXPECT_TRUE(track.AudioSource()->IsPlaying());
    // Compared with the first track at the same frame, since a track started late would show as a
    // lag in position even though it is playing.
    EXPECT_FLOAT_EQ(track.AudioSource()->Position(), tracks.front().AudioSource()->Position());
    // The doll at the Congas is the only player, and DRUMS1 is her track; the others must sit
    // exactly at stopVolume.
    if (track.type != MultitrackType::DRUMS1) {
      EXPECT_FLOAT_EQ(track.playing.Volume(), MultitrackController::stopVolume);
    }
  }
  // The camera stands 10 before the band at best, so it is never heard at full strength.
  Camera::Main()->GetNode()->SetPosition({Controller()->GetNode()->Position().x, 1, -10});
  RunFrames(2);
  EXPECT_NEAR(tracks.front().playing.Volume(), 1 - 7.f / 27, 0.01f);
  // The guitar joins a song already under way: its track, at index 2, rises from the whisper to
  // the same 0.74 as the first within a frame.
  Hand(dolls[3], "RedGuitar");
  RunFrames();
  EXPECT_NEAR(tracks[2].playing.Volume(), 1 - 7.f / 27, 0.01f);
}

// They are the club's sounds like any other: a pause holds them, and muting the sounds silences them.
TEST_F(Band, APauseAndTheSoundsSwitchReachTheTracks) {
  Play(1);
  RunSeconds(1);
  const Ref<SoundSource> track = Controller()->Tracks().front().AudioSource();
  AudioControllerBase::Pause(true);
  // Read after the pause is set, so that a whole second of running must leave the position exactly
  // where it was.
  const float at = track->Position();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(track->Position(), at);
  AudioControllerBase::Pause(false);
  RunSeconds(0.5);
  EXPECT_GT(track->Position(), at);
  AudioControllerBase::GetGroup(static_cast<int>(StreamGroup::FX))->Mute(true, false);
  RunFrames();
  // Gain must be exactly 0 on every track, the unplayed ones included: a whisper left over would
  // fail here too.
  for (const MultitrackItemData& each : Controller()->Tracks()) EXPECT_EQ(each.AudioSource()->Gain(), 0);
}

TEST_F(Band, TheLastToLeaveStopsTheSongAndTheNextStartsItAfresh) {
  Play(2);
  // Stops halfway, at 32 s, so that a song resumed from there would end far sooner than one begun
  // again.
  RunSeconds(kPiece / 2);
  TakeOff(dolls[0]);
  EXPECT_TRUE(Controller()->IsRunning());
  TakeOff(dolls[1]);
  EXPECT_FALSE(Controller()->IsRunning());
  EXPECT_EQ(Heard(), 0);
  RunSeconds(kJoy);
  Seat(dolls[0], "Keys");
  // 63 s into the new song she must still be seated. Had it gone on from 32 s, the piece would
  // have ended after another 32 and let her go.
  RunSeconds(kPiece - 1);
  EXPECT_TRUE(dolls[0]->IsOnTaker());
  EXPECT_TRUE(RunUntil([&] { return !dolls[0]->IsOnTaker(); }, kJoy + 2));
}

// A doll moved elsewhere while the band rejoices is left where she was put, and her instrument is not counted out
// twice.
TEST_F(Band, WhatMovesWhileTheBandRejoicesStaysWhereItWasPut) {
  const Doll newcomer = AddDoll({40, -3.5f});
  Play(6);
  // Half a second into the joy: the piece is over, but the dolls have not yet been released, so
  // what follows happens between the two.
  RunSeconds(kPiece + 0.5);
  TakeOff(dolls[0]);
  RunSeconds(0.5);
  Seat(dolls[0], "Stage");
  const Ref<MovableActivity> guitar = Named("RedGuitar");
  // The guitar changes hands during the joy. The release that is still to come was meant for
  // dolls[3] and must not take it from the newcomer.
  dolls[3]->TakerComponent()->BreakOff(guitar);
  Hand(newcomer, "RedGuitar");
  // Runs past the end of the joy, so that the band's own release has had its chance to disturb
  // both moves.
  RunSeconds(kJoy + 0.5);
  EXPECT_EQ(dolls[0]->CurrentTaker(), Named<ActivityTaker>("Stage"));
  EXPECT_EQ(guitar->currentTaker.Get(), newcomer->TakerComponent().Get());
  // Only the newcomer's guitar counts. Were the old players counted out again, this would fall to
  // 0 and her song would stop.
  EXPECT_EQ(Controller()->InstrumentsPlaying(), 1);
  EXPECT_TRUE(Controller()->IsRunning());
}

// --- One music at a time

class Music : public Band {
 protected:
  static Ref<StationaryActivity> Tapped(std::string_view name) { return Named<StationaryActivity>(name); }
  static void Switch(std::string_view name) {
    const auto device = Tapped(name);
    // Calls the activity directly, without a touch on the screen, and picks the action by
    // isActive, so the same call turns a device on and then off.
    device->isActive ? device->BreakAction(nullptr) : device->Action(nullptr);
  }
  // Gathers the node names of all devices that claim the music, so a test sees at once if two play
  // together. These are bare names, not paths: BattleSpeakers/Left appears as "Left".
  static std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const auto& device : World::FindAll<IPlayableSoundActivity>()) {
      if (device->IsPlyed()) names.push_back(device.As<Component>()->GetNode()->Name());
    }
    return names;
  }
  static void OpenRecordPlayer() { Switch("RecordPlayer/Lid"); }
};

TEST_F(Music, EachDeviceTakesTheMusicFromTheOneBefore) {
  using testing::ElementsAre;
  Play(1);
  EXPECT_THAT(Playing(), ElementsAre("BandController"));
  Switch("SubWall");
  EXPECT_THAT(Playing(), ElementsAre("SubWall"));
  EXPECT_FALSE(Controller()->IsRunning());
  // Losing the music also frees the player, which is why Play(1) can seat the same doll again
  // further down.
  EXPECT_FALSE(dolls[0]->IsOnTaker());
  EXPECT_TRUE(Named<AudioMixerController>("SubWall/Desk")->IsPlaying());
  Switch("MixCentre/Pads/Kick");
  EXPECT_THAT(Playing(), ElementsAre("MixCentre"));
  EXPECT_FALSE(Named<AudioMixerController>("SubWall/Desk")->IsPlaying());
  OpenRecordPlayer();
  // The lid needs time to open, and the turntable refuses a record until it has.
  RunSeconds(1);
  Named<ActivityTaker>("RecordPlayer/Turntable")->SetActivity(Named("Records/Mint"));
  EXPECT_THAT(Playing(), ElementsAre("RecordPlayer"));
  EXPECT_FALSE(Named<AudioMixButton>("MixCentre/Pads/Kick")->IsPlaying());
  Switch("MusicMachine");
  EXPECT_THAT(Playing(), ElementsAre("MusicMachine"));
  // A record whose player loses the music goes back to its shelf instead of staying on the
  // turntable.
  EXPECT_TRUE(Named("Records/Mint")->GetNode()->IsWithin(World::FindNode("Records")));
  Switch("StageMusic");
  EXPECT_THAT(Playing(), ElementsAre("StageMusic"));
  Hand(dolls[1], "DuoGuitar");
  EXPECT_THAT(Playing(), ElementsAre("DuoGuitar"));
  Play(1);
  EXPECT_THAT(Playing(), ElementsAre("BandController"));
  EXPECT_FALSE(dolls[1]->TakerComponent()->IsHasActivities());
  TakeOff(dolls[0]);
  EXPECT_THAT(Playing(), testing::IsEmpty());
  RunSeconds(1);
  EXPECT_TRUE(LocationSounds::Loops().empty());
}

// The stage and the dance floor's speakers play the same tune: each stops only its own.
TEST_F(Music, TheSpeakersTakeTheStagesTuneWithoutSilencingTheirOwn) {
  Switch("StageMusic");
  // A copy of the handler, kept so that the stage's own sound can still be asked about after the
  // list of loops has changed.
  const AudioHandler stage = LocationSounds::Loops().at(0);
  Switch("BattleSpeakers/Left");
  EXPECT_THAT(Playing(), testing::ElementsAre("Left"));
  ASSERT_EQ(LocationSounds::Loops().size(), 1u);
  // The tune is the same, so only the handler tells a new loop from the old one left running.
  EXPECT_NE(LocationSounds::Loops().front(), stage);
  EXPECT_FALSE(stage.Handle().IsPlaying());
  EXPECT_TRUE(Named<SpotlightAnimation>("BattleSpeakers/Left/Lamp")->IsPlaying());
  Switch("BattleSpeakers/Right");
  EXPECT_FALSE(Named<SpotlightAnimation>("BattleSpeakers/Left/Lamp")->IsPlaying());
  EXPECT_TRUE(Named<SpotlightAnimation>("BattleSpeakers/Right/Lamp")->IsPlaying());
  ASSERT_EQ(LocationSounds::Loops().size(), 1u);
  Switch("BattleSpeakers/Right");
  EXPECT_THAT(Playing(), testing::IsEmpty());
  EXPECT_TRUE(LocationSounds::Loops().empty());
}

TEST_F(Music, PadsLayerAndPairsTakeTurns) {
  const auto centre = Named<IPlayableSoundActivity>("MixCentre");
  // Counts how often the whole desk takes and gives up the music, which is not the same as how
  // often a pad goes on or off.
  int claimed = 0, released = 0;
  centre->soundOn.Add(Owner::RunLong(), [&] { ++claimed; });
  centre->soundOff.Add(Owner::RunLong(), [&] { ++released; });
  Switch("MixCentre/Pads/Kick");
  Switch("MixCentre/Pads/Mixed");
  // The second pad joins a desk that already has the music, so there is no second claim.
  EXPECT_EQ(claimed, 1);
  Switch("MixCentre/Pads/KickDouble");
  EXPECT_FALSE(Named<AudioMixButton>("MixCentre/Pads/Kick")->IsPlaying());
  EXPECT_TRUE(Named<AudioMixButton>("MixCentre/Pads/KickDouble")->IsPlaying());
  const auto glows = [](std::string_view pad) {
    // A dark pad's Lit node is inactive, and a plain search would not find it; Inactive::Include
    // makes the lookup work in both states.
    return World::FindNode(fmt::format("MixCentre/Pads/{}/Lit", pad), Inactive::Include)->IsActive();
  };
  EXPECT_TRUE(glows("KickDouble"));
  EXPECT_FALSE(glows("Kick"));
  Switch("MixCentre/Pads/KickDouble");
  EXPECT_FALSE(glows("KickDouble"));
  // Both kicks are off by now, but Mixed still plays, so the desk keeps the music until that last
  // pad stops.
  EXPECT_EQ(released, 0);
  Switch("MixCentre/Pads/Mixed");
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(centre->IsPlyed());
}

// A short pad stops at the end of its clip by the real clock, so even while the game is paused.
TEST_F(Music, AShortPadStopsByItselfEvenInAPause) {
  const auto hit = Named<SubWallButtonActivity>("MixCentre/Pads/Hit");
  Switch("MixCentre/Pads/Hit");
  EXPECT_TRUE(hit->isActive);
  Clock::SetScale(0);
  // With the scale at 0 game time stands still, so only a timer on real time can end the pad
  // within its length and 0.2 s.
  RunSeconds(hit->Get<AudioMixButton>()->Length() + 0.2);
  Clock::SetScale(1);
  EXPECT_FALSE(hit->isActive);
  EXPECT_FALSE(Named<IPlayableSoundActivity>("MixCentre")->IsPlyed());
  Switch("MixCentre/Pads/Hit");
  EXPECT_TRUE(hit->isActive);
}

TEST_F(Music, TheRecordPlayerTakesARecordOnlyWithItsLidOpenAndKeepsItsLidWhilePlaying) {
  const auto turntable = Named<ActivityTaker>("RecordPlayer/Turntable");
  const auto player = Named<VinilMachineController>("RecordPlayer");
  const Ref<Node> record = World::FindNode("Records/Sky");
  const Ref<Node> lid = World::FindNode("RecordPlayer/Lid");
  EXPECT_FALSE(turntable->IsCanUsed(record));
  OpenRecordPlayer();
  RunSeconds(1);
  EXPECT_NEAR(lid->LocalScale().y, VinilMachineController::kOpenLid, 0.01f);
  ASSERT_TRUE(turntable->IsCanUsed(record));
  turntable->SetActivity(record->Get<Activity>());
  RunSeconds(0.5);
  EXPECT_TRUE(player->IsDiskIn());
  // The remainder folds a difference of whole turns to 0: an arm read as 340 degrees against a
  // constant of -20 differs by 360, which counts as none.
  EXPECT_NEAR(std::remainder(
                  World::FindNode("RecordPlayer/Arm")->LocalAngles().z - VinilMachineController::kArmOnRecord, 360.f),
              0, 0.5f);
  EXPECT_EQ(Named<Sprite>("RecordPlayer/Disc")->color, record->Get<VinilDiscController>()->GetVinilColor());
  EXPECT_TRUE(LocationSounds::GetTakerSound(TakerType::VINIL_MACHINE, 3));
  Switch("RecordPlayer/Lid");  // held open by the record
  RunSeconds(1);
  EXPECT_TRUE(player->IsOpen());
  turntable->BreakOff(record->Get<Activity>());
  EXPECT_FALSE(player->IsDiskIn() || player->IsPlyed());
  EXPECT_FALSE(LocationSounds::GetTakerSound(TakerType::VINIL_MACHINE, 3));
  // Asks for closing outright. Switch would choose by isActive, which need not match the lid after
  // the attempt above was refused.
  Tapped("RecordPlayer/Lid")->BreakAction(nullptr);
  RunSeconds(1);
  EXPECT_FALSE(player->IsOpen());
  EXPECT_NEAR(lid->LocalScale().y, 1, 0.01f);
}

// The mixer's groups last for the run: the sliders show what they were left at, and move them.
TEST_F(Music, TheSlidersShowTheGroupsAndSetThem) {
  Mixer::SetGroupVolume("SubWall/Bass", 0.25f);
  // Opens the booth again after the volume is set, so that the knobs are placed from the stored
  // value and not from the one at SetUp.
  Open("- include: /clubs/dance/rooms/dj_booth");
  const auto knob = World::FindNode("SubWall/Desk/BassKnob");
  const auto bass = World::FindNode("SubWall/Desk/BassSlider")->Get<FillIndicator>();
  // The knob travels from x = 61.97 to 64.83, so a quarter of the volume puts it at about 62.69.
  EXPECT_NEAR(knob->Position().x, Lerp(61.97f, 64.83f, 0.25f), 0.01f);
  EXPECT_NEAR(World::FindNode("SubWall/Desk/MainKnob")->Position().x, 64.83f, 0.01f);
  // The slider takes a position, not a volume: x = 64.115 is three quarters of the way and must
  // set 0.75.
  bass->NormalizeValue(Lerp(61.97f, 64.83f, 0.75f));
  EXPECT_NEAR(Mixer::GroupVolume("SubWall/Bass"), 0.75f, 0.001f);
  // Moving the bass slider must leave the volume of the parent group alone.
  EXPECT_NEAR(Mixer::GroupVolume("SubWall"), 1, 0.001f);
}

}  // namespace
}  // namespace Location::DanceClub
