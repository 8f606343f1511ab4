// The sticker wall as the club opens it: stickers of saved posters, the shredder, the paper ball, the scissors and the
// framed pictures.
#include "clubs/draw/boxed_holders.h"
#include "clubs/draw/stickers/paper_machine.h"
#include "clubs/draw/stickers/poster_sheet.h"
#include "clubs/draw/stickers/wall_pictures.h"
#include "engine/formats/base64.h"
#include "engine/platform/settings.h"
#include "engine/render/particles/particles.h"
#include "hub/club_fixture.h"
#include "toolkit/save/posters_holder.h"

namespace Location::DrawClub {
namespace {

using Game::DrawClubLocation::Scripts::StickersGenerator;
using Poster::Game::Scripts::Game::Poster::PostersHolder;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// A poster of one colour on a clear ground.
std::string PosterOf(Color color, IVec2 size = {256, 256}) {
  const Asset<Texture> poster = Texture::Make(size);
  // The block colours 100 * 100 = 10,000 of the 65,536 texels in a full-size poster. The clear
  // ones outnumber it, so the colours expected of the stickers below hold only if clear texels are
  // left out of the count.
  poster->Write({32, 32}, {100, 100}, std::vector(100 * 100, Pixel::From(color)));
  return EncodeBase64(poster->ToPng());
}

// Each test calls Visit first, because the lookups by name need the room it opens. What the wall
// shows depends on the settings at that moment, so a test that changes them has to call Visit
// again.
class StickerWall : public Club {
 protected:
  void Visit(std::vector<PostersHolder::PosterInfo> posters) {
    stored = ToJson(PostersHolder::PostersList{std::move(posters)});
    // The text has to be in the settings before the room opens, since the wall hangs its stickers
    // while it is being built. The same text stays in the field, so a test can tell whether the
    // visit rewrote it.
    Settings::SetText("POSTERS_HOLDER", stored);
    Open("- include: /clubs/draw/rooms/sticker_wall");
    Camera::Main()->GetNode()->SetPosition(Vec3(-30, 0, -10));
    RunSeconds(0.3);
  }

  static std::vector<Ref<StickerController>> PosterStickers() {
    std::vector<Ref<StickerController>> found;
    for (const auto& sticker : World::FindAll<StickerController>()) {
      // Tests whether there is an id, not its value: a sticker of poster 0 is kept, and a paper
      // sticker, which has no id, is dropped.
      if (sticker->StickerID()) found.push_back(sticker);
    }
    return found;
  }
  static Ref<MashineForPaperController> Shredder() { return Named<MashineForPaperController>("Shredder"); }
  static int ShredsOut() {
    // The bin holds its shreds from the start and shows them by making them active, so the size of
    // the list says nothing about how many are out.
    return int(
        std::ranges::count_if(Shredder()->Pices(), [](const auto& shred) { return shred->GetNode()->IsActive(); }));
  }
  // As a drop into the slot does it.
  static void Shred(Ref<StickerActivity> sticker) {
    // The sticker leaves its present holder first, so that the wall and the slot do not both count
    // it as theirs.
    sticker->TryToBreakTaker();
    Named<ActivityTaker>("Shredder/Head")->SetActivity(sticker);
    // The slot refuses a sticker while a strip is running. Waiting out the strip and a tenth of a
    // second more lets calls follow one another directly.
    RunSeconds(MashineForPaperController::kStripSeconds + 0.1);
  }
  static std::vector<int> StoredIds() {
    // Posters are kept in memory once read. Dropping them makes the next call read the settings,
    // so the ids returned are those really saved.
    PostersHolder::UnloadPostersFromMemory();
    std::vector<int> ids;
    for (const auto& poster : PostersHolder::Posters().Posters) ids.push_back(poster.ID);
    return ids;
  }

