/*
 * Cuts stickers into coloured shreds and lets the paper ball carry the shreds' colours away. The
 * slot passes its sticker to the machine, whose routine animates the cut, destroys the sticker and
 * fills the bin. The count of finished cuts is what unlocks the ball, and dragging the ball sets
 * it back to zero. Both bin and ball keep their shreds as lists of sprites, matched by position
 * when colours are copied.
 */
#include "clubs/draw/stickers/paper_machine.h"

#include "clubs/draw/stickers/stickers.h"
#include "engine/render/particles/particles.h"
#include "engine/scene/templates.h"
#include "media/audio/location_sounds.h"
#include "toolkit/save/posters_holder.h"

namespace Location::DrawClub {

REGISTER(MashineForPaperController);
REGISTER(MashineForPaperTaker);
REGISTER(BallPapersController);
REGISTER(BallPapersActivity);

namespace {

using Poster::Game::Scripts::Game::Poster::PostersHolder;

constexpr float kConfettiSeconds = 4;

// Looks at direct children only and skips those without a sprite.
std::vector<Ref<Sprite>> ShredsBelow(Ref<Node> holder) {
  std::vector<Ref<Sprite>> shreds;
  for (const Ref<Node>& child : holder->Children()) {
    if (const auto shred = child->Get<Sprite>()) shreds.push_back(shred);
  }
  return shreds;
}

}  // namespace

void MashineForPaperController::OnFirstFrame() {
  cuttedPaperStartPosition = cuttedPaper->LocalPosition();
  pices = ShredsBelow(picesHolder);
}

void MashineForPaperController::StartCuttingProcess() {
  if (currentSticker) RestartRoutine(_cutting, CuttingProcess());
}

// The colour and the poster number are read before the wait, because the sticker may be gone by
// the time they are used.
Routine MashineForPaperController::CuttingProcess() {
  cuttingInProcess = true;
  const Ref<Activity> sticker = currentSticker;
  const auto details = sticker->Get<StickerController>();
  targetStickerColor = details ? details->StickerColor() : kWhite;
  // A sticker that the scissors cut shows no saved poster, and takes none with it.
  const std::optional<int> poster = details ? details->StickerID() : std::nullopt;
  SetCuttedPaperColor(targetStickerColor);
  Tween::MoveLocalY(cuttedPaper, kStripOut, kStripSeconds);
  Tween::MoveLocalY(sticker->GetNode(), kStickerIn, kSinkSeconds);
  // Only the strip's 2 seconds are waited for. The sticker's sinking is timed at 5, so it is
  // destroyed while still on its way down.
  co_await Seconds(kStripSeconds);

  // Sticker and slot are both released before the node is destroyed, so neither is left holding
  // the other.
  if (sticker) {
    sticker->BreakAction(takerComponent);
    takerComponent->BreakAction(sticker);
    sticker->GetNode()->Destroy();
  }
  currentSticker = nullptr;
  if (poster) PostersHolder::RemovePosterFromHolder(*poster);
  // The strip goes back to its place for the next cut.
  cuttedPaper->SetLocalPosition(cuttedPaperStartPosition);
  ActivatePices();
  cuttingInProcess = false;
  ++stickersCounter;
}

void MashineForPaperController::ResetCuttingProcess() {
  stickersCounter = 0;
  DeactivatePices();
}

void MashineForPaperController::ActivatePices() {
  // Rounded down: at 10 percent, 25 shreds give 2 a cut, and fewer than 10 give none. The
  // percentage must not exceed 100, since the recolouring below indexes the list up to this count.
  const int count = startPicesProcentToShow * int(pices.size()) / 100;
  bool shown = false;
  for (int i = 0; i < count; ++i) {
    const auto hidden =
        std::ranges::find_if(pices, [](const Ref<Sprite>& shred) { return !shred->GetNode()->IsSelfActive(); });
    if (hidden == pices.end()) break;
    (*hidden)->GetNode()->Activate();
    (*hidden)->color = targetStickerColor;
    shown = true;
  }
  // Recolouring is only for a full bin. If even one hidden shred was left to show, the cut ends
  // here.
  if (shown) return;
  for (int k = 0; k < count; ++k) {
    // Shuffled on each turn, so one shred may be picked twice and fewer than count may change. The
    // list stays in its new order.
    Random::Shuffle(pices);
    pices[k]->color = targetStickerColor;
  }
}

void MashineForPaperController::DeactivatePices() {
  for (const Ref<Sprite>& shred : pices) shred->GetNode()->Deactivate();
}

void MashineForPaperTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  // The sticker must be set first: StartCuttingProcess does nothing without one.
  controller->SetCurrentSticker(item);
  controller->StartCuttingProcess();
  LocationSounds::PlayTakerSound(TakerType::MASHINE_FOR_PAPER);
}

void BallPapersController::AddPices() { pices = ShredsBelow(picesHolder); }

void BallPapersController::OnBallStartDrag() {
  // Emptying the bin only hides its shreds. They keep their colours, which the ball copies next.
  mashineForPaperController->ResetCuttingProcess();
  ColoringPices(mashineForPaperController->Pices());
}

void BallPapersController::ColoringPices(const std::vector<Ref<Sprite>>& picesFrom) {
  // If the lists differ in length, the ball's surplus shreds keep the colour they had.
  for (size_t i = 0; i < std::min(pices.size(), picesFrom.size()); ++i) pices[i]->color = picesFrom[i]->color;
}

void BallPapersController::OnBallEnsDrag() {
  const Ref<Particles> confetti = MakeCopyAt(confettiTemplate, GetNode()->Position());
  confetti->Play();
  confetti->GetNode()->DestroyAfter(kConfettiSeconds);
}

void BallPapersActivity::OnDragStart() {
  if (!IsTouched() || !controller->IsCanDrag()) return;
  MovableActivity::OnDragStart();
  ShowImages(GetNode(), true);
  controller->OnBallStartDrag();
}

void BallPapersActivity::OnDrag() {
  if (isThisObject) MovableActivity::OnDrag();
}

void BallPapersActivity::OnDragEnd() {
  if (!isThisObject) return;
  // The confetti is placed before the base class ends the drag, so it bursts where the ball was
  // let go.
  controller->OnBallEnsDrag();
  ShowImages(GetNode(), false);
  MovableActivity::OnDragEnd();
}

}  // namespace Location::DrawClub
