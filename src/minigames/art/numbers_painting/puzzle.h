// Paint by numbers: a line drawing divided into regions, each bearing a number. A picture (`Puzzle`) is made of
// parts, one numbered region each, and a part of the coloured shapes that fill it. Painting is always of a whole part.
// The templates are cooked from layered artwork (see docs/minigames.md); a scene only loads them.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Mask;
class PolygonCollider;
class Sprite;
class WorldText;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class PaintingWriter;
class PuzzlePart;

// What the painters hit.
class IColorable {
 public:
  virtual ~IColorable() = default;
  virtual int ID() const = 0;
  virtual bool IsPainted() const = 0;
  virtual void Paint() = 0;
};

// One coloured shape of a part, with a mask of its own shape that shows the highlight of the chosen number.
class SublayerPart : public Component, public IColorable {
 public:
  AUTHORED(SublayerPart, Component, colorOfSublayer);

  int ID() const override;
  bool IsPainted() const override;
  void Paint() override;  // the whole part, with its events

  // In colour, or back to white.
  void Paint(bool isInColor);
  void SetOutlineMode(bool isEnable);
  bool IsOutlineModeEnabled() const;
  void SetEnableCollider(bool enabled);
  void PartPaintPart();
  const Ref<PuzzlePart>& Part() const { return puzzlePart; }

  Color colorOfSublayer = kClear;

 private:
  void OnCreated() override;

  Ref<PuzzlePart> puzzlePart;
  Ref<Sprite> spriteRenderer;
  Ref<Mask> spriteMask;
  Ref<PolygonCollider> _collider2D;
  bool _isPainted = false;
};

class PuzzlePart : public Component {
 public:
  AUTHORED(PuzzlePart, Component, _id, text, m_SizeOfText);

  int ID() const { return _id; }
  bool IsColoured() const { return isColoured; }
  const std::vector<Ref<SublayerPart>>& SublayerParts() const { return sublayerParts; }

  void Paint();
  void PaintPart() { Paint(); }
  // For stored progress: no events.
  void PaintWithoutNotify();
  // For the replay: the shapes' colours only.
  void PaintPart(bool isInDefault);
  void SetOutlineMode(bool isEnable);
  Vec2 TextPosition() const;
  // Its number at its authored size, or smaller, about its centre, so as to be no higher than `height` world units.
  void FitLabel(float height);

  Event<Ref<PuzzlePart>> OnColoured;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void HideLabel();

  int _id = 0;
  Ref<WorldText> text;
  float m_SizeOfText = 0;
  float _authoredSize = 0;
  bool isColoured = false;
  std::vector<Ref<SublayerPart>> sublayerParts;
};

class Puzzle : public Component {
 public:
  AUTHORED(Puzzle, Component, PuzzleParts, PaintingWriter);

  int GetNumbersCount() const;
  int GetPuzzlePartsNumber(int id) const;
  int GetColoredPartsNumber(int id) const;
  std::vector<Color> GetColors(int id) const;
  void ChangeColouringPart(int id);
  void ForceColorCurrentNumber();
  // Of the first uncoloured part of the chosen number; none when there is no such part.
  std::optional<Vec2> GetCurrentNumberTextPosition() const;
  bool HasUncolouredPart(int id) const;
  bool IsComplete() const;
  int CurrentColoringID() const { return _currentColoringID; }
  // However far the camera zooms in, each number stays whole on screen, at most this share of its height.
  void KeepLabelsReadable(float viewHalfHeight);

  static constexpr float LABEL_SHARE_OF_VIEW = 1 / 6.f;

  std::vector<Ref<PuzzlePart>> PuzzleParts;
  Ref<Scripts::PaintingWriter> PaintingWriter;

  Event<int> OnPuzzlePartColored;
  Event<Ref<PuzzlePart>> OnPuzzlePartColoredWithArgument;
  Event<int> OnNumberColored;
  Event<> OnCompleted;

 private:
  void OnCreated() override;
  void PuzzlePart_OnColoured(Ref<PuzzlePart> part);

  int _currentColoringID = -1;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
