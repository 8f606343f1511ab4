// The poster maker, entered from the drawing club's sticker wall: a theme picked on the row of cards, a poster made
// of its pieces by touch, the diamonds, the saved picture and the poster hanging on the club's wall afterwards.
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/formats/base64.h"
#include "engine/formats/files.h"
#include "engine/render/texture.h"
#include "support/club_visitor.h"
#include "support/test_folder.h"

namespace {

constexpr char kClub[] = "DrawClubLocation", kGame[] = "Scrapbooking";
constexpr char kDiamonds[] = "ResourceCount-Diamonds", kPosters[] = "POSTERS_HOLDER";
constexpr char kDoor[] = "EntryPointController:nextCabinet=SCRAP_BOOKING";

class PosterMaker : public testing::Test {
 protected:
  void GoIn() {
    child.LookAt(kDoor);
    child.Bring("PersonageActivity", kDoor);
    child.Until(kGame);
    child.Wait(1.5);
  }

  int Count(const std::string& query) { return int(child.FindAll(query).size()); }
  // Of the world, on this screen.
  float PixelsPerUnit() { return child.ScreenPoint({1, 0, 0}).x - child.ScreenPoint({0, 0, 0}).x; }
  int Pieces() { return Count("MultiTouchElement"); }
  // The picture on the card whose button shows.
  std::string FrontTheme() {
    const std::string card = child.Find("Tile*/Choose").path;
    return Shown(card.substr(0, card.rfind('/')) + "/Icon");
  }
  std::string Shown(const std::string& query) { return child.Find(query)["picture"].Text(); }

  // The pieces' buttons of one category, as the panel shows them.
  std::vector<SeenNode> Buttons(const std::string& category) {
    child.Tap("Categories/" + category);
    child.Wait(0.2);
    return child.FindAll("MultiTouchElementFactory");
  }

  // Puts a piece on and drags it to a point of the paper, so many units from its middle, well inside it.
  void PutOn(const SeenNode& button, engine::Vec2 at) {
    const int before = Pieces();
    child.Tap(button);
    child.Wait(0.2);
    ASSERT_EQ(Pieces(), before + 1);
    const SeenNode newest = child.FindAll("MultiTouchElement").back();
    child.Drag(newest, child.ScreenPoint(child.Find("Board").world + engine::Vec3(at, 0)));
    child.Wait(0.2);
  }

  // Picks the front theme and puts on three pieces, enough for the done button.
  void MakeAPoster() {
    child.Tap("Tile*/Choose");
    child.Wait(1.5);
    PutOn(Buttons("Sticker")[0], {-2, 2});
    PutOn(Buttons("Doll")[0], {1, -1.5f});
    PutOn(Buttons("Decor")[1], {-2, -2});
    ASSERT_TRUE(child.Sees("Done"));
  }

