// The gradient puzzle: a field of N x N tiles whose free ones are mixed, and put back by swapping two at a time. A row
// back in order vanishes and those above it drop into its place.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/prelude.h"

namespace engine {
class Collider;
class Particles;
class Sprite;
}  // namespace engine

namespace ColorsInOrder {

// One tile of the field. A finger that picks it and is dragged onto another tile picks that one too, and the two swap
// as after two taps.
class Puzzle : public Component, public ColliderPressListener {
 public:
  AUTHORED(Puzzle, Component, spriteRenderer, spriteShine, staticSign, coll, line, index, isStatic, inMovement, canMove,
           startOrder);

  Event<Ref<Puzzle>> tapOn;

  void Initialize(int index, int line, Color color);
  void OnPlaceStandAction(bool value);
  void EnableCollider(bool enable);
  void ShowShine(bool show);
  void UpOrder();
  void BackOrder();
  void OnTapAction();

  bool IsStatic() const { return isStatic; }
  void IsStatic(bool value) { OnPlaceStandAction(value); }
  bool InMovement() const { return inMovement; }
  void InMovement(bool value) { inMovement = value; }
  bool CanMove() const { return canMove; }
  void CanMove(bool value) { canMove = value; }
  int Index() const { return index; }
  int Line() const { return line; }

 private:
  void OnCreated() override;
  void OnColliderPressed() override { OnTapAction(); }
  void OnColliderReleased() override;

  Ref<Sprite> spriteRenderer;
  Ref<Node> spriteShine, staticSign;
  Ref<Collider> coll;
  int line = 0;   // its home row, 0 at the bottom
  int index = 0;  // its rank in the solved field, from 1 at the top left
  bool isStatic = false, inMovement = false, canMove = false;
  int startOrder = 0;
};

// A sweep along a row when it is done.
class FinalParticleEffect : public Component {
 public:
  AUTHORED(FinalParticleEffect, Component, startPos, endPos, particle);

  static constexpr float kSweepSeconds = 0.1f;

  void PlayEffect();

 private:
  float startPos = 0, endPos = 0;
  Ref<Particles> particle;
};

class FieldController : public Component {
 public:
  AUTHORED(FieldController, Component, boxTemplate, boxesHolder, boxesColors, finishParticle, elementsCount,
           minStaticElements, elementsStaticCount);

  static constexpr const char* DIFFICULTY_KEY = "ColorsInOrder2Difficulty";
  static constexpr int kDefaultStaticCount = 12;
  static constexpr float kSwapSeconds = 0.4f, kDropSeconds = 0.1f, kBeforeVanishing = 0.3f, kVanishStep = 0.05f,
                         kBetweenRows = 0.1f;

  Event<> fieldComplete;
  Event<> elemetOnPosition;  // a check after a swap has finished

  void StartGame();
  void Shuffle();
  void ActivateAll();
  void OnPuzzleElementTap(Ref<Puzzle> target);
  void Swap(Ref<Puzzle> element1, Ref<Puzzle> element2, bool finalChecking);
  void CheckElementOnPosition(Ref<Puzzle> element, bool needReposition);
  bool IsFinishedLine(int lineIndex) const;
  bool IsFinished() const;
  int GetLineIndex(const Ref<Puzzle>& item) const;
  void EnableAllElements(bool enable);
  void EnableAllElements(bool enable, int lineIndex);
  void LoadLevelDifficulty();
  void SaveLevelDifficulty() const;

  int ElementsCount() const { return elementsCount; }
  int StaticCount() const { return elementsStaticCount; }
  // The rows still there, bottom first, each left to right.
  const std::vector<std::vector<Ref<Puzzle>>>& Field() const { return field; }

  void CheckAuthoring() override;

 private:
  void Initialize();
  void SetStatic(std::vector<Ref<Puzzle>> list);
  void SwapInArray(const Ref<Puzzle>& element1, const Ref<Puzzle>& element2);
  void OnElementInPosition();
  int InnerTiles() const { return std::max(0, elementsCount - 2) * std::max(0, elementsCount - 2); }

  Routine LineDestroyer(int lineIndex);
  Routine LineDestroyerAndReposition(int lineIndex);
  Routine RepositionAllLines(int lineIndex);
  Routine FieldDestroyer();

  Ref<Puzzle> boxTemplate;
  Ref<Node> boxesHolder;
  std::vector<Color> boxesColors;                        // solved order: top row first, each left to right
  std::vector<Ref<FinalParticleEffect>> finishParticle;  // one for each row
  int elementsCount = 7;
  int minStaticElements = 4;
  int elementsStaticCount = kDefaultStaticCount;  // the inner tiles fixed besides the border

  std::vector<Ref<Puzzle>> listToSuffle;
  std::vector<std::vector<Ref<Puzzle>>> field;
  Ref<Puzzle> firstElement, secondElement, secondElementMemoried;
  bool needToReposition = false;
  bool canSwap = true;
  float yOffset = 1, xOffset = 1;
  float staticYMin = 0, staticYMax = 0, staticXMin = 0, staticXMax = 0;
};

// Shows the field solved, and mixes it a moment later.
class FieldShower : public Component {
 public:
  AUTHORED(FieldShower, Component, fieldTransform, fieldController);

  static constexpr float kShowSeconds = 3;

  void ShowField();

 private:
  void OnFirstFrame() override { ShowField(); }
  Routine MixLater();

  Ref<Node> fieldTransform;
  Ref<FieldController> fieldController;
};

}  // namespace ColorsInOrder
