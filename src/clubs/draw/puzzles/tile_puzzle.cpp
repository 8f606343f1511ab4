#include "clubs/draw/puzzles/tile_puzzle.h"

#include "engine/render/particles/particles.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"
#include "engine/render/text/world_text.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub::Pyatnashki {

REGISTER(BoxController);
REGISTER(FieldController);

// The gap lies under the tiles: while they slide it passes below them, and where it does the tile that shows there
// takes the tap, as it is the one that the child sees.
void BoxController::Initialize(int i, int j, int number, Color color, SwapAction swap) {
  index = number;
  if (!IsEmpty()) text->SetText(std::to_string(number));
  if (const Ref<SortGroup> group = GetNode()->Get<SortGroup>(); group && IsEmpty()) group->order -= 1;
  UpdatePos(i, j);
  spriteRenderer->SetEnabled(true);
  spriteRenderer->color = color;
  swapAction = std::move(swap);
}

void BoxController::UpdatePos(int i, int j) {
  x = i;
  y = j;
  RestartRoutine(_slide, Move());
}

void BoxController::OnColliderPressed() {
  if (swapAction) swapAction(x, y);
}

// Linear, in game time. It takes the cell as it is at the start, so the last of several slides started in one frame
// decides where the tile ends.
Routine BoxController::Move() {
  const Vec3 from = GetNode()->LocalPosition();
  const Vec3 to(static_cast<float>(x), static_cast<float>(y), 0);
  for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Clock::Delta()) {
    Vec3 at = glm::mix(from, to, std::clamp(elapsed / kSlideSeconds, 0.f, 1.f));
    at.z = 0;
    GetNode()->SetLocalPosition(at);
    co_await NextFrame();
  }
  GetNode()->SetLocalPosition(to);
}

void FieldController::CheckAuthoring() {
  if (elementsCount != 3) throw std::runtime_error("the field works only with a side of 3, since tile 9 is the gap");
  if (std::ssize(boxesColors) < elementsCount * elementsCount) throw std::runtime_error("a colour for every tile");
}

void FieldController::OnFirstFrame() {
  Initialize();
  ShuffleAll();
}

// Numbered in reading order from the top left, so the gap starts at the bottom right.
void FieldController::Initialize() {
  const size_t cells = static_cast<size_t>(elementsCount * elementsCount);
  field.assign(cells, nullptr);
  fieldToCompare.assign(cells, nullptr);
  int number = 1;
  for (int y = elementsCount - 1; y >= 0; --y) {
    for (int x = 0; x < elementsCount; ++x, ++number) {
      const Ref<BoxController> box = MakeCopy(boxTemplate, boxesHolder);
      box->GetNode()->SetLocalAngles({});
      box->GetNode()->SetLocalPosition(Vec3(static_cast<float>(x), static_cast<float>(y), 0));
      box->GetNode()->SetLocalScale(Vec3(1));
      box->Initialize(x, y, number, boxesColors[static_cast<size_t>(number - 1)],
                      [this](int i, int j) { ClickToSwap(i, j); });
      field[Cell(x, y)] = box;
      fieldToCompare[Cell(x, y)] = box;
    }
  }
}

// It sounds on every tap, also when nothing can move.
void FieldController::ClickToSwap(int x, int y) {
  LocationSounds::PlayActivitySound(ActivityType::PUZZLE_NUMBER_ITEM, Random::Int(0, 2));
  Swap(x, y, GetDx(x, y), GetDy(x, y));
  if (IsFinished()) OnFinish();
}

int FieldController::GetDx(int x, int y) const {
  if (x < elementsCount - 1 && IsEmptyAt(x + 1, y)) return 1;
  if (x > 0 && IsEmptyAt(x - 1, y)) return -1;
  return 0;
}

int FieldController::GetDy(int x, int y) const {
  if (y < elementsCount - 1 && IsEmptyAt(x, y + 1)) return 1;
  if (y > 0 && IsEmptyAt(x, y - 1)) return -1;
  return 0;
}

// Made even while tiles still slide: only the drawing lags behind the grid.
void FieldController::Swap(int x, int y, int dx, int dy) {
  if (!canSwap) return;
  const Ref<BoxController> moved = At(x, y), other = At(x + dx, y + dy);
  field[Cell(x + dx, y + dy)] = moved;
  field[Cell(x, y)] = other;
  moved->UpdatePos(x + dx, y + dy);
  other->UpdatePos(x, y);
}

// Each cell's tile is compared with the one that started there, where both are drawn, before any slide has moved.
bool FieldController::IsFinished() const {
  for (size_t cell = 0; cell < field.size(); ++cell) {
    const Vec2 apart = field[cell]->LocalPos() - fieldToCompare[cell]->LocalPos();
    if (glm::dot(apart, apart) >= 1e-10f) return false;
  }
  return true;
}

// Every solve pays.
void FieldController::OnFinish() {
  LocationSounds::PlayActionSound(ActionsTypes::DONE);
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
  ResourceViewInteractive::Accrue(kReward, ResourceType::Diamonds, GetNode()->Position());
  Log::Info("Finish");
  finishParticle->Play();
  ShuffleAll();
}

// Column by column; a gap moved ahead of the scan is found and moved again, so a pass makes one move or more.
void FieldController::Shuffle() {
  for (int x = 0; x < elementsCount; ++x) {
    for (int y = 0; y < elementsCount; ++y) {
      if (!IsEmptyAt(x, y)) continue;
      const Vec2 move = GetValidMove(x, y);
      Swap(x, y, static_cast<int>(move.x), static_cast<int>(move.y));
    }
  }
}

void FieldController::ShuffleAll() {
  for (int pass = 0; pass < kShufflePasses; ++pass) Shuffle();
}

// Never the same way twice in a row; straight back is allowed.
Vec2 FieldController::GetValidMove(int x, int y) {
  static constexpr Vec2 kMoves[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  for (;;) {
    const Vec2 move = kMoves[Random::Int(0, 4)];
    if (!IsValidRange(x + static_cast<int>(move.x)) || !IsValidRange(y + static_cast<int>(move.y))) continue;
    if (IsRepeatMove(move)) continue;
    lastMove = move;
    return move;
  }
}

}  // namespace Location::DrawClub::Pyatnashki