  void LeaveThePanel() { child.LeaveWinPanel(kGame, kClub); }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(PosterMaker, APosterMadeByTouchIsPaidSavedAndHangsOnTheClubsWall) {
  child.Tap("Clubs/Art");
  child.Until(kClub);
  child.Wait(2);
  GoIn();
  EXPECT_TRUE(child.Happened("sound", "zumclub_70"));

  // The cards: only the one in front can be chosen, and a swipe brings the next one there.
  EXPECT_EQ(Count("Tile*/Choose"), 1);
  const std::string first = FrontTheme();
  const SeenNode list = child.Find("Themes/List");
  child.Drag(list, list.screen + engine::Vec2(-360, 0));
  child.Wait(0.6);
  EXPECT_EQ(Count("Tile*/Choose"), 1);
  const std::string chosen = FrontTheme();
  EXPECT_NE(chosen, first);
  child.Tap("Tile*/Choose");
  child.Wait(1.5);
  EXPECT_FALSE(child.Sees("Themes/List"));
  EXPECT_TRUE(child.Happened("sound", "zumclub_71"));

  // Backgrounds first: choosing one changes the paper and nothing else.
  EXPECT_EQ(Count("BackgroundButton"), 3);
  EXPECT_EQ(Count("MultiTouchElementFactory"), 0);
  const std::vector<SeenNode> backgrounds = child.FindAll("BackgroundButton");
  child.Tap(backgrounds[1]);
  EXPECT_THAT(Shown("Board"), testing::HasSubstr("_bg_1"));
  const std::string theme = chosen.substr(chosen.rfind("theme_") + 6);  // the pieces are the chosen theme's
  EXPECT_THAT(Shown("Board"), testing::EndsWith(theme + "_bg_1"));

  // Three pieces, each dragged to its place well inside the paper; the done button comes with the third.
  PutOn(Buttons("Sticker")[0], {-2, 2});
  PutOn(Buttons("Doll")[1], {1, -1.5f});
  EXPECT_FALSE(child.Sees("Done"));
  const std::vector<SeenNode> decor = Buttons("Decor");
  PutOn(decor[0], {-2, -2});
  EXPECT_TRUE(child.Sees("Done"));

  // Thrown off the board, a piece is gone and the done button with it, until another is put on.
  child.Tap(decor[1]);
  child.Wait(0.2);
  ASSERT_EQ(Pieces(), 4);
  const SeenNode thrown = child.FindAll("MultiTouchElement").back();
  child.Drag(thrown, {thrown.screen.x, child.Find("Board").bounds->max.y + 1.5f * PixelsPerUnit()});
  child.Wait(0.3);
  EXPECT_EQ(Pieces(), 3);
  EXPECT_TRUE(child.Sees("Done"));

  // A piece that is sold costs 10 and comes on with the tap that buys it.
  PutOn(Buttons("Text")[2], {1, 2});
  EXPECT_EQ(child.Setting(kDiamonds), 90);
  EXPECT_EQ(Pieces(), 4);

  child.Tap("Done");
  child.WaitToSee("ScrapbookingWinPanel", 5);
  EXPECT_TRUE(child.Happened("sound", "SFX_panel_2_whoosh"));
  EXPECT_EQ(child.Setting(kDiamonds), 120);

  // The saved picture: one poster of 256 x 256 with its alpha channel.
  const engine::Data stored = engine::Data::FromJson(child.Setting(kPosters).Text());
  ASSERT_EQ(stored["Posters"].Items().size(), 1u);
  EXPECT_EQ(stored["Posters"].Items()[0]["ID"], 0);
  const std::string png = engine::DecodeBase64(stored["Posters"].Items()[0]["Base64"].Text());
  ASSERT_GT(png.size(), 26u);
  EXPECT_EQ(png[25], 6) << "a PNG of red, green, blue and alpha";
  const auto picture = engine::Texture::Decode(png);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), engine::IVec2(256, 256));

  LeaveThePanel();
  child.Wait(1);
  EXPECT_EQ(Count("StickerController:ID=0"), 1) << "the new poster hangs on the wall";
}

// A store of posters that does not read is kept aside, and the game goes on as though none were saved. Paused at any
// step, left by the home button and entered again, it logs nothing.
TEST_F(PosterMaker, ADamagedStoreIsKeptAsideAndASecondVisitMakesTheNextPoster) {
  const std::string junk = R"({"Posters":[{"ID":3,"Base64":)";
  child.ExpectError("unreadable");
  child.Restart({.scene = kClub, .settings = PastTheSportLessons({{kDiamonds, 100}, {kPosters, junk}})});
  child.Wait(2);
  GoIn();
  child.Pause();
  child.Resume();
  child.Tap("Home");
  child.Until(kClub);
  child.Wait(2);

  GoIn();
  MakeAPoster();
  child.Pause();
  child.Resume();
  child.Tap("Done");
  child.Wait(0.5);
  child.Pause();
  child.Resume();
  child.WaitToSee("ScrapbookingWinPanel", 5);
  EXPECT_EQ(child.Setting("POSTERS_HOLDER_unreadable").Text(), junk);
  const engine::Data stored = engine::Data::FromJson(child.Setting(kPosters).Text());
  ASSERT_EQ(stored["Posters"].Items().size(), 1u);
  EXPECT_EQ(stored["Posters"].Items()[0]["ID"], 0);
  LeaveThePanel();

  // Again in the same run: a second poster, with the next number.
  child.Wait(2);
  GoIn();
  EXPECT_EQ(Count("Tile*/Choose"), 1);
  MakeAPoster();
  child.Tap("Done");
  child.WaitToSee("ScrapbookingWinPanel", 5);
  EXPECT_EQ(engine::Data::FromJson(child.Setting(kPosters).Text())["Posters"].Items().at(1)["ID"], 1);
  LeaveThePanel();
}

