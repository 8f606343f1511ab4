/*
 * Drifts a flock of copied nodes across a room. Each controller fills the flock on creation,
 * scatters it on the first frame, and from then on only watches for nodes past the bound they head
 * for, launching those again from the other side. Between launches the body's velocity alone moves
 * them.
 */
#include "clubs/shared/drifting_decor.h"

#include "engine/physics/body.h"
#include "engine/render/sprite.h"

REGISTER(DriftingDecor);
REGISTER(BallonsController);
REGISTER(CloudsControler);
REGISTER(BallsMoverButton);

void DriftingDecor::CreateFlock(const std::vector<Ref<Node>>& templates, int count) {
  for (int made = 0; made < count; ++made) flock.push_back(MakeCopy(Random::Pick(templates), ParentObj));
}

void DriftingDecor::Launch(Ref<Node> drifter, Vec2 from, Vec2 heading, Vec2 scale_range) const {
  drifter->SetPosition(from);
  drifter->SetLocalScale(Random::Float(scale_range.x, scale_range.y));
  // One factor scales the whole heading, so the direction holds: {-1, 0} with a draw of 0.5 gives
  // {-0.5, 0}.
  drifter->Get<Body>()->velocity = heading * Random::Float(min_velocity, max_velocity);
}

void BallonsController::OnFirstFrame() {
  // Replaces the authored range, so that Launch draws a scale of 1 for each balloon.
  BallonScale = {1, 1};
  for (const Ref<Node>& balloon : flock) Release(balloon, Random::Float(UpBound, DownBound + offset_range));
}

void BallonsController::OnFrame() {
  for (const Ref<Node>& balloon : flock) {
    if (balloon->Position().y > UpBound) Release(balloon, DownBound + Random::Float(0, offset_range));
  }
}

void BallonsController::Release(Ref<Node> balloon, float y) const {
  Launch(balloon, {Random::Float(min_x, max_x + offset_range), y}, {0, 1}, BallonScale);
}

void CloudsControler::OnFirstFrame() {
  CloudsScale = {1, 1};
  for (const Ref<Node>& cloud : flock) {
    Release(cloud, Random::Float(LeftBound + left_margin, RightBound + right_margin + offset_range));
  }
}

void CloudsControler::OnFrame() {
  for (const Ref<Node>& cloud : flock) {
    // With the default margin of 5 and offset range of 10, it starts again 5 to 15 units right of
    // RightBound.
    if (cloud->Position().x < LeftBound) Release(cloud, RightBound + right_margin + Random::Float(0, offset_range));
  }
}

void CloudsControler::Release(Ref<Node> cloud, float x) const {
  Launch(cloud, {x, Random::Float(min_y, max_y)}, {-1, 0}, CloudsScale);
  cloud->Get<Sprite>()->color = kWhite.WithAlpha(Random::Float(min_a, max_a));
}