  std::string stored;
};

TEST_F(StickerWall, EachReadablePosterHangsAsAStickerOfItsColourOnOnePageAndTheRestStayStored) {
  Visit({{3, PosterOf(kRed)}, {0, "bm90IGEgcGljdHVyZQ=="}, {5, PosterOf(kBlue)}, {7, PosterOf(kRed, {64, 64})}});
  EXPECT_THAT(Recorded("log"), testing::Contains(testing::HasSubstr("the saved poster 0 shows nothing")));
  const auto stickers = PosterStickers();
  // An assertion rather than an expectation, because the page checks below index the stickers up
  // to 2.
  ASSERT_EQ(stickers.size(), 3u);
  std::vector<int> ids;
  for (const auto& sticker : stickers) ids.push_back(*sticker->StickerID());
  EXPECT_THAT(ids, testing::UnorderedElementsAre(3, 5, 7));

  const auto board = Named<WallHolderTaker>("StickerBoard");
  for (const auto& sticker : stickers) {
    const Vec3 at = sticker->GetNode()->LocalPosition();
    EXPECT_EQ(sticker->GetNode()->Parent(), board->activityPosition);
    EXPECT_TRUE(at.x >= board->MINx && at.x <= board->MAXx && at.y >= board->MINy && at.y <= board->MAXy);
    EXPECT_EQ(sticker->GetNode()->LocalScale(), StickersGenerator::kStickerScale);
    // Only poster 5 was made blue; 3 and 7 are red.
    EXPECT_EQ(sticker->StickerColor(), *sticker->StickerID() == 5 ? kBlue : kRed);
  }
  // Returns the address of the page, so the checks below ask whether two stickers share one page,
  // not whether two pages look alike.
  const auto page = [&](int i) { return &stickers[i]->StickerRenderer()->GetPage(); };
  // 256 texels at 100 to the unit make 2.56. From here on the order of the stickers matters,
  // unlike in the id check above: the first two must be the 256-texel posters and the third the
  // 64-texel one.
  EXPECT_EQ(stickers[0]->StickerRenderer()->Size().x, 2.56f);
  EXPECT_EQ(page(0), page(1)) << "posters of the poster size share a page";
  EXPECT_NE(page(0), page(2));

  // Hanging the wall must not write the list back, or the unreadable poster 0 could be lost from
  // it.
  EXPECT_EQ(Settings::GetText("POSTERS_HOLDER"), stored);
  Settings::SetText("POSTERS_HOLDER", "{\"Posters\":[]}");
  EXPECT_TRUE(PostersHolder::Posters().Posters.empty()) << "the posters were let go";
}

// As a transition to the club would: read ahead, then perhaps changed before the club is built.
TEST_F(StickerWall, PostersReadAheadHangAsTheyAreStoredWhenTheWallIsBuilt) {
  // The first list is what the reading ahead finds; the second replaces it in the settings before
  // the room is built. The result maps each hung id to its colour, so the order of hanging does
  // not matter.
  const auto visit = [&](const std::vector<PostersHolder::PosterInfo>& read,
                         std::vector<PostersHolder::PosterInfo> now) {
    Settings::SetText("POSTERS_HOLDER", ToJson(PostersHolder::PostersList{read}));
    StickersGenerator::ReadAhead();
    Visit(std::move(now));
    std::map<int, Color> hung;
    for (const auto& sticker : PosterStickers()) {
      hung[*sticker->StickerID()] = sticker->StickerColor();
      EXPECT_EQ(sticker->StickerRenderer()->Size().x, 2.56f);
    }
    return hung;
  };
  const std::vector<PostersHolder::PosterInfo> two = {{3, PosterOf(kRed)}, {5, PosterOf(kBlue)}};
  EXPECT_EQ(visit(two, two), (std::map<int, Color>{{3, kRed}, {5, kBlue}}));
  // Poster 3 was read but is no longer stored, so it must not hang. Poster 6 was stored too late
  // to be read ahead and must hang all the same. Poster 5 is in both lists.
  EXPECT_EQ(visit(two, {{5, PosterOf(kBlue)}, {6, PosterOf(kRed)}}), (std::map<int, Color>{{5, kBlue}, {6, kRed}}))
      << "one shredded and one made since the reading began";
  // Everything read ahead has gone from the store by now, so nothing may hang.
  EXPECT_EQ(visit(two, {}), (std::map<int, Color>{}));
}

TEST_F(StickerWall, TheMostCommonColourIsTheFirstMetOfTheMostFrequentOrWhite) {
  // Colours are given row by row from the bottom left. In the 2 by 2 case red is at the bottom
  // left, clear above it and blue fills the right column, so blue wins by two to one although red
  // is met first.
  const auto texture = [](IVec2 size, std::vector<Color> colors) {
    std::vector<Pixel> pixels;
    for (const Color color : colors) pixels.push_back(Pixel::From(color));
    return Texture(size, std::move(pixels));
  };
  const struct {
    Texture texture;
    Color most;
  } kCases[] = {
      {texture({2, 1}, {kBlue, kRed}), kBlue},                      // a tie: the left column comes first
      {texture({1, 2}, {kRed, kBlue}), kRed},                       // in a column, the bottom
      {texture({2, 2}, {kRed, kBlue, kClear, kBlue}), kBlue},       // the most frequent
      {texture({2, 2}, {kClear, kClear, kClear, kClear}), kWhite},  // nothing shows
      {texture({2, 1}, {kClear, kRed.WithAlpha(0.5f)}), kRed.WithAlpha(0.5f)},
  };
  for (const auto& [picture, most] : kCases) {
    const Color found = StickersGenerator::GetMostCommonColor(picture);
    // The texture keeps a byte for each channel, so an alpha of 0.5 comes back as a neighbouring
    // 255th. The tolerance takes in that rounding.
    EXPECT_NEAR(glm::distance(Vec4(found.r, found.g, found.b, found.a), Vec4(most.r, most.g, most.b, most.a)), 0,
                0.01f);
  }
}

// A poster as large as the wall's with a colour of its own at every texel, but for those given: the count must hold
// tens of thousands of colours apart and still break ties by the walk down the columns.
TEST_F(StickerWall, TheMostCommonColourIsFoundAmongAsManyColoursAsTexels) {
  constexpr IVec2 kSize{256, 256};
  // The blue channel of 200 keeps these three apart from the ground below, where it is 100
  // throughout. The alpha of 128 in the last one checks that a half clear texel counts like a
  // solid one.
  constexpr Pixel kEarlyInRows{1, 2, 200, 255}, kEarlyInColumns{3, 4, 200, 255}, kThrice{5, 6, 200, 128};
  const auto poster = [&](std::vector<std::pair<IVec2, Pixel>> given) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < kSize.y; ++y) {
      // Red holds the column and green the row. Both run from 0 to 255 and just fit a byte, which
      // gives 65,536 different colours.
      for (int x = 0; x < kSize.x; ++x) pixels.push_back({uint8_t(x), uint8_t(y), 100, 255});
    }
    // Texels lie row by row: {200, 3} is index 3 * 256 + 200 = 968.
    for (const auto& [at, pixel] : given) pixels[size_t(at.y) * kSize.x + at.x] = pixel;
    return Texture(kSize, std::move(pixels));
  };
  // In the second case kEarlyInRows comes first in memory, but the walk reaches column 100 before
  // column 200, so kEarlyInColumns wins. Its second texel is the very last one, after the other
  // pair is complete at column 201: a tie goes to the colour met first, not to the one that first
  // reaches the count.
  const struct {
    const char* what;
    Texture texture;
    Pixel most;
  } kCases[] = {
      {"all apart: the first column's bottom", poster({}), {0, 0, 100, 255}},
      {"two pairs: the pair met first down the columns",
       poster({{{200, 3}, kEarlyInRows},
               {{201, 10}, kEarlyInRows},
               {{100, 250}, kEarlyInColumns},
               {{255, 255}, kEarlyInColumns}}),
       kEarlyInColumns},
      {"the only colour met thrice, at the far end",
       poster({{{253, 255}, kThrice}, {{254, 255}, kThrice}, {{255, 255}, kThrice}, {{0, 0}, kEarlyInRows}}), kThrice},
  };
  for (const auto& [what, texture, most] : kCases) {
    // Compared as bytes, because neighbouring texels of the ground differ by a single step in one
    // channel and a tolerance would let the wrong one pass.
    EXPECT_EQ(Pixel::From(StickersGenerator::GetMostCommonColor(texture)), most) << what;
  }
}