// Taps each of these pieces on from its category's list: the category, then the piece's place in the list.
template <size_t N>
void TapOn(Player& child, const std::pair<const char*, int> (&pieces)[N]) {
  for (const auto& [category, index] : pieces) {
    child.Tap(std::string("Categories/") + category);
    child.Wait(0.2);
    child.Tap(child.FindAll("MultiTouchElementFactory").at(size_t(index)));
    child.Wait(0.3);
  }
}

// A tap on a card beside the front one brings it to the front, and a tap on the front card chooses its theme, as its
// button does. Tapped pieces come on spread over the paper, clear of one another. A piece dragged sideways out of the
// list lands where the finger lifts, and one let go over the list again is not kept; dragged up or down, the list
// gives none.
TEST(PosterMakerTouches, TheFrontCardChoosesAndPiecesComeOnWhereTheyAreLetGoOrSpreadOverThePaper) {
  Player child({.scene = kGame});
  child.Wait(1.5);
  const auto front = [&] {
    const std::string button = child.Find("Tile*/Choose").path;
    return button.substr(0, button.rfind('/'));
  };
  const SeenNode first = child.Find(front());
  std::optional<SeenNode> side;
  for (const SeenNode& card : child.FindAll("SelectionTileListBox")) {
    if (card.visible && card.screen.x > first.screen.x + 100 && (!side || card.screen.x < side->screen.x)) side = card;
  }
  ASSERT_TRUE(side);
  child.Tap(child.Find(side->path + "/Icon"));
  child.Wait(0.6);
  ASSERT_EQ(front(), side->path);
  EXPECT_TRUE(child.Sees("Themes/List")) << "a card beside the front one only comes to the front";
  child.Tap(child.Find(side->path + "/Icon"));
  child.Wait(1.5);
  EXPECT_FALSE(child.Sees("Themes/List"));
  EXPECT_EQ(child.FindAll("BackgroundButton").size(), 3u);
  const auto pieces = [&] { return child.FindAll("MultiTouchElement"); };

  // Five taps, five pieces, none over another.
  const std::pair<const char*, int> kTaps[] = {{"Sticker", 0}, {"Sticker", 1}, {"Doll", 0}, {"Doll", 1}, {"Decor", 0}};
  TapOn(child, kTaps);
  const std::vector<SeenNode> tapped = child.FindAll("Board/element/Picture");
  ASSERT_EQ(tapped.size(), 5u);
  const engine::Rect paper = *child.Find("Board").bounds;
  for (size_t a = 0; a < tapped.size(); ++a) {
    const engine::Rect one = *tapped[a].bounds;
    EXPECT_TRUE(paper.Contains(one.min) && paper.Contains(one.max)) << "piece " << a << " is off the paper";
    for (size_t b = a + 1; b < tapped.size(); ++b) {
      const engine::Vec2 overlap = glm::min(one.max, tapped[b].bounds->max) - glm::max(one.min, tapped[b].bounds->min);
      EXPECT_FALSE(overlap.x > 4 && overlap.y > 4) << "piece " << a << " lies over piece " << b;
    }
  }

  // Out of the list and across: it lands where she lets go.
  child.Tap("Categories/Decor");
  child.Wait(0.2);
  const SeenNode button = child.FindAll("MultiTouchElementFactory").at(1);
  const engine::Vec2 drop = child.ScreenPoint(child.Find("Board").world + engine::Vec3(1.2f, -0.8f, 0));
  child.Drag(button, drop, 0.6);
  child.Wait(0.3);
  ASSERT_EQ(pieces().size(), 6u);
  EXPECT_LT(glm::distance(pieces().back().screen, drop), 8);

  // Let go over the list again, it goes; up or down, the list takes the drag and no piece comes.
  child.Drag(button, button.screen + engine::Vec2(-70, 0), 0.4);
  child.Wait(0.3);
  EXPECT_EQ(pieces().size(), 6u);
  child.Drag(button, button.screen + engine::Vec2(0, -130), 0.4);
  child.Wait(0.3);
  EXPECT_EQ(pieces().size(), 6u);
}

