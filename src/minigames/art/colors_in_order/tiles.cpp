#include "minigames/art/colors_in_order/tiles.h"

#include "engine/animation/tween/tween.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/physics/collider.h"
#include "engine/platform/settings.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"

namespace ColorsInOrder {

REGISTER(Puzzle);
REGISTER(FinalParticleEffect);
REGISTER(FieldController);
REGISTER(FieldShower);

// --- A tile

// A tile is drawn as a group, so that the one being swapped passes over the others with its shine and its mark.
void Puzzle::OnCreated() {
  if (const auto group = GetNode()->Get<SortGroup>()) startOrder = group->order;
}

void Puzzle::Initialize(int index_, int line_, Color color) {
  line = line_;
  index = index_;
  spriteRenderer->SetEnabled(true);
  spriteRenderer->color = color;
}

void Puzzle::OnPlaceStandAction(bool value) {
  isStatic = value;
  staticSign->ActivateIf(value);
}

void Puzzle::EnableCollider(bool enable) { coll->SetEnabled(enable); }

void Puzzle::ShowShine(bool show) { spriteShine->ActivateIf(show); }

void Puzzle::UpOrder() {
  if (const auto group = GetNode()->Get<SortGroup>()) group->order = startOrder + 1;
}

void Puzzle::BackOrder() {
  if (const auto group = GetNode()->Get<SortGroup>()) group->order = startOrder;
}

void Puzzle::OnTapAction() {
  if (isStatic || !canMove || inMovement) return;
  ShowShine(true);
  tapOn(Ref(this));
}

// Only a tile that its press picked takes another. The one picked has its collider off, so a finger lifted where it
// landed finds no tile there; nor does one lifted during a swap, when all of them are off, as a tap then does nothing.
void Puzzle::OnColliderReleased() {
  if (!spriteShine->IsActive()) return;
  const Ref<Node> under =
      Picking::Colliders(Input::Pointer(), [](Node& node) { return static_cast<bool>(node.Get<Puzzle>()); }).node;
  if (under) under->Get<Puzzle>()->OnTapAction();
}

// --- A row's sweep

void FinalParticleEffect::PlayEffect() {
  AudioController::PlaySound("SFX_line_done_in_puzzle");
  GetNode()->SetLocalPosition(Vec3(startPos, GetNode()->LocalPosition().y, 0));
  particle->Play();
  Tween::MoveLocalX(GetNode(), endPos, kSweepSeconds).Ease(Ease::Linear).Then(this, [this] { particle->Stop(); });
}

// --- The field

void FieldController::CheckAuthoring() {
  if (std::ssize(boxesColors) < elementsCount * elementsCount) throw std::runtime_error("a colour for every tile");
  if (std::ssize(finishParticle) < elementsCount) throw std::runtime_error("a sweep for every row");
}

void FieldController::StartGame() {
  LoadLevelDifficulty();
  Initialize();
  SetStatic(listToSuffle);
}

// What was stored is the count of the game finished last, which eases by two. A count that could fix every tile, or
// is no count at all, gives the default.
void FieldController::LoadLevelDifficulty() {
  if (!Settings::Has(DIFFICULTY_KEY)) return;
  const auto stored = Settings::All().find(DIFFICULTY_KEY);
  const int* value = std::get_if<int>(&stored->second);
  if (!value || *value < 0 || *value > InnerTiles() - 2) {
    Log::Warning("{} holds no count that leaves tiles to move; {} it is", DIFFICULTY_KEY, kDefaultStaticCount);
    elementsStaticCount = kDefaultStaticCount;
    return;
  }
  elementsStaticCount = *value >= minStaticElements + 2 ? std::max(0, *value - 2) : *value;
}

void FieldController::SaveLevelDifficulty() const { Settings::SetInt(DIFFICULTY_KEY, elementsStaticCount); }

// Row by row from the top, so that ranks run from 1 at the top left. The border is fixed.
void FieldController::Initialize() {
  const int n = elementsCount;
  const Vec3 pitch = boxTemplate->GetNode()->LocalScale();
  xOffset = pitch.x;
  yOffset = pitch.y;
  staticXMin = staticYMin = 0;
  staticXMax = xOffset * static_cast<float>(n - 1);
  staticYMax = yOffset * static_cast<float>(n - 1);
  field.assign(static_cast<size_t>(n), {});
  listToSuffle.clear();
  for (int r = n - 1; r >= 0; --r) {
    for (int c = 0; c < n; ++c) {
      const int k = (n - 1 - r) * n + c;
      const Ref<Puzzle> tile = MakeCopy(boxTemplate, boxesHolder);
      tile->GetNode()->SetLocalPosition(Vec3(xOffset * static_cast<float>(c), yOffset * static_cast<float>(r), 0));
      tile->OnPlaceStandAction(r == 0 || r == n - 1 || c == 0 || c == n - 1);
      tile->ShowShine(false);
      tile->Initialize(k + 1, r, boxesColors[static_cast<size_t>(k)]);
      tile->tapOn.Add(this, &FieldController::OnPuzzleElementTap);
      field[static_cast<size_t>(r)].push_back(tile);
      listToSuffle.push_back(tile);
    }
  }
}

void FieldController::SetStatic(std::vector<Ref<Puzzle>> list) {
  if (elementsStaticCount <= 0) return;
  Random::Shuffle(list);
  int fixed = 0;
  for (const Ref<Puzzle>& tile : list) {
    if (fixed >= elementsStaticCount) break;
    if (tile->IsStatic()) continue;
    tile->IsStatic(true);
    ++fixed;
  }
}

// Every free tile is swapped with another picked at random, all at once; of an odd number one stays.
void FieldController::Shuffle() {
  for (const auto& row : field) {
    for (const Ref<Puzzle>& tile : row) {
      if (tile->IsStatic() || tile->InMovement()) continue;
      std::vector<Ref<Puzzle>> order = listToSuffle;
      Random::Shuffle(order);
      const auto partner = std::ranges::find_if(
          order, [&](const Ref<Puzzle>& other) { return !other->IsStatic() && !other->InMovement() && other != tile; });
      if (partner != order.end()) Swap(tile, *partner, false);
    }
  }
}

void FieldController::ActivateAll() {
  for (const Ref<Puzzle>& tile : listToSuffle) {
    if (!tile->IsStatic()) tile->CanMove(true);
  }
}

// A picked tile stays picked until the swap.
void FieldController::OnPuzzleElementTap(Ref<Puzzle> target) {
  if (!firstElement) {
    firstElement = target;
  } else if (!secondElement) {
    secondElement = target;
  } else {
    return;
  }
  target->EnableCollider(false);
  if (firstElement && secondElement && canSwap) {
    canSwap = false;
    AudioController::PlaySound("SFX_swap_color_in_puzzle");
    Swap(firstElement, secondElement, true);
    firstElement = secondElement = nullptr;
  }
}

void FieldController::Swap(Ref<Puzzle> element1, Ref<Puzzle> element2, bool finalChecking) {
  EnableAllElements(false);
  const Vec3 first = element1->GetNode()->LocalPosition(), second = element2->GetNode()->LocalPosition();
  for (const Ref<Puzzle>& tile : {element1, element2}) {
    tile->InMovement(true);
    tile->UpOrder();
  }
  const Tween toFirst = Tween::MoveLocal(element2->GetNode(), first, kSwapSeconds);
  Tween::MoveLocal(element1->GetNode(), second, kSwapSeconds).Then(this, [=, this] {
    for (const Ref<Puzzle>& tile : {element1, element2}) {
      tile->InMovement(false);
      tile->BackOrder();
      tile->ShowShine(false);
    }
    SwapInArray(element1, element2);
    if (!finalChecking) {
      EnableAllElements(true);
      return;
    }
    toFirst.Kill();
    element2->GetNode()->SetLocalPosition(first);
    secondElementMemoried = element2;
    needToReposition = element1->Line() != element2->Line();
    elemetOnPosition.AddOnce(this, &FieldController::OnElementInPosition);
    CheckElementOnPosition(element1, true);
  });
}

void FieldController::SwapInArray(const Ref<Puzzle>& element1, const Ref<Puzzle>& element2) {
  Ref<Puzzle>* first = nullptr;
  Ref<Puzzle>* second = nullptr;
  for (auto& row : field) {
    for (Ref<Puzzle>& tile : row) {
      if (tile == element1) first = &tile;
      if (tile == element2) second = &tile;
    }
  }
  if (first && second) std::swap(*first, *second);
}

// The first tile's row is looked at first; then, once that is done with, the second's.
void FieldController::OnElementInPosition() {
  elemetOnPosition.Remove(this, &FieldController::OnElementInPosition);
  const Ref<Puzzle> second = secondElementMemoried;
  const bool reposition = needToReposition;
  secondElementMemoried = nullptr;
  needToReposition = false;
  CheckElementOnPosition(second, reposition);
}

void FieldController::CheckElementOnPosition(Ref<Puzzle> element, bool needReposition) {
  const int lineIndex = GetLineIndex(element);
  if (lineIndex < 0) return;
  if (!IsFinishedLine(lineIndex)) {
    EnableAllElements(true);
    elemetOnPosition();
    canSwap = true;
  } else if (needReposition) {
    Log::Info("Finish");
    EnableAllElements(false);
    StartRoutine(LineDestroyerAndReposition(lineIndex));
  }
}

// Its tiles stand at one height with ranks that rise by one from left to right. Since the border never moves, only a
// row of its own tiles in order passes; the top and bottom rows pass from the start.
bool FieldController::IsFinishedLine(int lineIndex) const {
  if (lineIndex < 0 || lineIndex >= std::ssize(field)) return false;
  const auto& row = field[static_cast<size_t>(lineIndex)];
  for (size_t i = 1; i < row.size(); ++i) {
    if (row[i]->GetNode()->LocalPosition().y != row[0]->GetNode()->LocalPosition().y) return false;
    const int step = row[i]->Index() - row[i - 1]->Index();
    if (step != 0 && step != 1) return false;
  }
  return true;
}

bool FieldController::IsFinished() const {
  for (int r = 0; r < std::ssize(field); ++r) {
    if (!IsFinishedLine(r)) return false;
  }
  return true;
}

int FieldController::GetLineIndex(const Ref<Puzzle>& item) const {
  for (size_t r = 0; r < field.size(); ++r) {
    if (std::ranges::find(field[r], item) != field[r].end()) return static_cast<int>(r);
  }
  return -1;
}

void FieldController::EnableAllElements(bool enable) {
  for (int r = 0; r < std::ssize(field); ++r) EnableAllElements(enable, r);
}

void FieldController::EnableAllElements(bool enable, int lineIndex) {
  for (const Ref<Puzzle>& tile : field[static_cast<size_t>(lineIndex)]) {
    tile->EnableCollider(enable);
    tile->ShowShine(false);
  }
}

Routine FieldController::LineDestroyerAndReposition(int lineIndex) {
  co_await LineDestroyer(lineIndex);
  co_await NextFrame();
  co_await RepositionAllLines(lineIndex);
  co_await NextFrame();
  if (IsFinished()) {
    SaveLevelDifficulty();
    co_await FieldDestroyer();
  } else {
    EnableAllElements(true);
    elemetOnPosition();
    canSwap = true;
  }
}

Routine FieldController::LineDestroyer(int lineIndex) {
  if (lineIndex < 0 || lineIndex >= std::ssize(field)) co_return;
  EnableAllElements(false, lineIndex);
  finishParticle[static_cast<size_t>(lineIndex)]->PlayEffect();
  co_await Seconds(kBeforeVanishing);
  if (lineIndex >= std::ssize(field)) co_return;
  const std::vector<Ref<Puzzle>> row = field[static_cast<size_t>(lineIndex)];
  for (const Ref<Puzzle>& tile : row) {
    tile->GetNode()->Deactivate();
    co_await Seconds(kVanishStep);
  }
  field.erase(field.begin() + lineIndex);
}

// The rows that stood above the vanished one come down one place each, one row after the other. Where a row belongs
// is told by its place in the field, not by its height, which sums of the pitch do not give exactly.
Routine FieldController::RepositionAllLines(int lineIndex) {
  Tween last;
  for (int r = lineIndex; r < std::ssize(field); ++r) {
    const float y = yOffset * static_cast<float>(r);
    for (const Ref<Puzzle>& tile : field[static_cast<size_t>(r)])
      last = Tween::MoveLocalY(tile->GetNode(), y, kDropSeconds);
    co_await Seconds(kBetweenRows);
  }
  co_await last;
}

Routine FieldController::FieldDestroyer() {
  while (!field.empty()) {
    co_await LineDestroyer(static_cast<int>(field.size()) - 1);
    co_await Seconds(kBetweenRows);
  }
  fieldComplete();
}

// --- The start

void FieldShower::ShowField() {
  fieldTransform->Activate();
  fieldController->StartGame();
  StartRoutine(MixLater());
}

Routine FieldShower::MixLater() {
  co_await Seconds(kShowSeconds);
  AudioController::PlaySound("SFX_mix_colors_in_puzzle");
  fieldController->Shuffle();
  fieldController->ActivateAll();
  VoicePlayer::PlayVoiceAsSolo("zumclub_69");
}

}  // namespace ColorsInOrder
