// A doll's wish in the clubs where she is handed a tool for a place of its own: away from that place she holds it as
// long as she likes, in her hand whatever she does meanwhile, and her thought of something else goes while she does.
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

struct Tool {
  const char *button, *club, *tool;
  // The picture of it that she holds. She wears the headphones, and a brush shows in her hand only at the easel.
  const char* in_hand;
};

// A picture that a doll shows, and where.
struct Part {
  std::string slot, picture;
  engine::Rect bounds;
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

  // What she draws, back to front.
  std::vector<Part> PartsOf(const std::string& doll) {
    const engine::Vec2 feet(child.Find(doll).world);
    const std::vector<SeenNode> skeletons = child.FindAll("Skeleton");
    const auto hers = std::ranges::min_element(
        skeletons, {}, [&](const SeenNode& skeleton) { return glm::distance(engine::Vec2(skeleton.world), feet); });
    std::vector<Part> parts;
    for (const engine::Data& part : (*hers)["drawn"].Items()) {
      const auto& box = part["bounds"].Items();
      parts.push_back({part["slot"].Text(),
                       part["picture"].Text(),
                       {{box[0].Float(), box[1].Float()}, {box[2].Float(), box[3].Float()}}});
    }
    return parts;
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
  // Her idles take her hands behind her back, to her hair and to her hips: the tool stays in hers, before her.
  for (int look = 0; look < 24 && GetParam().in_hand; ++look) {
    child.Wait(0.5);
    const std::vector<Part> parts = PartsOf(thought->doll);
    const auto tool = std::ranges::find(parts, std::string(GetParam().in_hand), &Part::picture);
    const auto torso = std::ranges::find(parts, std::string("torso"), &Part::slot);
    ASSERT_NE(tool, parts.end()) << "at " << child.Time() << " s she shows no " << GetParam().in_hand;
    EXPECT_GT(tool, torso) << "at " << child.Time() << " s it is behind her";
    EXPECT_TRUE(std::any_of(
        torso, parts.end(),
        [&](const Part& part) { return part.slot.starts_with("hand_") && part.bounds.Overlaps(tool->bounds); }))
        << "at " << child.Time() << " s it is out of her hands, or they are behind her";
  }
  if (!GetParam().in_hand) child.Wait(12);
  EXPECT_LT(child.Find(thought->cloud).scale.x, 0.01f) << "for as long as she holds it";
}

INSTANTIATE_TEST_SUITE_P(Clubs, HandedATool,
                         testing::Values(Tool{"Clubs/Art", "DrawClubLocation", "PlayerBrush", nullptr},
                                         Tool{"Clubs/Art", "DrawClubLocation", "PaperAndPencil", "paper"},
                                         Tool{"Clubs/Dance", "DanceClubLocation", "Headphones", nullptr},
                                         Tool{"Clubs/Dance", "DanceClubLocation", "Microphone", "microphone"}),
                         [](const testing::TestParamInfo<Tool>& info) {
                           std::string name = info.param.tool;
                           std::erase(name, '/');
                           return name;
                         });

}  // namespace
