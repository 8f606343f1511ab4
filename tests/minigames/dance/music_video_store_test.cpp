/*
 * Checks how clips are kept as text in the settings, by saving through one store and reading
 * through another made afterwards. A reload builds a fresh scene whose store takes its list from
 * the settings, so what it shows has really been written. Clips are told apart by their lengths,
 * since their other content and their id are the same. The later tests feed in damaged text and
 * photos, and check what survives, what is reported and when the stored text may change.
 */
#include "engine/formats/base64.h"
#include "engine/platform/settings.h"
#include "minigames/dance/music_video/clips.h"
#include "support/support.h"

namespace DanceClub::MusicVideo {
namespace {

constexpr auto kKey = "DanceVideos";

// Makes a real PNG of 8 by 4 pixels in one colour, so the photo goes through the same decoding as
// a stored one.
std::string Photo(Color color = kWhite) { return EncodeBase64(Texture::Make({8, 4}, color)->ToPng()); }

std::shared_ptr<Clip> AClip(float length, std::string photo = Photo()) {
  auto clip = std::make_shared<Clip>(
      0, std::vector{DataElementActions(4, 0, false, -2.5f, 1), DataElementActions(4, 1.25f, true, -2.5f, 1)},
      std::vector{DataDollActions(Character::Zuri, "idle_1", 0, 1, -3.5f, std::string(kNoProps)),
                  DataDollActions(Character::Zuri, "guitar_playing", 2.5f, 3, -3, "props/guitars")},
      length);
  clip->SetClipSprite(std::move(photo));
  return clip;
}

// A store as the scene makes it, reading what is stored now.
Ref<BaseVideoSaverManger> Store(std::string_view kind = "VideoSaveManager") {
  // The doubled braces are literal ones for fmt: the default kind gives "- {node: Store,
  // VideoSaveManager: {}}". Looking up the base type afterwards finds either kind of store.
  LoadTestScene(fmt::format("- {{node: Store, {}: {{}}}}", kind));
  Ref<BaseVideoSaverManger> store = World::Find<BaseVideoSaverManger>();
  store->Init();
  return store;
}

std::vector<float> Lengths(Ref<BaseVideoSaverManger> store) {
  std::vector<float> lengths;
  for (const std::shared_ptr<Clip>& clip : store->GetClips()) lengths.push_back(clip->ClipTime());
  return lengths;
}

// Counts over the whole log so far, so a caller has to compare the number before and after the
// step it is testing.
int Warnings() {
  int count = 0;
  for (const std::string& line : Recorded("log")) count += line.find("music video") != std::string::npos;
  return count;
}

TEST(MusicVideoStore, KeepsClipsInTheOrderSavedInTheStoredFormAndWritesNothingBeforeTheFirst) {
  Ref<BaseVideoSaverManger> store = Store();
  EXPECT_TRUE(store->GetClips().empty());
  EXPECT_FALSE(Settings::Has(kKey)) << "a fresh store writes nothing";
  for (const float length : {3.f, 12.5f, 60.f}) store->Save(AClip(length));

  const Ref<BaseVideoSaverManger> again = Store();
  EXPECT_EQ(Lengths(again), (std::vector{3.f, 12.5f, 60.f}));
  // Compares by content with a clip built anew, so a member lost in writing or reading would show
  // here.
  EXPECT_EQ(*again->GetClips()[1], *AClip(12.5f)) << "every member reads back";
  // The third clip has id 0 like the others, so an id does not tell a clip's place in the list.
  EXPECT_EQ(again->GetClips()[2]->ID(), 0);
  const std::string text = Settings::GetText(kKey);
  EXPECT_THAT(
      text,
      testing::StartsWith(
          R"({"_clips":[{"_id":0,"_dataActions":[{"Id":4,"Position":{"x":-2.5,"y":1.0},"State":false,"Time":0.0},)"));
  EXPECT_THAT(text,
              testing::HasSubstr(
                  R"({"Character":9,"Position":{"x":1.0,"y":-3.5},"Animation":"idle_1","Props":"null","Time":0.0})"));
  EXPECT_THAT(text, testing::HasSubstr(R"("_clipTime":3.0})"));
}

TEST(MusicVideoStore, RemovesThatVeryClipFromTheListItLentAndRewritesTheStore) {
  Ref<BaseVideoSaverManger> store = Store();
  for (const float length : {1.f, 2.f, 3.f}) store->Save(AClip(length));
  // Reads the list back first, so the clips removed below are objects made from the stored text
  // and not the ones passed to Save.
  store = Store();
  // Bound by reference: it is the store's own list, and a removal must show in it.
  std::vector<std::shared_ptr<Clip>>& lent = store->GetClips();
  store->Remove(std::make_shared<Clip>(*lent[0]));  // the same content, but another clip
  EXPECT_EQ(lent.size(), 3u);
  store->Remove(lent[1]);
  EXPECT_EQ(Lengths(store), (std::vector{1.f, 3.f}));
  EXPECT_EQ(Lengths(Store()), (std::vector{1.f, 3.f}));
}

TEST(MusicVideoStore, TheWinterMakerKeepsItsOwnClips) {
  Store()->Save(AClip(5));
  const Ref<BaseVideoSaverManger> winter = Store("WinterEventSaver");
  // The other store already holds a clip here, so an empty list shows that the two do not share a
  // key.
  EXPECT_TRUE(winter->GetClips().empty());
  winter->Save(AClip(7));
  EXPECT_EQ(Lengths(Store()), (std::vector{5.f}));
  EXPECT_EQ(Lengths(Store("WinterEventSaver")), (std::vector{7.f}));
  EXPECT_TRUE(Settings::Has("WinterDanceVideos"));
}

// What an older or damaged store may hold. The list opens on each, and nothing is written until the next change.
TEST(MusicVideoStore, ReadsWhatItCanOfADamagedOrOlderStore) {
  // The text is kept aside where no list of clips can be read from it. One bad clip in a good list
  // is only left out with a warning: of the three entries in the last case, just the one of length
  // 6 remains. Missing or unknown members cost nothing, and neither does an object without _clips.
  const struct {
    const char* name;
    std::string stored;
    std::vector<float> lengths;
    bool kept_aside;  // the text is copied aside before the first write
    bool warned;
  } kCases[] = {
      {"cut short", R"({"_clips":[{"_id":0,"_dataActions":[{"Id":4,)", {}, true, true},
      {"no document", R"("DanceVideos")", {}, true, true},
      {"clips no list", R"({"_clips":7})", {}, true, true},
      {"without _clips", R"({"videos":[]})", {}, false, false},
      {"members missing or extra",
       R"({"_clips":[{"_clipTime":4,"_dollData":[{"Character":99,"Animation":"moonwalk"}],"_new":true}]})",
       {4},
       false,
       false},
      {"a clip of the wrong shape", R"({"_clips":[{"_clipTime":"long"},{"_clipTime":6},[1,2]]})", {6}, false, true},
  };
  for (const auto& [name, stored, lengths, kept_aside, warned] : kCases) {
    SCOPED_TRACE(name);
    // Clears the copy kept aside by the case before, which would otherwise be found again in a
    // case that expects none.
    Settings::EraseAll();
    Settings::SetText(kKey, stored);
    const int warnings = Warnings();
    const Ref<BaseVideoSaverManger> store = Store();
    EXPECT_EQ(Lengths(store), lengths);
    EXPECT_EQ(Warnings() > warnings, warned) << "what is left out is reported";
    EXPECT_EQ(Settings::GetText(kKey), stored) << "opening writes nothing";
    store->Save(AClip(9));
    EXPECT_EQ(Settings::Has("DanceVideos_unreadable"), kept_aside);
    if (kept_aside) EXPECT_EQ(Settings::GetText("DanceVideos_unreadable"), stored);
    std::vector<float> after = lengths;
    // The new clip joins those that could be read, so the last case ends with 6 and 9.
    after.push_back(9);
    EXPECT_EQ(Lengths(Store()), after);
  }
  Settings::EraseAll();
  Settings::SetInt(kKey, 3);  // not even a text
  EXPECT_TRUE(Store()->GetClips().empty());
}

TEST(MusicVideoStore, APhotoThatDoesNotDecodeLeavesABlankPictureAndTheClipWhole) {
  // The first text fails as Base64, while the second decodes but holds no PNG, so the failure
  // comes at a different step.
  for (const std::string& photo : {std::string("not Base64!"), EncodeBase64("GIF89a, no PNG"), std::string()}) {
    const VideoClipData data(AClip(75.9f, photo));
    EXPECT_FALSE(data.Sprite);
    EXPECT_EQ(data.ClipTime, 75.9f);
    ASSERT_TRUE(data.Clip);
  }
  // A real photo taken the same way does give a picture, so the blanks above are due to the photos
  // alone.
  const VideoClipData good(AClip(1, Photo({1, 0, 0, 1})));
  ASSERT_TRUE(good.Sprite);
  EXPECT_EQ(good.ID, 0);
  const VideoClipData empty;
  // Saved clips carry id 0, so -1 is what marks data without a clip.
  EXPECT_EQ(empty.ID, -1);
  EXPECT_FALSE(empty.Clip);
}

}  // namespace
}  // namespace DanceClub::MusicVideo