// A piece on the paper glides to the finger that takes it and then follows it: dragged quickly, before it has caught
// up, it lands where the finger lifts all the same, as it does after a slow drag.
TEST(PosterMakerTouches, APieceDraggedQuickOrSlowLandsWhereTheFingerLifts) {
  Player child({.scene = kGame});
  child.Wait(1.5);
  child.Tap("Tile*/Choose");
  child.Wait(1.5);
  child.Tap("Categories/Sticker");
  child.Wait(0.2);
  child.Tap(child.FindAll("MultiTouchElementFactory").at(0));
  child.Wait(0.5);
  // Two points of the paper, far enough apart for a quick drag to leave the piece behind the finger.
  const engine::Vec3 paper = child.Find("Board").world;
  for (const auto& [seconds, on] :
       {std::pair{0.15, engine::Vec3(-1.5f, 0.9f, 0)}, {1.0, engine::Vec3(0.3f, -0.3f, 0)}}) {
    SCOPED_TRACE(seconds);
    const SeenNode piece = child.FindAll("MultiTouchElement").back();
    const engine::Vec2 drop = child.ScreenPoint(paper + on);
    child.Drag(piece, drop, seconds);
    child.Wait(0.8);
    EXPECT_LT(glm::distance(child.LookAgain(piece).screen, drop), 8);
  }
}

// Each category's buttons stand in the middle of the list, row by row, the backgrounds' too: a short last row
// leaves no hole beside it.
TEST(PosterMakerTouches, EachCategorysButtonsStandInTheMiddleOfTheListWithNoHole) {
  Player child({.scene = kGame});
  child.Wait(1.5);
  child.Tap("Tile*/Choose");
  child.Wait(1.5);
  const float middle = child.Find("Items/List").bounds->Center().x;
  for (const char* category : {"Background", "Sticker", "Doll", "Decor", "Text"}) {
    SCOPED_TRACE(category);
    child.Tap(std::string("Categories/") + category);
    child.Wait(0.3);
    std::map<int, std::pair<float, float>> rows;  // by the top of each row, how far it reaches either side
    for (const SeenNode& button : child.FindAll("ContentButton")) {
      auto [row, added] =
          rows.try_emplace(int(std::lround(button.bounds->min.y)), button.bounds->min.x, button.bounds->max.x);
      row->second = {std::min(row->second.first, button.bounds->min.x),
                     std::max(row->second.second, button.bounds->max.x)};
    }
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [top, reach] : rows)
      EXPECT_NEAR((reach.first + reach.second) / 2, middle, 3) << "the row at " << top;
  }
}

// A tapped piece lies whole on the paper wherever it comes on, the wide ribbon of the signs in a corner too.
TEST(PosterMakerTouches, TappedPiecesLieWholeOnThePaper) {
  Player child({.scene = kGame});
  child.Wait(1.5);
  child.Tap("Tile*/Choose");
  child.Wait(1.5);
  const std::pair<const char*, int> kTaps[] = {{"Text", 0}, {"Text", 1}, {"Text", 2}, {"Sticker", 0}, {"Sticker", 1}};
  TapOn(child, kTaps);
  const std::vector<SeenNode> tapped = child.FindAll("Board/element/Picture");
  ASSERT_EQ(tapped.size(), std::size(kTaps));
  const engine::Rect paper = *child.Find("Board").bounds;
  for (const SeenNode& piece : tapped) {
    EXPECT_TRUE(paper.Contains(piece.bounds->min) && paper.Contains(piece.bounds->max))
        << piece["picture"].Text() << " reaches past the paper";
  }
}

