// The four instruments of the dance club's band room, played by touch: the piano's keys, its melody task with the
// cheer at its end and the melody heard back; a strum across the guitar's strings, in the open and on a chord; the
// trumpet's valves; the drum kit's pads; the backing tracks on and off; the bar from each instrument to each other;
// home to the band room; and what each room shows at each shape of screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"
#include "support/screen_size.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr char kClub[] = "DanceClubLocation", kBandRoom[] = "EntryPointController:nextCabinet=ROCK_STAR";

// The lamb's song, as its sheet writes it.
const std::vector<std::string> kLambsSong = {"E4", "D4", "C4", "D4", "E4", "E4", "E4",
                                             "D4", "D4", "D4", "E4", "G4", "G4"};

// The notes of one instrument that began to sound since the last ForgetEvents, in order.
std::vector<std::string> NotesHeard(const Player& child, const std::string& instrument) {
  std::vector<std::string> notes;
  for (const std::string& name : child.EventNames("sound")) {
    if (name.starts_with("SFX_" + instrument + "_")) notes.push_back(name.substr(instrument.size() + 5));
  }
  return notes;
}

// The tunes that loop in the music group and are heard.
std::vector<std::string> BackingHeard(Player& child) {
  std::vector<std::string> tunes;
  for (const HeardSound& sound : child.Sounds()) {
    if (sound.name.starts_with("Backing ") && sound.loop && sound.gain > 0) tunes.push_back(sound.name);
  }
  return tunes;
}

bool IsPlaying(Player& child, const std::string& name) {
  return std::ranges::any_of(child.Sounds(), [&](const HeardSound& sound) { return sound.name == name; });
}

// Taps it, and answers which notes of the instrument it sounded.
std::vector<std::string> Touch(Player& child, const Spot& spot, const std::string& instrument) {
  child.ForgetEvents();
  child.Tap(spot);
  child.Wait(0.1);
  return NotesHeard(child, instrument);
}

// The key that is lit now, if any.
std::optional<SeenNode> LitKey(Player& child) {
  for (const SeenNode& glow : child.FindAll("Keys/*/Look/Glow")) {
    if (glow["enabled"].Bool()) return glow;
  }
  return std::nullopt;
}

std::string KeyName(const SeenNode& glow) {
  const std::string keys = "Keys/";
  const size_t start = glow.path.find(keys) + keys.size();
  return glow.path.substr(start, glow.path.find('/', start) - start);
}

bool ShowsPicture(Player& child, const std::string& query, const std::string& picture) {
  return child.Find(query)["picture"].Text().ends_with(picture);
}

class InstrumentsPlay : public testing::Test {
 protected:
  void EnterTheBandRoom() {
    child.Bring("PersonageActivity", kBandRoom);
    child.Until("Piano");
  }

  // Presses each key as it lights until the task is over, and answers the keys in the order they lit. A pressed key
  // keeps its light for half a second, and the next lights half a second or more after the press.
  std::vector<std::string> FollowTheLights() {
    std::vector<std::string> followed;
    child.WaitFor(
        "the end of the melody",
        [&] {
          if (const std::optional<SeenNode> glow = LitKey(child)) {
            const std::string key = KeyName(*glow);
            EXPECT_THAT(Touch(child, "Keys/" + key, "piano"), ElementsAre(key));
            followed.push_back(key);
            child.Wait(0.6);
          }
          return ShowsPicture(child, "Play/Icon", "icon_play");
        },
        60);
    return followed;
  }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}})}};
};

