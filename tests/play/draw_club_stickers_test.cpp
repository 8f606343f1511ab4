// The drawing club's print shop and sticker wall, played from the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/formats/base64.h"
#include "engine/render/texture.h"
#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DrawClubLocation", kPosters[] = "POSTERS_HOLDER";

// A saved poster: a square of one colour on a clear ground, as the poster maker stores it.
std::string Poster(engine::Color color) {
  const auto poster = engine::Texture::Make({256, 256});
  poster->Write({40, 40}, {176, 176}, std::vector(176 * 176, engine::Pixel::From(color)));
  return engine::EncodeBase64(poster->ToPng());
}

std::string Posters(const std::vector<std::pair<int, std::string>>& posters) {
  std::string list;
  for (const auto& [id, base64] : posters) {
    list += fmt::format(R"({}{{"ID":{},"Base64":"{}"}})", list.empty() ? "" : ",", id, base64);
  }
  return fmt::format(R"({{"Posters":[{}]}})", list);
}

int Count(ClubVisitor& child, const std::string& query) { return int(child.FindAll(query).size()); }

TEST(DrawClubStickers, SheCutsPrintsAndShredsAndOnlyTheShreddedPosterIsGone) {
  constexpr engine::Color kRed{1, 0.3f, 0.4f, 1}, kBlue{0.2f, 0.5f, 1, 1}, kSun{1, 0.8f, 0.2f, 1};
  const std::string red = Poster(kRed), blue = Poster(kBlue), sun = Poster(kSun);
  ClubVisitor child(
      {.scene = "Map",
       .settings = PastTheSportLessons({{"MapTutorial", 1}, {kPosters, Posters({{0, red}, {3, blue}, {4, sun}})}})});
  child.Tap("Clubs/Art");
  child.Until(kClub);

  // The print shop: a pink coil on the printer, and a print in its colour.
  child.LookAt(60);
  child.Bring("CoilShelf/Items/Pink", "Printer/CoilPeg");
  EXPECT_THAT(child.Find("Printer/CoilPeg/Spot/Pink").path, testing::EndsWith("CoilPeg/Spot/Pink"));
  const int prints = Count(child, "PrinterFigureActivity");  // the cabinet holds a few from before
  child.Tap("PrintShop/Printer");
  child.WaitFor("the first figure", [&] { return Count(child, "PrinterFigureActivity") == prints + 1; }, 5);
  const float plate = child.Find("Printer/Build").world.y;
  child.WaitFor("the print to end", [&] { return child.Find("Printer/Build/Rise").world.y > plate + 3.44f; }, 10);
  const SeenNode first = child.Find("PrinterFigureActivity:path=Build/Figures");
  EXPECT_EQ(child.Find("Sprite:path=Build/Figures")["color"], child.Find("CoilController:path=Pink")["coilColor"]);
  child.Bring("@" + std::to_string(first.id), "PrintShop/Crate");
  EXPECT_THAT(child.Find("@" + std::to_string(first.id)).path, testing::HasSubstr("Crate/Inside"));
  child.Tap("PrintShop/Printer");  // it kept its mark when it stopped by itself
  child.Tap("PrintShop/Printer");
  child.WaitFor("a second figure", [&] { return Count(child, "PrinterFigureActivity") == prints + 2; }, 5);

  // The sticker wall.
  child.LookAt(-30);
  EXPECT_EQ(Count(child, "StickerController:path=sw_poster_sticker"), 3);
  // Read as the screen faded to the club, each poster's sticker has the colour of its poster.
  for (const auto& [id, color] : {std::pair{0, kRed}, {3, kBlue}, {4, kSun}}) {
    const SeenNode sticker = child.Find(fmt::format("StickerController:ID={}", id));
    const float channels[] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sticker["stickerColor"].Items().at(i).Float(), channels[i], 0.01f) << id;
  }
  // A poster's sticker and a paper one go through the shredder, before a new sticker can land over them.
  const SeenNode poster = child.Find("StickerController:ID=3");
  child.Bring("@" + std::to_string(poster.id), "Shredder/Head");
  child.WaitUntilGone("@" + std::to_string(poster.id), 5);
  const std::string star = "@" + std::to_string(child.Find("StickerBoard/Stickers/Star").id);
  child.Bring(star, "Shredder/Head");
  child.WaitUntilGone(star, 5);
  EXPECT_EQ(Count(child, "Shredder/Shreds/Shred"), 4);
  child.Snatch("Shredder/Ball");
  child.Wait(0.5);
  EXPECT_EQ(Count(child, "Shredder/Shreds/Shred"), 0) << "the ball empties the bin";

  // A doll cuts a sticker, which flies to the board.
  const int left = Count(child, "StickerActivity");
  const std::string doll = child.Doll(0);
  child.Bring(doll, "StickerWall/Rug");
  child.Bring("Scissors", doll);
  child.WaitFor("a new sticker", [&] { return Count(child, "StickerActivity") == left + 1; }, 12);
  child.WaitFor(
      "the sticker on the wall", [&] { return Count(child, "StickerActivity:path=StickerBoard/Stickers") == left + 1; },
      20);

  child.Restart({.scene = kClub});
  EXPECT_EQ(child.Setting(kPosters).Text(), Posters({{0, red}, {4, sun}}));
}

TEST(DrawClubStickers, ADamagedPosterHangsNoStickerAndStaysStoredWithoutAnError) {
  const std::string stored = Posters({{0, Poster({0.3f, 0.8f, 0.5f, 1})}, {1, "c29tZXRoaW5nIGVsc2U="}});
  ClubVisitor child({.scene = kClub, .settings = PastTheSportLessons({{kPosters, stored}})});
  child.Wait(1);
  EXPECT_EQ(Count(child, "StickerController:path=sw_poster_sticker"), 1);
  EXPECT_EQ(child.Setting(kPosters).Text(), stored);
  EXPECT_TRUE(child.Happened("log", "the saved poster 1 shows nothing: it is no picture"));
}

}  // namespace
