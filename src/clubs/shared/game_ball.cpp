/*
 * Shows a ball, starts its clips and changes how it is drawn, each call looking up the component
 * it needs.
 */
#include "clubs/shared/game_ball.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"

namespace Location {

REGISTER(GameBall);

void GameBall::Fly(const std::string& trigger) {
  GetNode()->Activate();
  Get<ClipPlayer>()->Trigger(trigger);
}

// Inactive children are searched too, so the picture can be set while the ball is hidden.
void GameBall::SetBallImage(Asset<Picture> picture) { FindBelow<Sprite>(Inactive::Include)->picture = picture; }

void GameBall::EnableBallImage(bool enable) { FindBelow<Sprite>(Inactive::Include)->SetEnabled(enable); }

void GameBall::ChangeOrderInLayer(int order) { Get<SortGroup>()->order = order; }

}  // namespace Location
