#include "minigames/sport/soccer/ai_input_system.h"
#include "minigames/sport/soccer/teams.h"
#include "support/support.h"

namespace Game::SportClub::Soccer::Scripts {
namespace {

class Referee : public Component, public IGameStatusProvider {
 public:
  AUTHORED(Referee, Component);

  Scripts::GameStatus GameStatus() const override { return _status; }
  void Set(Scripts::GameStatus status) { OnChanged(_status = status); }

 private:
  Scripts::GameStatus _status = GameStatus::Paused;
};
REGISTER(Referee);

struct Dial : IDifficultyProvider {
  float Difficulty() const override { return value; }
  float value = 0;
};

constexpr float kGround = -1.068f;
constexpr Vec3 kCenter{0, kGround, 0}, kDefencePoint{7, kGround, 0};

// The opponent at `ai` and her rival at -4, with nothing physical about them: the input that her tree gives for a
// ball on the ground at `ball`, one frame after the kick-off.
float InputFor(float difficulty, float ai, float ball) {
  const auto dial = std::make_shared<Dial>();
  dial->value = difficulty;
  const Ref<Node> ball_node = Node::Create("Ball"), player = Node::Create("Player"), walk_back = Node::Create("Back");
  ball_node->SetPosition({ball, kGround + 0.3f});
  player->SetPosition({-4, kGround});
  walk_back->Deactivate();  // so that it stays switched off, and needs no doll
  const Ref<Referee> referee = Node::Create("Referee")->Add<Referee>();
  const Ref<AiInputSystem> opponent = Node::Create("Opponent")->Add<AiInputSystem>();
  opponent->GetNode()->SetPosition({ai, kGround});
  opponent->Initialize({ball_node->Add<Footballer>(), player->Add<Footballer>(), kCenter, kDefencePoint}, referee,
                       walk_back->Add<PlayerPositionReset>(), dial);
  referee->Set(GameStatus::Running);
  RunFrames(1);
  return opponent->HorizontalInput();
}

TEST(SoccerOpponent, TheDifficultyDecidesWhetherAndFromHowFarSheGoesForTheBall) {
  struct Case {
    float difficulty, ai, ball, input;
  };
  // A ball on the ground between the dolls, in the player's half: 0.8 or 1.5 before her.
  for (const auto [difficulty, ai, ball, input] :
       {Case{0, 0.6f, -0.2f, 0}, Case{0.33f, 0.6f, -0.2f, 0}, Case{0.34f, 0.6f, -0.2f, -1}, Case{0.66f, 1.4f, -0.1f, 0},
        Case{0.67f, 1.4f, -0.1f, -1}, Case{1, 1.4f, -0.1f, -1}}) {
    EXPECT_EQ(InputFor(difficulty, ai, ball), input) << "difficulty " << difficulty << ", 0.8 or 1.5 off: " << ai;
  }
}

TEST(SoccerOpponent, InEveryBandSheTurnsAfterABallThatGetsBehindHer) {
  for (const float difficulty : {0.f, 0.5f, 1.f}) {
    EXPECT_EQ(InputFor(difficulty, 2, 3), 1) << difficulty;     // more than 0.5 behind her
    EXPECT_EQ(InputFor(difficulty, 2, 2.3f), 0) << difficulty;  // close enough
  }
}

}  // namespace
}  // namespace Game::SportClub::Soccer::Scripts
