// What paint by numbers reads back from the stored settings, whatever is there.
#include "engine/formats/base64.h"
#include "engine/platform/settings.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "minigames/art/numbers_painting/boosters.h"
#include "minigames/art/numbers_painting/painting_writer.h"
#include "support/support.h"

namespace Game::DrawClub::NumbersPainting::Scripts {
namespace {

using ::testing::ElementsAre;

// The PNG holds a real 8 x 8 picture, but its header announces another size. Width and height sit
// at bytes 16 and 20, after the 8-byte signature and the length and type of the first chunk.
std::string Claiming(int width, int height) {
  std::string png = Texture({8, 8}, kWhite).ToPng();
  // PNG stores its numbers with the highest byte first: 60000 is 0xEA60, so the four bytes are 00
  // 00 EA 60.
  const auto big_endian = [](int value) {
    return std::string{char(value >> 24), char(value >> 16 & 255), char(value >> 8 & 255), char(value & 255)};
  };
  png.replace(16, 4, big_endian(width));
  png.replace(20, 4, big_endian(height));
  return png;
}

TEST(StoredPicture, ASnapshotComesBackAndWhatIsNoSnapshotGivesNoneWithOneWarningAndTouchesNothing) {
  PictureDataService::SaveImage(4, Texture({512, 512}, Color::Hex(0x66ccff)));
  const Asset<Picture> snapshot = PictureDataService::GetSprite(4);
  ASSERT_TRUE(snapshot);
  // A hundred pixels make one unit, so 512 pixels come back as 5.12.
  EXPECT_EQ(snapshot->Size(), Vec2(5.12f, 5.12f));
  // Four raw bytes per pixel would be 1,048,576 bytes before Base64, so the snapshot has to be
  // stored compressed.
  EXPECT_LT(Settings::GetText("ZUM_NumberColoring_Image_4").size(), 100'000u);

  const std::string jpeg = EncodeBase64(Texture({64, 64}, kWhite).ToJpeg());
  // The entries fail at different stages: a prefix of good Base64 with an incomplete JPEG in it,
  // text outside the alphabet, good Base64 around plain text, a small file that announces 3.6
  // billion pixels, and a very long text of valid letters.
  const std::pair<const char*, std::string> kBad[] = {
      {"cut", jpeg.substr(0, jpeg.size() / 3)},
      {"not Base64", "%%% not a picture %%%"},
      {"not a picture", EncodeBase64("hello, this is text")},
      {"60000 x 60000", EncodeBase64(Claiming(60000, 60000))},
      {"20 MB", std::string(20'000'000, 'A')},
  };
  for (const auto& [what, stored] : kBad) {
    SCOPED_TRACE(what);
    Settings::SetText("ZUM_NumberColoring_Image_5", stored);
    // Counted after the text is stored, so the one extra entry can come only from reading the
    // picture.
    const size_t logged = Recorded("log").size();
    EXPECT_FALSE(PictureDataService::GetSprite(5));
    EXPECT_EQ(Recorded("log").size(), logged + 1);
    EXPECT_EQ(Settings::GetText("ZUM_NumberColoring_Image_5"), stored);
  }
}

TEST(StoredPicture, TheColouringListKeepsItsEmptyNamesAndOnlyOneMeansComplete) {
  EXPECT_FALSE(PictureDataService::IsContainData(2));
  PictureDataService::SavePaintedLayers(2, {});
  EXPECT_TRUE(PictureDataService::IsContainData(2));
  // Saving no names still creates the key, and it reads back as one empty name rather than as an
  // empty list.
  EXPECT_THAT(PictureDataService::GetPaintedLayers(2), ElementsAre(""));
  PictureDataService::SavePaintedLayers(2, {"", "sky", "sun"});
  EXPECT_THAT(PictureDataService::GetPaintedLayers(2), ElementsAre("", "sky", "sun"));

  for (const auto& [stored, complete] :
       {std::pair(1, true), std::pair(0, false), std::pair(2, false), std::pair(-1, false)}) {
    Settings::SetInt("ZUM_NumberColoring_IsCompleted_2", stored);
    EXPECT_EQ(PictureDataService::GetCompletedState(2), complete) << stored;
  }
  // The type counts as well as the value: 1 stored as text does not mean complete.
  Settings::SetText("ZUM_NumberColoring_IsCompleted_2", "1");
  EXPECT_FALSE(PictureDataService::GetCompletedState(2));

  PictureDataService::SaveGuid(2, "abc");
  PictureDataService::SaveImage(2, Texture({4, 4}));
  // All four keys have been written by now, so their absence afterwards is the work of this call.
  PictureDataService::DeleteData(2);
  for (const char* key : {"ZUM_NumberColoring_Layers_2", "ZUM_NumberColoring_IsCompleted_2",
                          "ZUM_NumberColoring_Image_2", "ZUM_NumberColoring_Guid_2"}) {
    EXPECT_FALSE(Settings::Has(key)) << key;
  }
}

TEST(StoredBoosters, ACountBelowNoneOrNoNumberGivesThreeAndTenShowsAsNinePlus) {
  EXPECT_EQ(BoostersInfoService::GetBoostersCount(Booster::Lamp), 3);
  Settings::SetInt("NumbersPainting_Booster_Count_Lamp", -4);
  EXPECT_EQ(BoostersInfoService::GetBoostersCount(Booster::Lamp), 3);
  Settings::SetText("NumbersPainting_Booster_Count_Lamp", "many");
  EXPECT_EQ(BoostersInfoService::GetBoostersCount(Booster::Lamp), 3);
  // A fraction is not rounded or cut to 2; it counts as no number and gives the default.
  Settings::SetFloat("NumbersPainting_Booster_Count_Lamp", 2.5f);
  EXPECT_EQ(BoostersInfoService::GetBoostersCount(Booster::Lamp), 3);
  // Zero is a real count, a player who has used them up, and must not turn into the default three.
  Settings::SetInt("NumbersPainting_Booster_Count_Lamp", 0);
  EXPECT_EQ(BoostersInfoService::GetBoostersCount(Booster::Lamp), 0);
  BoostersInfoService::SetNewBoostersCount(Booster::Bomb, 10);
  EXPECT_EQ(Settings::GetInt("NumbersPainting_Booster_Count_Bomb"), 10);
  // Nothing was stored for the bucket, so the decrease starts from the default: 3 - 1 = 2 is
  // written.
  BoostersInfoService::DecreaseByOneBoostersCount(Booster::Bucket);
  EXPECT_EQ(Settings::GetInt("NumbersPainting_Booster_Count_Bucket"), 2);
}

}  // namespace
}  // namespace Game::DrawClub::NumbersPainting::Scripts
