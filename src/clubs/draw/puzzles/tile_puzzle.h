// The sliding-tile puzzle on the wall: eight numbered tiles and a gap in a field of three by three. A tap on a tile
// beside the gap slides it in; when every tile is home again it pays and shuffles itself anew.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/prelude.h"

namespace engine {
class Particles;
class Sprite;
class WorldText;
}  // namespace engine

namespace Location::DrawClub::Pyatnashki {

// One tile. It reports taps and slides itself to the cell it was given; a new slide takes over from the running one.
class BoxController : public Component, public ColliderPressListener {
 public:
  AUTHORED(BoxController, Component, spriteRenderer, text);

  using SwapAction = std::function<void(int x, int y)>;

  static constexpr float kSlideSeconds = 0.2f;
  static constexpr int kEmpty = 9;

  void Initialize(int i, int j, int number, Color color, SwapAction swap);
  void UpdatePos(int i, int j);
  bool IsEmpty() const { return index == kEmpty; }
  int Index() const { return index; }
  Vec2 LocalPos() const { return GetNode()->LocalPosition(); }

 private:
  void OnColliderPressed() override;
  Routine Move();

  Ref<Sprite> spriteRenderer;
  Ref<WorldText> text;
  int index = 0;
  int x = 0, y = 0;
  SwapAction swapAction;
  RoutineHandle _slide;
};

class FieldController : public Component {
 public:
  AUTHORED(FieldController, Component, boxTemplate, boxesHolder, boxesColors, finishParticle, elementsCount);

  static constexpr int kReward = 5, kShufflePasses = 1000;

  void Initialize();
  void ClickToSwap(int x, int y);
  int GetDx(int x, int y) const;
  int GetDy(int x, int y) const;
  void Swap(int x, int y, int dx, int dy);
  bool IsFinished() const;
  void OnFinish();
  void Shuffle();
  void ShuffleAll();
  Vec2 GetValidMove(int x, int y);
  bool IsValidRange(int n) const { return n >= 0 && n <= elementsCount - 1; }
  bool IsRepeatMove(Vec2 move) const { return move == lastMove; }

  // Which tile stands in a cell now; x grows to the right, y upwards.
  Ref<BoxController> At(int x, int y) const { return field[Cell(x, y)]; }
  int Side() const { return elementsCount; }

  void CheckAuthoring() override;

 private:
  void OnFirstFrame() override;
  size_t Cell(int x, int y) const { return static_cast<size_t>(x * elementsCount + y); }
  bool IsEmptyAt(int x, int y) const { return At(x, y)->IsEmpty(); }

  Ref<BoxController> boxTemplate;
  Ref<Node> boxesHolder;
  std::vector<Color> boxesColors;
  Ref<Particles> finishParticle;
  int elementsCount = 3;

  std::vector<Ref<BoxController>> field, fieldToCompare;  // by Cell
  Vec2 lastMove;
  bool canSwap = true;
};

}  // namespace Location::DrawClub::Pyatnashki
