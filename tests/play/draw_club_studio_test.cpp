// The drawing club's studio, played from the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DrawClubLocation";

TEST(DrawClub, TheMapsArtClubOpensItAndAVoiceWelcomesHer) {
  ClubVisitor child({.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}})});
  child.Tap("Clubs/Art");
  child.WaitForEvent("sound", "zumclub_4");
  child.Until(kClub);
  child.WaitForEvent("sound", "zumclub_55");
  EXPECT_NEAR(child.Find("Club/Camera").world.x, 0, 9) << "the camera starts in the studio";
  // Every entry shows its game's sign, and until the game is there it points nowhere and takes no doll.
  for (const std::string entry : {"FindDollEntry", "DigitalArtEntry", "PaintStudioEntry", "ColorMixEntry",
                                  "ColorPuzzleEntry", "ColorPuzzle2Entry", "ScrapBookingEntry"}) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(child.Find(entry + "/Sign").active);
    EXPECT_FALSE(child.FindAll(entry + "/Arrow", /*inactive_too=*/true).at(0).active);
  }
  const std::string doll = child.Doll(0);
  child.Bring(doll, "PaintStudioEntry");
  child.Wait(1);
  EXPECT_TRUE(child.IsFree(doll));
}

}  // namespace
