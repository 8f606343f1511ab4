/*
 * Checks how the posters' holder keeps its list as JSON text under one settings key. The holder
 * has a copy in memory, so the checks drop that copy before reading back, which forces the list to
 * come from the stored text. Some checks go through the holder to write, others plant a text in
 * the settings first and then watch what the holder makes of it. Text that cannot be read must end
 * up under a second key before the first is overwritten.
 */
#include "engine/formats/base64.h"
#include "engine/platform/settings.h"
#include "support/support.h"
#include "toolkit/save/posters_holder.h"

namespace Poster::Game::Scripts::Game::Poster {
namespace {

constexpr auto kKey = "POSTERS_HOLDER";

std::vector<int> StoredIds() {
  // Without this the ids would come from the copy in memory and prove nothing about what was
  // stored.
  PostersHolder::UnloadPostersFromMemory();
  std::vector<int> ids;
  for (const PostersHolder::PosterInfo& poster : PostersHolder::Posters().Posters) ids.push_back(poster.ID);
  return ids;
}

void Restart() {
  PostersHolder::UnloadPostersFromMemory();
  // Closing and opening the same folder makes the settings come from disk, so what was never
  // written out would be missing afterwards.
  Settings::Close();
  Settings::Open(TestFolder());
}

TEST(Posters, AreKeptOldestFirstInExactlyTheStoredFormAndOutliveARestart) {
  Settings::Open(TestFolder());
  EXPECT_TRUE(PostersHolder::Posters().Posters.empty());
  EXPECT_FALSE(Settings::Has(kKey)) << "loading writes nothing";

  const Asset<Texture> poster = Texture::Make({256, 256}, {0.2f, 0.6f, 1, 0.5f}),
                       white = Texture::Make({256, 256}, kWhite);
  PostersHolder::AddPosterToHolder(*poster);
  PostersHolder::AddPosterToHolder(*white);
  Restart();

  // Compared as whole text, because a change in key order or spacing would change the stored form.
  // Doubled braces are how fmt writes a single one.
  EXPECT_EQ(Settings::GetText(kKey), fmt::format(R"({{"Posters":[{{"ID":0,"Base64":"{}"}},{{"ID":1,"Base64":"{}"}}]}})",
                                                 EncodeBase64(poster->ToPng()), EncodeBase64(white->ToPng())));
  EXPECT_EQ(StoredIds(), (std::vector{0, 1}));
  const Asset<Texture> read = Texture::Decode(DecodeBase64(PostersHolder::Posters().Posters[0].Base64));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Size(), IVec2(256, 256));
  EXPECT_EQ(read->Pixels()[0], poster->Pixels()[0]) << "alpha and all";
}

TEST(Posters, ANewIdIsOneAboveTheLargest) {
  const auto stored_ids = [](std::vector<int> ids) {
    PostersHolder::PostersList list;
    for (const int id : ids) list.Posters.push_back({id, "AAAA"});
    Settings::SetText(kKey, ToJson(list));
    PostersHolder::UnloadPostersFromMemory();
  };
  const Asset<Texture> poster = Texture::Make({4, 4});
  const struct {
    std::vector<int> stored;
    int removed;
    std::vector<int> after;
  } kCases[] = {
      {{0, 1, 2}, 1, {0, 2, 3}}, {{0, 1, 2}, 2, {0, 1, 2}}, {{5}, 5, {0}}, {{}, 0, {0}}, {{2, 0}, 7, {2, 0, 3}}};
  for (const auto& [stored, removed, after] : kCases) {
    stored_ids(stored);
    PostersHolder::RemovePosterFromHolder(removed);
    PostersHolder::AddPosterToHolder(*poster);
    EXPECT_EQ(StoredIds(), after);
  }
}

TEST(Posters, RemovingOnlyTheFirstOfAnIdAndRewritingEvenWhenNoneHasIt) {
  const std::string stored = R"({"Posters":[{"ID":4,"Base64":"QQ=="},{"ID":4,"Base64":"Qg=="}]})";
  Settings::SetText(kKey, stored);
  PostersHolder::RemovePosterFromHolder(9);
  // Taking out an id that is absent must leave the text the same to the last character, both
  // entries with id 4 included.
  EXPECT_EQ(Settings::GetText(kKey), stored);
  PostersHolder::RemovePosterFromHolder(4);
  EXPECT_EQ(Settings::GetText(kKey), R"({"Posters":[{"ID":4,"Base64":"Qg=="}]})");
}

TEST(Posters, AreWrittenAsTheJsonWriterWouldEvenWhenAnEntryIsNoBase64) {
  PostersHolder::PostersList list;
  // The texts cover characters that base64 uses, ones that JSON must escape, an empty text, and
  // letters outside ASCII beside a control character. The ids come out as -3, 4, 11 and 18.
  for (const std::string text : {"QUJD+/9=", "say \"hi\"\\\n\u00e9\t", "", "ÿ\x01"})
    list.Posters.push_back({int(list.Posters.size()) * 7 - 3, text});
  Settings::SetText(kKey, ToJson(list));
  PostersHolder::UnloadPostersFromMemory();
  // Nothing is in memory at this point, and saving must not replace the stored posters with an
  // empty list.
  PostersHolder::SavePosters();
  EXPECT_EQ(Settings::GetText(kKey), ToJson(list));
  EXPECT_EQ(FromJson<PostersHolder::PostersList>(Settings::GetText(kKey)).Posters[1].Base64, list.Posters[1].Base64);
}

TEST(Posters, WhatIsNoListOfPostersLoadsAsNoneAndIsKeptAsideBeforeAnythingIsWritten) {
  // One text is not JSON, one has an id of the wrong type, and one has an object where the list
  // belongs.
  for (const std::string junk : {"junk", R"({"Posters":[{"ID":"one"}]})", R"({"Posters":{}})"}) {
    SCOPED_TRACE(junk);
    // Clears the copy set aside in the round before, so each round has to make its own.
    Settings::EraseAll();
    Settings::SetText(kKey, junk);
    PostersHolder::UnloadPostersFromMemory();
    // The error is announced before the first access, since that access is what loads the text and
    // logs it.
    ExpectError("unreadable");
    EXPECT_TRUE(PostersHolder::Posters().Posters.empty());
    EXPECT_EQ(Settings::GetText(kKey), junk);
    PostersHolder::AddPosterToHolder(*Texture::Make({4, 4}));
    // The second poster is written over a good list, and that write must not replace the junk set
    // aside by the first.
    PostersHolder::AddPosterToHolder(*Texture::Make({4, 4}));
    EXPECT_EQ(Settings::GetText("POSTERS_HOLDER_unreadable"), junk);
    EXPECT_EQ(StoredIds(), (std::vector{0, 1}));
  }
}

// A huge entry that is no picture, as a damaged or foreign store may hold, is kept whole, still counts for the next
// number, and does not keep a new poster from being saved.
TEST(Posters, AHugeEntryThatIsNoPictureIsKeptAndCountsForTheNextId) {
  Settings::Open(TestFolder());
  PostersHolder::PostersList list;
  list.Posters.push_back({4, std::string(50 << 20, 'A')});
  Settings::SetText(kKey, ToJson(list));
  PostersHolder::UnloadPostersFromMemory();
  PostersHolder::AddPosterToHolder(*Texture::Make({256, 256}, kWhite));
  EXPECT_EQ(StoredIds(), (std::vector{4, 5}));
  EXPECT_EQ(PostersHolder::Posters().Posters[0].Base64.size(), size_t{50} << 20);
  EXPECT_FALSE(Settings::Has("POSTERS_HOLDER_unreadable"));
}

}  // namespace
}  // namespace Poster::Game::Scripts::Game::Poster