TEST_F(StickerWall, ShreddingAPosterStickerDeletesItsPosterAndAPaperStickerDeletesNone) {
  Visit({{0, PosterOf(kRed)}, {1, PosterOf(kBlue)}});
  const auto stickers = PosterStickers();
  const auto blue = *std::ranges::find_if(stickers, [](const auto& sticker) { return sticker->StickerID() == 1; });
  const auto paper = Named<StickerActivity>("Star");

  Shred(paper);
  // The reference turns empty once the shredded sticker is destroyed.
  EXPECT_FALSE(paper);
  EXPECT_EQ(StoredIds(), (std::vector{0, 1})) << "a paper sticker names no poster, not the poster 0";
  EXPECT_EQ(ShredsOut(), 2);

  Shred(blue->Get<StickerActivity>());
  EXPECT_EQ(StoredIds(), std::vector{0});
  EXPECT_EQ(ShredsOut(), 4);
  // Both cuts count, the paper sticker's as well as the poster's, at two shreds each.
  EXPECT_EQ(Shredder()->StickersCounter(), 2);
  EXPECT_EQ(Named<Sprite>("Shredder/StripHolder/Strip")->color, kBlue);
}

TEST_F(StickerWall, TheBusySlotRefusesAndAFullBinRecoloursTwoShredsACut) {
  Visit({});
  const auto slot = Named<ActivityTaker>("Shredder/Head");
  const auto star = FindTemplate<StickerActivity>("clubs/draw/sw_star_sticker");
  const auto heart = FindTemplate<StickerActivity>("clubs/draw/sw_heart_sticker");
  slot->SetActivity(MakeCopy(star));
  // The slot is asked twice, 1 s and 2.1 s after the sticker went in: the strip must still be
  // running the first time and be done the second.
  RunSeconds(1);
  EXPECT_FALSE(slot->IsCanUsed(MakeCopy(star)->GetNode()));
  RunSeconds(1.1);
  EXPECT_TRUE(slot->IsCanUsed(nullptr));

  // The cut above was the first, so nine more make ten, and at two shreds each they fill the bin
  // with 20. The heart is then the eleventh and can only recolour.
  for (int cut = 1; cut < 10; ++cut) Shred(MakeCopy(star));
  EXPECT_EQ(ShredsOut(), 20);
  Shred(MakeCopy(heart));
  EXPECT_EQ(ShredsOut(), 20);
  const Color pink = FindTemplate<StickerController>("clubs/draw/sw_heart_sticker")->StickerColor();
  // One or two pink shreds will do, so both picks may fall on the same shred. The upper bound
  // needs a star of another colour than the heart, or the star's shreds would be counted too.
  EXPECT_LE(std::ranges::count_if(Shredder()->Pices(), [&](const auto& shred) { return shred->color == pink; }), 2);
  EXPECT_GE(std::ranges::count_if(Shredder()->Pices(), [&](const auto& shred) { return shred->color == pink; }), 1);
}