TEST_F(InstrumentsPlay, ThePianoOfTheBandRoomLightsTheMelodysKeysAndPlaysItBack) {
  child.Tap("Clubs/Dance");
  child.Until(kClub);
  child.Wait(2);
  EnterTheBandRoom();
  child.WaitForEvent("sound", "zumclub_53");
  child.WaitForEvent("sound", "zumclub_54");
  EXPECT_FALSE(child.Find("Button:path=Bar/Piano")["interactive"].Bool()) << "the piano's own button";

  // Every key sounds its own note.
  const std::vector<SeenNode> keys = child.FindAll("PianoPlayableInput");
  ASSERT_EQ(keys.size(), 14u);
  for (const SeenNode& key : keys) EXPECT_THAT(Touch(child, key, "piano"), ElementsAre(key.path.substr(5)));

  // The lamb's song, key by key as they light; the ear hides meanwhile.
  child.Tap("Melodies/Viewport/List/Lamb");
  child.Tap("Play");
  EXPECT_FALSE(child.Sees("Listen"));
  EXPECT_THAT(FollowTheLights(), ElementsAreArray(kLambsSong));
  EXPECT_TRUE(child.Sees("Listen"));
  EXPECT_FALSE(LitKey(child));

  // The last key is cheered after its note: a sound, and a star that pops up over the stand and goes again.
  const std::vector<std::string> heard = child.EventNames("sound");
  const auto last_note = std::ranges::find(heard, "SFX_piano_" + kLambsSong.back());
  EXPECT_NE(std::find(last_note, heard.end(), "SFX_melody_cheer"), heard.end()) << "after the last note";
  EXPECT_GT(child.Find("Cheer/Star").scale.x, 0.5f);
  // Its confetti bursts out of the star and falls before her eyes, never up and out of the top of the screen.
  for (int look = 0; look < 6; ++look) {
    const SeenNode confetti = child.Find("Cheer/Confetti");
    ASSERT_TRUE(confetti.bounds) << "confetti in the air";
    EXPECT_GE(confetti.bounds->min.y, 0) << "out of the top at look " << look;
    child.Wait(0.2);
  }
  child.WaitFor("the star to go", [&] { return child.Find("Cheer/Star").scale.x < 0.01f; });

  // Heard back, the same notes; play hides meanwhile. A pause in the middle changes nothing.
  child.ForgetEvents();
  child.Tap("Listen");
  EXPECT_TRUE(ShowsPicture(child, "Listen/Icon", "icon_stop"));
  EXPECT_FALSE(child.Sees("piano_ui/Play"));
  child.Wait(2);
  child.Pause();
  child.Resume();
  child.WaitFor("the melody to end", [&] { return ShowsPicture(child, "Listen/Icon", "icon_listen"); });
  EXPECT_THAT(NotesHeard(child, "piano"), ElementsAreArray(kLambsSong));
  EXPECT_TRUE(child.Sees("piano_ui/Play"));

  // A task stopped halfway leaves no key lit, and every key plays again; it has no cheer.
  child.Tap("Play");
  child.WaitFor("a key to light", [&] { return LitKey(child).has_value(); });
  child.ForgetEvents();
  child.Tap("Play");
  EXPECT_FALSE(LitKey(child));
  child.Wait(0.5);
  EXPECT_FALSE(child.Happened("sound", "SFX_melody_cheer"));
  EXPECT_THAT(Touch(child, "Keys/A5", "piano"), ElementsAre("A5"));

  // Home to the band room, where the doll stands at its entry; and in again.
  child.Tap("Home");
  child.Until(kClub);
  child.Wait(1.5);
  const float entry = child.Find(kBandRoom).world.x;
  EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [entry](const SeenNode& doll) {
    return doll.visible && std::abs(doll.world.x - entry) < 2;
  }));
  EnterTheBandRoom();
  child.WaitForEvent("sound", "zumclub_54");
}

TEST(InstrumentsStrings, AStrumSoundsEachStringOnceAndLeavesNoneHeld) {
  Player child({.scene = "Guitar"});
  child.Wait(1);
  std::vector<SeenNode> strings = child.FindAll("Strings/*/Bone");
  ASSERT_EQ(strings.size(), 6u);
  const auto strum = [&] {
    child.ForgetEvents();
    const engine::Vec2 top = child.ScreenPoint(strings.front().world), bottom = child.ScreenPoint(strings.back().world);
    child.Stroke({engine::Vec2(top.x, top.y - 40), engine::Vec2(bottom.x, bottom.y + 40)}, 0.6);
    child.Wait(0.1);
    return NotesHeard(child, "guitar");
  };
  EXPECT_THAT(strum(), ElementsAre("open_1", "open_2", "open_3", "open_4", "open_5", "open_6"));
  child.Wait(1.5);
  for (const SeenNode& bone : strings) {
    EXPECT_NEAR(child.LookAgain(bone).world.y, bone.world.y, 0.05) << bone.path << " is still held";
  }

  // A chord pad makes every string sound its chord; pressed again, the strings are open once more.
  child.Tap("Chords/Am");
  EXPECT_THAT(strum(), ElementsAre("Am_1", "Am_2", "Am_3", "Am_4", "Am_5", "Am_6"));
  child.Tap("Chords/G");
  EXPECT_THAT(Touch(child, strings[2], "guitar"), ElementsAre("G_3"));
  child.Tap("Chords/G");
  EXPECT_THAT(Touch(child, strings[2], "guitar"), ElementsAre("open_3"));
}

