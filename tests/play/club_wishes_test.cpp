// A doll's wish in the clubs where she is handed a tool for a place of its own: away from that place she holds it as
// long as she likes, and her thought of something else goes while she does.
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

struct Tool {
  const char *button, *club, *tool;
};

// Her wish's cloud, grown or shrinking, and the doll under it.
struct Thought {
  std::string doll, cloud;
};

class HandedATool : public testing::TestWithParam<Tool> {
 protected:
  void SetUp() override {
    child.Tap(GetParam().button);
    child.Until(GetParam().club);
  }

  // The first doll on her feet whose cloud has grown, as soon as one has.
  Thought Wishing() {
    std::optional<Thought> found;
    child.WaitFor(
        "a wish",
        [&] {
          for (const SeenNode& cloud : child.FindAll("PersonageCloudController")) {
            if (cloud.scale.x < 0.9f || cloud.path.find("Persons/") == std::string::npos) continue;
            // The dolls share a name: hers is the one that it floats above.
            const std::vector<SeenNode> dolls = child.FindAll("PersonageActivity");
            const auto below = std::ranges::min_element(dolls, {}, [&](const SeenNode& doll) {
              return glm::distance(engine::Vec2(doll.world), engine::Vec2(cloud.world) - engine::Vec2(0, 3.3f));
            });
            found = Thought{"@" + std::to_string(below->id), "@" + std::to_string(cloud.id)};
          }
          return found.has_value();
        },
        90);
    return *found;
  }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}})}};
};

TEST_P(HandedATool, AwayFromItsPlaceSheHoldsItAndHerWishesCloudGoes) {
  // One who sits down on her way is handed nothing, and the tool goes back: then it is tried on the next to wish.
  const auto held = [&] { return child.Find(GetParam().tool).path.find("Persons/") != std::string::npos; };
  std::optional<Thought> thought;
  for (int tries = 0; tries < 5 && !held(); ++tries) {
    thought = Wishing();
    child.Bring(GetParam().tool, thought->doll);
    child.Wait(1);
    if (!held()) child.Wait(2);
  }
  ASSERT_TRUE(held()) << "she holds it";
  EXPECT_LT(glm::distance(child.Find(GetParam().tool).world, child.Find(thought->doll).world), 4)
      << "she, and no other";
  EXPECT_LT(child.Find(thought->cloud).scale.x, 0.01f);
  child.Wait(10);
  EXPECT_LT(child.Find(thought->cloud).scale.x, 0.01f) << "for as long as she holds it";
}

INSTANTIATE_TEST_SUITE_P(Clubs, HandedATool,
                         testing::Values(Tool{"Clubs/Art", "DrawClubLocation", "PlayerBrush"},
                                         Tool{"Clubs/Art", "DrawClubLocation", "PaperAndPencil"},
                                         Tool{"Clubs/Dance", "DanceClubLocation", "Headphones"},
                                         Tool{"Clubs/Dance", "DanceClubLocation", "Microphone"}),
                         [](const testing::TestParamInfo<Tool>& info) {
                           std::string name = info.param.tool;
                           std::erase(name, '/');
                           return name;
                         });

}  // namespace
