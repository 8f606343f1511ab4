// The cone's first stages: a paint tube is picked, and then a finger rubbed over the cone gives every part under it
// that paint, which is the part's own picture in that colour. Tubes can be changed while painting; the accept button
// and its question end it.
#pragma once

#include "engine/input/finger_events.h"
#include "gameflow/finger/finger_tutorial.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "minigames/art/cone/picked_in_group.h"
#include "minigames/art/shared/pieces.h"
#include "minigames/art/shared/stages.h"

namespace engine {
class Body;
class Button;
class Camera;
class Particles;
class Picture;
class ScrollView;
class Sprite;
}  // namespace engine

namespace ConeGame::GoldenFingers {

// One paint: a picture of every part of the cone in it, by the part's place, and the brush's tip.
class ConeColorData_SO : public DataAsset {
 public:
  AUTHORED(ConeColorData_SO, DataAsset, _brushSprite, _sprites);

  // None for a part that the paint has no picture for.
  Asset<Picture> Get(int index) const;
  const Asset<Picture>& GetBrushSprite() const { return _brushSprite; }
  int Count() const { return static_cast<int>(_sprites.size()); }

 private:
  Asset<Picture> _brushSprite;
  std::vector<Asset<Picture>> _sprites;
};

// A part of the cone: its place among its siblings picks its picture in each paint.
class ConeItem : public Component {
 public:
  AUTHORED(ConeItem, Component, _renderer);

  void Paint(const ConeColorData_SO& color);
  int Id() const { return _id; }

 private:
  void OnCreated() override;

  int _id = 0;
  Ref<Sprite> _renderer;
};

// A tube of paint. The tubes are one row: the tapped one is picked and lifted, the one picked before is let go.
class ColorTube : public PickedInGroup<ColorTube> {
 public:
  AUTHORED(ColorTube, PickedInGroup<ColorTube>, ColorData);
  BINDABLE(Button_OnClick);

  void SetSelectedState(bool selected) override;

  Asset<ConeColorData_SO> ColorData;
  Event<Asset<ConeColorData_SO>> OnSucceededClick;

 private:
  void OnCreated() override {
    _rest = GetNode()->LocalScale();
    PickedInGroup::OnCreated();
  }
  void OnPicked() override { OnSucceededClick(ColorData); }

  Vec3 _rest{1};
  Tween _lift;
};

class Painting;

// Waits for the first tube.
class ChoosePaint : public GameStage {
 public:
  AUTHORED(ChoosePaint, GameStage, _tubes, _painting);

  void SelectColor(Ref<ColorTube> selected);

 private:
  void Run() override;

  std::vector<Ref<ColorTube>> _tubes;
  Ref<Painting> _painting;
};

// Switched off until its stage runs, and while the accept button's question is open.
class Painting : public GameStage {
 public:
  AUTHORED(Painting, GameStage, _acceptButton, _tubes, _camera, _drawParticles, _coneItemsTag, _paintSound, OnPainting);
  BINDABLE(ShowDialogue, DialogueClossed, End);

  void SelectColor(Ref<ColorTube> selected) { _tube = selected; }
  void ShowDialogue() { SetEnabled(false); }
  void DialogueClossed() { SetEnabled(true); }
  void End();
  bool IsPaintingStarted() const { return _isPaintingStarted; }

  Event<> OnPainting;  // in every frame in which paint goes on

 private:
  void Run() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void ListenToTubes(bool listen);

  Ref<Button> _acceptButton;
  std::vector<Ref<ColorTube>> _tubes;
  Ref<Camera> _camera;
  Ref<Particles> _drawParticles;
  std::string _coneItemsTag = "ConeItem";
  Ref<Sound> _paintSound;
  Ref<ColorTube> _tube;
  bool _isPaintingStarted = false, _isDrawing = false;
  Owned<QEL_Tutorials::FingerTutorial> _tutorial;
};

// A brush to drag over the cone in place of a bare finger: it leans as the finger rises, paints the parts under its
// tip, and glides home when let go.
class Brush : public Component, public DragListener {
 public:
  AUTHORED(Brush, Component, _drawPoint, _paintSprite, _drawParticles, _drawSound, _tip, _resetPositionTime,
           _maxRotation, _coneItemsTag, _color, OnPainted);
  BINDABLE(Show, Hide, ShowTip, HideTip);

  void SetColor(Asset<ConeColorData_SO> data);
  void Show() { GetNode()->Activate(); }
  void Hide();
  void Attach(Ref<Attachment> attachment);
  void ShowTip();
  void HideTip();

  void OnDragBegin(const FingerEvent& event) override;
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent& event) override;

  Event<> OnPainted;

 private:
  void OnCreated() override;
  Vec2 WorldOf(Vec2 screen) const;
  void GlideHome();

  Ref<Body> _rigidbody;
  Ref<Node> _drawPoint;
  Ref<Sprite> _paintSprite;
  Ref<Particles> _drawParticles;
  Ref<Sound> _drawSound;
  Ref<ItemHelper> _tip;
  float _resetPositionTime = 0.3f;
  float _maxRotation = -50;
  std::string _coneItemsTag = "ConeItem";
  Asset<ConeColorData_SO> _color;
  bool _isDrawing = false;
  Vec3 _offset;
  Ref<Attachment> _attachment;
  Tween _tween;
  float _intialRotation = 0;
  std::optional<float> _intialPositionY;
};

// Points at a tube, then at another, and ends at the first stroke of paint, or when painting ends before that.
class ColoringConeTutorial : public TutorialBase {
 public:
  AUTHORED(ColoringConeTutorial, TutorialBase, painting, firstStepButtons, SecondStepButtons, scrollRect);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override { Init(); }
  void CompleteFirstStep();
  void CompleteSecondStep();
  void Painted();
  void Listen(const std::vector<Ref<Button>>& buttons, void (ColoringConeTutorial::*step)(), bool listen);

  Ref<Painting> painting;
  std::vector<Ref<Button>> firstStepButtons, SecondStepButtons;
  Ref<ScrollView> scrollRect;
};

}  // namespace ConeGame::GoldenFingers