TEST(InstrumentsBrass, EachValveBlowsItsNoteWhileHeld) {
  Player child({.scene = "Trumpet"});
  child.Wait(1);
  for (int valve = 1; valve <= 3; ++valve) {
    const std::string note = "SFX_trumpet_" + std::to_string(valve);
    child.ForgetEvents();
    child.Press("Valve" + std::to_string(valve));
    child.Wait(0.8);
    EXPECT_THAT(NotesHeard(child, "trumpet"), ElementsAre(std::to_string(valve)));
    EXPECT_TRUE(IsPlaying(child, note)) << "held";
    child.Lift();
    child.Wait(0.5);
    EXPECT_FALSE(IsPlaying(child, note)) << "let go";
  }
}

TEST(InstrumentsDrums, EachPadSoundsItsOwnDrumAndTheBackingTracksTakeTurns) {
  Player child({.scene = "Drums"});
  child.Wait(1);
  const std::pair<const char*, const char*> pads[] = {
      {"Kick", "kick"}, {"Snare", "snare"}, {"HighTom", "tom_high"}, {"LowTom", "tom_low"},
      {"HiHat", "hat"}, {"Crash", "crash"}, {"Ride", "ride"}};
  for (const auto& [pad, drum] : pads) EXPECT_THAT(Touch(child, std::string("Kit/") + pad, "drum"), ElementsAre(drum));

  EXPECT_THAT(BackingHeard(child), IsEmpty());
  child.Tap("Backing/Pop");
  child.Wait(0.5);
  EXPECT_THAT(BackingHeard(child), ElementsAre("Backing Pop"));
  child.Tap("Backing/Calypso");
  child.Wait(0.5);
  EXPECT_THAT(BackingHeard(child), ElementsAre("Backing Calypso"));
  EXPECT_THAT(Touch(child, "Kit/Snare", "drum"), ElementsAre("snare")) << "the drums play over it";
  child.Tap("Backing/Calypso");
  child.Wait(0.5);
  EXPECT_THAT(BackingHeard(child), IsEmpty());

  // A track that plays when she leaves ends with the room.
  child.Tap("Backing/Disco");
  child.Wait(0.5);
  child.Tap("Bar/Guitar");
  child.Until("Guitar");
  child.Wait(0.5);
  EXPECT_THAT(BackingHeard(child), IsEmpty());
}

TEST(InstrumentsBar, LeadsFromEachInstrumentToEachOtherAndHome) {
  Player child({.scene = "Piano"});
  // Every ordered pair once.
  const std::vector<std::string> tour = {"Guitar", "Trumpet", "Drums", "Piano", "Trumpet", "Guitar",
                                         "Drums",  "Trumpet", "Piano", "Drums", "Guitar",  "Piano"};
  for (const std::string& next : tour) {
    SCOPED_TRACE(child.Scene() + " to " + next);
    child.Wait(0.5);
    for (const char* button : {"Piano", "Guitar", "Trumpet", "Drums"}) {
      const SeenNode seen = child.Find(std::string("Button:path=Bar/") + button);
      EXPECT_EQ(seen["interactive"].Bool(), button != child.Scene()) << button;
    }
    child.Tap("Bar/" + next);
    child.Until(next);
  }
  child.Tap("Home");
  child.Until(kClub);
}

