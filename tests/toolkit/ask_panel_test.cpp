// The question box as its callers see it: what it answers, and a question that comes while the last one closes.
#include "toolkit/widgets/ask_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/support.h"

namespace {

constexpr double kOpened = 1;  // more than the box takes to open or close

Ref<Button> Answer(std::string_view which) {
  return World::FindNode(fmt::format("Question/Box/Answers/{}", which))->Get<Button>();
}

// A tap that closes one question may open the next at once: that one is asked, and its answer is the one given.
TEST(AskPanel, AQuestionAskedWhileTheLastClosesIsAskedAndAnswered) {
  LoadTestScene("[{node: Question, template: /toolkit/ask_panel}]");
  const Ref<AskPanel> panel = World::Find<AskPanel>();
  std::vector<std::string> answers;
  const auto noted = [&](std::string answer) {
    return Callback<>(Owner::RunLong(), [&, answer] { answers.push_back(answer); });
  };
  panel->Show("First?", noted("first yes"), noted("first no"));
  RunSeconds(kOpened);
  Answer("No")->Click();
  RunSeconds(0.1);
  EXPECT_FALSE(panel->Showing());
  panel->Show("Second?", noted("second yes"), noted("second no"));
  RunSeconds(kOpened);
  ASSERT_TRUE(panel->Showing());
  EXPECT_EQ(World::FindNode("Question/Box")->LocalScale().x, 1);
  Answer("Yes")->Click();
  RunSeconds(kOpened);
  EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second yes"}));
  EXPECT_FALSE(panel->Showing());
  EXPECT_FALSE(World::FindNode("Question")->Get<Canvas>()->IsEnabled());
}

}  // namespace