TEST_F(StickerWall, ThePaperBallComesOutOnlyAfterACutAndEmptiesTheBinWithConfetti) {
  Visit({});
  const auto ball = Named<BallPapersActivity>("Shredder/Ball");
  const Vec2 home = At(ball);
  // Taken as a base, since the room may have particles of its own; the checks below look only at
  // the difference.
  const size_t effects = World::FindAll<Particles>().size();
  Carry(home, home + Vec2(2, 1));
  EXPECT_EQ(World::FindAll<Particles>().size(), effects);
  EXPECT_LT(glm::distance(At(ball), home), 0.01f);

  Shred(Named<StickerActivity>("Star"));
  // Read before the ball is carried off, because that empties the bin.
  const Color cut = Shredder()->Pices()[0]->color;
  Carry(home, home + Vec2(2, 1));
  EXPECT_EQ(ShredsOut(), 0);
  EXPECT_EQ(Shredder()->StickersCounter(), 0);
  EXPECT_EQ(ball->FindAllBelow<Sprite>(Inactive::Include)[1]->color, cut);
  EXPECT_EQ(World::FindAll<Particles>().size(), effects + 1);
  EXPECT_FALSE(ball->FindBelow<Sprite>()->IsEnabled()) << "unseen again in the bin";
}

TEST_F(StickerWall, ADollWithTheScissorsCutsAStickerThatFliesToTheWall) {
  Visit({});
  const auto ann = AddDoll({-19, -3});
  ann->TakerComponent()->SetActivity(Named("Scissors"));
  const size_t before = World::FindAll<StickerActivity>().size();
  // The two waits close in on the moment of the cut: no new sticker at 7.4 s, one at 7.6 s.
  RunSeconds(7.4);
  EXPECT_EQ(World::FindAll<StickerActivity>().size(), before);
  RunSeconds(0.2);
  ASSERT_EQ(World::FindAll<StickerActivity>().size(), before + 1);
  // Takes the newest sticker to be the last one found.
  const auto sticker = World::FindAll<StickerActivity>().back();
  EXPECT_FALSE(sticker->Controller()->StickerID());
  RunSeconds(10);
  const auto board = Named<ActivityTaker>("StickerBoard");
  EXPECT_EQ(sticker->currentTaker, board);
  EXPECT_EQ(sticker->GetNode()->Parent(), board->activityPosition);

  // Taken from her before she is done, the scissors cut nothing.
  ann->TakerComponent()->SetActivity(Named("Scissors"));
  // She is stopped at 3 s, well before the cut is due. Another 6 s bring the time to 9 s, past the
  // 7.6 s by which the first sticker was out, so a cut that was not called off would show in the
  // count.
  RunSeconds(3);
  ann->KillAllStates();
  RunSeconds(6);
  EXPECT_EQ(World::FindAll<StickerActivity>().size(), before + 1);
}

