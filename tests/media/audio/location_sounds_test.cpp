/*
 * Tests the loops that LocationSounds keeps in a list, how they are found and stopped again, and
 * the name tables from which it plays. The tests cut loops from outside through AudioController to
 * see that the list and the handles still agree.
 */
#include "media/audio/location_sounds.h"

#include "media/audio/audio_controller.h"
#include "support/support.h"

namespace {

TEST(LocationSounds, GetsTheFirstLoopAndStopsTheLast) {
  const AudioHandler first = LocationSounds::PlayTakerSound(TakerType::PINK_BIKE, 0, true);
  const AudioHandler second = LocationSounds::PlayTakerSound(TakerType::BLUE_BIKE, 0, true);
  // The two kinds share one sound, so a search by either finds the oldest loop, while stopping
  // takes the newest.
  EXPECT_EQ(LocationSounds::GetTakerSound(TakerType::BLUE_BIKE), first);
  LocationSounds::StopTakerSound(TakerType::PINK_BIKE, 0, true);
  EXPECT_TRUE(first.Handle());
  EXPECT_FALSE(second.Handle());
}

TEST(LocationSounds, StoppingALoopThatWasCutLeavesOthersAlone) {
  const AudioHandler cut = LocationSounds::PlayActionSound(ActionsTypes::WALK, 0, true, false);
  AudioController::ReleaseLeaveMusic();
  EXPECT_EQ(LocationSounds::GetActionSound(ActionsTypes::WALK), cut);
  const AudioHandler live = LocationSounds::PlayActionSound(ActionsTypes::WALK, 0, true, false);
  // Both loops have the same sound, so stopping has to go by the handle; going by name would end
  // the live one.
  LocationSounds::StopSound(cut);
  EXPECT_TRUE(live.Handle());
  EXPECT_EQ(LocationSounds::GetActionSound(ActionsTypes::WALK), live);
  EXPECT_EQ(Recorded("sound").size(), 2);
}

// Over a long play the list holds only what can still be heard.
TEST(LocationSounds, ALoopThatASceneChangeCutLeavesTheList) {
  const AudioHandler cut = LocationSounds::PlayActionSound(ActionsTypes::WALK, 0, true, false);
  AudioController::ReleaseLeaveMusic();
  const AudioHandler live = LocationSounds::PlayTakerSound(TakerType::PINK_BIKE, 0, true);
  // The scene change removes the dead loop from the list and keeps the one still playing.
  LoadTestScene("- {node: Next}");
  EXPECT_EQ(LocationSounds::Loops(), std::vector<AudioHandler>{live});
}

TEST(LocationSounds, EveryNameInTheTablesExistsAndOnlyAMissingEntryIsAnError) {
  std::vector<std::string> names;
  const auto add = [&](const std::vector<std::string>& more) { names.insert(names.end(), more.begin(), more.end()); };
  for (const auto kind : ValuesOf<ActivityType>()) add(SoundLocationData::GetActivitySounds(kind));
  for (const auto kind : ValuesOf<TakerType>()) add(SoundLocationData::GetTakerSounds(kind));
  for (const auto kind : ValuesOf<ActionsTypes>()) add(SoundLocationData::GetActionSounds(kind));
  for (const std::string& name : names) EXPECT_TRUE(LocationSounds::PlaySound(name));
  // All in one frame: a name that stands in several places sounds once.
  std::set<std::string> distinct(names.begin(), names.end());
  // An empty name is accepted but starts no sound, so it is left out of the count.
  distinct.erase("");
  // This number must be changed whenever a table gains or loses a distinct name.
  EXPECT_EQ(distinct.size(), 159);
  EXPECT_EQ(Recorded("sound").size(), distinct.size());

  ExpectError("Sound is missing!");
  EXPECT_FALSE(LocationSounds::PlayActivitySound(ActivityType::WHISTLE, 1));
}

}  // namespace