// What each room shows at each shape, by the bounds that its pictures are drawn in: every picture whole on the screen
// and clear of the way home and the instruments' bar, but for what runs on past the edges on purpose (the wall, a strip
// along the floor wider than the screen, the drapes hung from the top, the stage's glow and the spotlights' beams from
// above it). The wall fills the screen, and the string lights hang whole under the top edge, between the way home and
// the bar.
TEST(InstrumentsRooms, EachPictureShowsWholeAndClearOfTheButtonsAtEveryShape) {
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    for (const char* instrument : {"Piano", "Guitar", "Trumpet", "Drums"}) {
      SCOPED_TRACE(std::string(instrument) + " at " + size);
      Player child(AtScreenSize({.scene = instrument}, size));
      child.Wait(1);
      const auto runs_on = [&](const SeenNode& thing) {
        const bool floor_strip =
            thing.bounds->Width() > child.ScreenSize().x && thing.bounds->min.y > child.ScreenSize().y / 2;
        return thing.path == "Room" || floor_strip || thing.path.ends_with("Drape") || thing.path == "Stage/Glow" ||
               thing.path.starts_with("Stage/Spotlights/");
      };
      std::vector<SeenNode> buttons = child.FindAll("Button:path=Bar/");
      buttons.push_back(child.Find("Hud/Home"));
      ASSERT_EQ(buttons.size(), 5u);
      EXPECT_GT(ExpectWholeOrOffAndClearOf(child, "Sprite", buttons, runs_on), 5);
      const SeenNode room = child.Find("Room");
      ASSERT_TRUE(room.bounds);
      EXPECT_TRUE(room.bounds->Contains({0, 0}) && room.bounds->Contains(child.ScreenSize())) << "the wall fills it";
      const SeenNode lights = child.Find("Lights");
      ASSERT_TRUE(lights.bounds && lights.visible);
      EXPECT_LT(lights.bounds->min.y, child.ScreenSize().y / 40) << "they hang from the top";
      EXPECT_GT(lights.bounds->Width(), child.ScreenSize().x / 5) << "across the top";
    }
  }
}

// The drums and the trumpet play on a stage at every shape: a drape hangs from the top at each side of the screen, and
// the trumpet's stand stands on its riser and holds the horn under its loop, between the valves and the bell, with the
// backing tracks' buttons clear of its foot.
TEST(InstrumentsRooms, TheDrumsAndTheTrumpetPlayOnAStageAtEveryShape) {
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    for (const char* instrument : {"Trumpet", "Drums"}) {
      SCOPED_TRACE(std::string(instrument) + " at " + size);
      Player child(AtScreenSize({.scene = instrument}, size));
      child.Wait(0.5);
      const engine::Vec2 screen = child.ScreenSize();
      const SeenNode left = child.Find("Stage/LeftDrape"), right = child.Find("Stage/RightDrape");
      ASSERT_TRUE(left.bounds && right.bounds);
      EXPECT_LE(left.bounds->min.x, 1);
      EXPECT_GE(right.bounds->max.x, screen.x - 1);
      for (const SeenNode& drape : {left, right}) {
        EXPECT_LE(drape.bounds->min.y, 1) << drape.path << " hangs from the top";
        EXPECT_GT(drape.bounds->max.y, screen.y * 0.9f) << drape.path << " down to the stage";
        EXPECT_LT(drape.bounds->Width(), screen.x / 4) << drape.path << " leaves the stage open";
      }
      if (std::string(instrument) != "Trumpet") continue;
      const SeenNode stand = child.Find("Stand"), body = child.Find("Trumpet/Body"), riser = child.Find("Riser");
      ASSERT_TRUE(stand.bounds && body.bounds && riser.bounds);
      EXPECT_GT(stand.screen.x, child.Find("Valve1").screen.x) << "under the loop, not the mouthpiece";
      EXPECT_LT(stand.screen.x, child.Find("Trumpet/Bell").screen.x) << "under the loop, not the bell";
      EXPECT_GT(stand.bounds->min.y, body.bounds->min.y) << "the horn rests on it";
      EXPECT_LT(stand.bounds->min.y, body.bounds->max.y) << "the horn rests on it";
      EXPECT_GT(stand.screen.y, riser.bounds->min.y) << "its foot on the riser";
      EXPECT_LT(stand.screen.y, riser.bounds->max.y) << "its foot on the riser";
      const std::vector<SeenNode> tracks = child.FindAll("Sprite:path=Backing/");
      EXPECT_EQ(tracks.size(), 6u) << "three buttons and their glows";
      for (const SeenNode& track : tracks) {
        EXPECT_FALSE(track.bounds->Overlaps(*stand.bounds)) << track.path << " over the stand's foot";
      }
    }
  }
}

// The other three have no room of their own: their home button leads to the club all the same.
TEST(InstrumentsBar, EachInstrumentsHomeButtonLeadsToTheClub) {
  for (const char* instrument : {"Guitar", "Trumpet", "Drums"}) {
    SCOPED_TRACE(instrument);
    Player child({.scene = instrument});
    child.Wait(0.5);
    child.Tap("Home");
    child.Until(kClub);
  }
}

}  // namespace