TEST_F(StickerWall, TheWallKeepsWhatHangsOnItInsideItsBox) {
  Visit({});
  const auto board = Named<WallHolderTaker>("StickerBoard");
  const auto heart = Named<StickerActivity>("Heart");
  const Vec2 middle = At(board);
  // A drop inside the box stays where it was let go. The second one, further down, is past the
  // left edge and the top, and each axis is brought back to its own limit.
  Carry(At(heart), middle + Vec2(-1, 0.5f));
  EXPECT_LT(glm::distance(At(heart), middle + Vec2(-1, 0.5f)), 0.05f);
  EXPECT_EQ(heart->GetNode()->Get<SortGroup>()->order, StickerActivity::kOrderOnWall);
  Carry(At(heart), middle + Vec2(-5.3f, 2));
  EXPECT_NEAR(heart->GetNode()->LocalPosition().x, board->MINx, 0.01f);
  EXPECT_NEAR(heart->GetNode()->LocalPosition().y, board->MAXy, 0.01f);
}

TEST_F(StickerWall, AFrameShowsTheStoredFreePaintingAndNothingWithoutOne) {
  Visit({});
  EXPECT_FALSE(Named<Sprite>("FreePainting/Photo")->picture);
  // The frame is filled when the room opens, so a second visit has to follow. The 400 by 300
  // texels come out as 4 by 3 units.
  Settings::SetText("FreePaintingPhoto", EncodeBase64(Texture::Make({400, 300}, kRed)->ToPng()));
  Visit({});
  EXPECT_EQ(Named<Sprite>("FreePainting/Photo")->picture->Size(), Vec2(4, 3));

  const auto frame = Named<FramePictureActivity>("SunPicture");
  Carry(At(frame), At(Named<ActivityTaker>("StickerBoard")) + Vec2(2, 0));
  EXPECT_EQ(frame->currentTaker, Named<ActivityTaker>("StickerBoard"));
  EXPECT_EQ(frame->GetNode()->Get<SortGroup>()->order, FramePictureActivity::kOrderOnWall);
  EXPECT_EQ(frame->GetNode()->LocalAngles(), Vec3());
}

