// The moving parts of the bowling lane: the ball that rolls, its track, the skittles, the scoreboard and the start
// button. The ball runs to the left.
#pragma once

#include "engine/physics/contact.h"
#include "engine/prelude.h"

namespace engine {
class Sprite;
class WorldText;
}  // namespace engine

namespace Location::SportClub {

// One of the tracks that a throw may take.
struct BallRoadData {
  RECORD(ballRadius, roadPosition);
  float ballRadius = 0, roadPosition = 0;
};

// Stands in for the bowler's own ball during a throw.
class BowlingBallGameController : public Component {
 public:
  AUTHORED(BowlingBallGameController, Component, ballSpriteRenderer, forceMin, forceMax);

  void AddForce();
  void ResetPosition();
  void ResetRadius(float radius);
  void ResetForce() { force = Random::Float(forceMin, forceMax); }
  void SetBallColor(Color color);

 private:
  void OnCreated() override;

  Ref<Sprite> ballSpriteRenderer;
  float forceMin = 0, forceMax = 0, force = 400;
  Vec3 startPosition;
};

class BowlingBallRoadController : public Component {
 public:
  AUTHORED(BowlingBallRoadController, Component);

  void ResetPosition(float position);  // its local height
};

class SkittleController : public Component, public ContactListener {
 public:
  AUTHORED(SkittleController, Component, force);

  void ResetPositionAndRotation();
  void StopVelosity();
  bool IsShotDown() const;
  // Sends it away from that node.
  void AddForce(Ref<Node> collisionObject);

 private:
  void OnCreated() override;
  void OnCollisionEnter(const Contact& contact) override;

  float force = 3;
  Vec3 startPosition, startRotation;
};

class BowlingScoreController : public Component {
 public:
  AUTHORED(BowlingScoreController, Component, players);

  static constexpr int kTie = -1;

  void SetScore(int indexPlayer, int score);  // adds to that line
  void ClearScore();
  int GetWinnerIndex() const;

 private:
  std::vector<Ref<WorldText>> players;
  std::array<int, 2> scores{};
};

class ActivityGameButtonStartController : public Component {
 public:
  AUTHORED(ActivityGameButtonStartController, Component, OnTapEvent);
  BINDABLE(Action, Show);

  void Action();
  void Show(bool show);

  Event<> OnTapEvent;
};

}  // namespace Location::SportClub
