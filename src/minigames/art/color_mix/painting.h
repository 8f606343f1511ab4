// Painting on the paper: while the brush's tip lies on it and the brush is dragged, each physics step leaves a dab of
// the brush's colour, each above the last. The dabs are baked into the paper's picture when the brush is let go, and
// when it leaves the paper with a hundred or more of them.
#pragma once

#include "engine/physics/contact.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "media/audio/playing_sound.h"
#include "minigames/art/color_mix/brush.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace ColorMix {

class ColorMixer;

class IPaintProcess {
 public:
  virtual ~IPaintProcess() = default;
  virtual void Init(Ref<Node> parent, Ref<IInstrumentController> instrument) = 0;
  virtual void StartProcess() = 0;
  virtual void Process() = 0;
  virtual void FinishProcess(Callback<> callback) = 0;
  virtual void SetColor(Color color) = 0;
};

class APaintProcess : public DataAsset, public IPaintProcess {
 public:
  AUTHORED(APaintProcess, DataAsset);
};

// Dabs of one template, turned at random.
class Paints : public APaintProcess {
 public:
  AUTHORED(Paints, APaintProcess, maxCount);

  static constexpr std::string_view kDab = "Brushes/MixColors/brush0";

  void Init(Ref<Node> parent, Ref<IInstrumentController> instrument) override;
  void StartProcess() override;
  void Process() override;
  void FinishProcess(Callback<> callback) override;
  void SetColor(Color color) override { this->color = color; }

  int Counter() const { return counter; }

 private:
  Ref<Node> drawHolderParent, drawHolder;
  Ref<Node> sprayPrefab;
  Ref<Sprite> thisSpray;
  Ref<IInstrumentController> instrumentController;
  Color color;
  Ref<Node> paintingPoint;
  int counter = 0;  // since the last bake
  int maxCount = 100;
  int order = 0;
  bool startActionOn = false;
};

// Renders the paper and what lies on it into the paper's own picture.
class CanvasSaverController : public Component {
 public:
  AUTHORED(CanvasSaverController, Component, paintingCanvas, renderCamera);

  void SaveCanvas();

 private:
  void OnCreated() override;

  Ref<Sprite> paintingCanvas;
  Ref<Camera> renderCamera;
  Vec3 startCameraPosition;
  float startCameraSize = 0;
};

class PaintProcessController : public Component {
 public:
  AUTHORED(PaintProcessController, Component, brush, LinesParent, saverController, colorMixerProcessor);
  BINDABLE(Clear);

  virtual void SetProcess(int index);
  void SetInstrument() { instrumentController = brush; }
  void FinishProcess() { process.reset(); }

  void StartPainting();
  void Painting();
  void FinishPainting();
  void Save();
  void Clean();
  void Clear() { Clean(); }

  bool CanPaint() const { return canPaint; }
  const std::shared_ptr<IPaintProcess>& Process() const { return process; }

  Event<> canvasCleaned;  // painted dabs were baked into the paper

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void SetProcessColor(Color color);

  Ref<BrushColorController> brush;
  Ref<Node> LinesParent;
  Ref<CanvasSaverController> saverController;
  Ref<ColorMixer> colorMixerProcessor;
  Ref<IInstrumentController> instrumentController;
  std::shared_ptr<IPaintProcess> process;
  bool paintStarted = false;
  bool canPaint = false;
  bool canBlending = false;  // only after the first dip
};

// The paper's trigger.
class PaintingCanvasController : public Component, public ContactListener {
 public:
  AUTHORED(PaintingCanvasController, Component, paintProcessController, tutorialBase, tutorialIndex);

 private:
  void OnDisabled() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  Ref<PaintProcessController> paintProcessController;
  Ref<TutorialBase> tutorialBase;
  int tutorialIndex = 1;
  PlayingSound playingSound;  // the drawing loop, paused while the brush is off the paper
  BrushContacts _brush;
};

}  // namespace ColorMix