TEST(Shredder, WithFewerThanTenShredsACutShowsNone) {
  LoadTestScene(R"(
- node: Machine
  MashineForPaperController: {takerComponent: ./Slot, cuttedPaper: ./Strip, cuttedPaperSpriteRenderer: ./Strip, picesHolder: ./Bin}
  children:
    - {node: Slot, BoxCollider: {size: [2, 2], trigger: true},
       MashineForPaperTaker: {takerType: MASHINE_FOR_PAPER, activitiesTypes: STICKER, activityPosition: ., controller: ..}}
    - {node: Strip, Sprite: {}}
    - {node: Bin, children: [{node: Shred<i>, active: false, Sprite: {}, repeat: {count: 9, step: [0.1, 0]}}]}
)");
  RunFrames(2);
  World::FindNode("Slot")->Get<ActivityTaker>()->SetActivity(
      MakeCopy(FindTemplate<StickerActivity>("clubs/draw/sw_star_sticker")));
  // Longer than the strip runs, so the cut is over. With nine shreds in the bin, one short of ten,
  // it is still counted but shows nothing.
  RunSeconds(2.2);
  const auto machine = World::Find<MashineForPaperController>();
  EXPECT_EQ(machine->StickersCounter(), 1);
  EXPECT_TRUE(std::ranges::none_of(machine->Pices(), [](const auto& shred) { return shred->GetNode()->IsActive(); }));
}

TEST(PosterSheet, HoldsSixtyFourPostersToAPageAndAnyOtherSizeOnItsOwn) {
  // One more than a page holds: indices 0 to 63 fill the first page, and index 64 opens a second
  // that is only one row high.
  PosterSheet sheet(65);
  const Texture poster({PosterSheet::kSide, PosterSheet::kSide}, kRed);
  std::vector<Asset<Picture>> pictures;
  for (int i = 0; i < 65; ++i) pictures.push_back(sheet.Add(poster, {0.5f, 0.5f}, 100));
  EXPECT_EQ(sheet.Pages(), 2);
  EXPECT_EQ(&pictures[0]->GetPage(), &pictures[63]->GetPage());
  EXPECT_NE(&pictures[63]->GetPage(), &pictures[64]->GetPage());
  EXPECT_EQ(pictures[64]->GetPage().Size(), IVec2(kLargestPage, PosterSheet::kSide)) << "as large as it needs";
  EXPECT_EQ(pictures[63]->AsTexture()->At({0, 0}), kRed);
  // A picture of another size gets its own page, which the sheet does not count, so the number of
  // pages stays at 2.
  const auto odd = sheet.Add(Texture({100, 50}, kBlue), {0.5f, 0.5f}, 100);
  EXPECT_EQ(odd->Size(), Vec2(1, 0.5f));
  EXPECT_EQ(sheet.Pages(), 2);
}

TEST(FreePainting, IsKeptWhenTheSceneAsksAndComesBackInItsFrame) {
  LoadTestScene(R"(
- {node: Easel, Sprite: {picture: ui/art/circle, color: pink}}
- node: Photo
  at: [0, 0, -10]
  Camera: {background: [white, 0]}
  PrintScreenSaverController: {size: [40, 30], name: FreePaintingPhoto, GCamera: .}
  FreePaintingScreenSaver: {printScreenSaverController: .}
- {node: Frame, Sprite: {}, FreePaintingScreenLoader: {spriteRenderer: ., printScreenSaverController: /Photo}}
)");
  RunFrames(2);
  EXPECT_FALSE(World::FindNode("Frame")->Get<Sprite>()->picture);
  // The saver stores the photo under the name given to the print controller, and the frame's
  // loader points to that same controller. This is how the picture finds its way back, at the
  // controller's 40 by 30.
  World::Find<FreePaintingScreenSaver>()->SetPhoto();
  EXPECT_TRUE(Settings::Has("FreePaintingPhoto"));
  World::Find<FreePaintingScreenLoader>()->LoadPhoto();
  EXPECT_EQ(World::FindNode("Frame")->Get<Sprite>()->picture->AsTexture()->Size(), IVec2(40, 30));
}

}  // namespace
}  // namespace Location::DrawClub