// A piece held by a finger shows under it over the list and the panels too: taken out of the list, it does not hide
// under the list until the finger has left it.
TEST(PosterMakerTouches, APieceTakenOutOfTheListShowsUnderTheFingerOverTheList) {
  Player child({.scene = kGame});
  child.Wait(1.5);
  child.Tap("Tile*/Choose");
  child.Wait(1.5);
  child.Tap("Categories/Doll");
  child.Wait(0.3);
  const std::vector<SeenNode> buttons = child.FindAll("MultiTouchElementFactory");
  ASSERT_GE(buttons.size(), 2u);
  // Between the first two buttons, where the list shows its own ground.
  const engine::Vec2 held = (buttons[0].screen + buttons[1].screen) / 2.f;
  const auto shot = [&](const char* name) {
    const std::filesystem::path file = TestFolder() / name;
    child.Shot(file);
    return engine::Texture::Decode(engine::ReadFile(file).value());
  };
  const auto before = shot("list.png");
  child.Press(buttons[0]);
  child.MoveTo(held, 0.4);
  child.Wait(0.2);
  const auto during = shot("held.png");
  child.Lift();
  ASSERT_TRUE(before && during);
  int changed = 0, looked = 0;
  for (int dy = -30; dy <= 30; dy += 15) {
    for (int dx = -30; dx <= 30; dx += 15, ++looked) {
      const engine::IVec2 at(int(held.x) + dx, before->Height() - 1 - int(held.y) - dy);
      const engine::Pixel a = engine::Pixel::From(before->At(at)), b = engine::Pixel::From(during->At(at));
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++changed;
    }
  }
  EXPECT_GT(changed, looked / 2) << "the piece under the finger is hidden under the list";
}

// Where the theme is picked, the room's pictures and things stand whole on the screen, clear of the Home button and
// of the cards; the wall, the floor, the rug and the bunting run under everything. The wall reaches the top of the
// screen, however far a narrow one draws the view back, and the bunting hangs from there.
TEST(PosterMakerRoom, StandsWholeAndClearOfTheButtonsAndCardsAtEveryShape) {
  const std::set<std::string> under_everything{"Room/Wall", "Room/Paper", "Room/Floor", "Room/Rug"};
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child({.scene = kGame, .arguments = {"--size", screen}, .data_folder = screen});
    child.Wait(1.5);
    const engine::Rect whole{{0, 0}, child.ScreenSize()};
    std::vector<SeenNode> above{child.Find("Hud/Home")};
    for (const SeenNode& card : child.FindAll("SelectionTileListBox")) {
      if (card.visible) above.push_back(card);
    }
    ASSERT_GE(above.size(), 4u);
    float wall_top = whole.max.y;
    for (const char* wall : {"Room/Wall", "Room/Paper"}) {
      for (const SeenNode& part : child.FindAll(wall)) wall_top = std::min(wall_top, part.bounds->min.y);
    }
    EXPECT_LE(wall_top, 0) << "the wall stops short of the top";
    const std::vector<SeenNode> bunting = child.FindAll("Room/Bunting*");
    ASSERT_EQ(bunting.size(), 5u);
    for (const SeenNode& piece : bunting) EXPECT_LE(piece.bounds->min.y, 0) << piece.path << " hangs below the top";
    for (const SeenNode& thing : child.FindAll("Room/*")) {
      if (!thing.bounds || under_everything.contains(thing.path) || thing.path.starts_with("Room/Bunting")) continue;
      EXPECT_TRUE(whole.Contains(thing.bounds->min) && whole.Contains(thing.bounds->max)) << thing.path << " is cut";
      for (const SeenNode& button : above) {
        ASSERT_TRUE(button.bounds);
        EXPECT_FALSE(thing.bounds->Overlaps(*button.bounds)) << thing.path << " under " << button.path;
      }
    }
  }
}

}  // namespace
