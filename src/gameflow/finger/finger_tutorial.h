// Plays a chain of gestures with one finger. Whoever makes it keeps it; the hint ends when it is let go.
//
//   Owned<FingerTutorial> _hint = MakeOwned<FingerTutorial>(DragNDrop(ball, hoop, 1.2f).SetLoops(kForever));
//   _hint->Play();
#pragma once

#include "gameflow/finger/gestures.h"

namespace QEL_Tutorials {

class FingerTutorial : public Object {
 public:
  using Primitives = std::vector<std::shared_ptr<ITutorialPrimitive>>;

  explicit FingerTutorial(Primitives primitives);  // at least one
  template <std::derived_from<ITutorialPrimitive>... Gestures>
  explicit FingerTutorial(const Gestures&... gestures)
      : FingerTutorial(Primitives{std::make_shared<Gestures>(gestures)...}) {}
  FingerTutorial(const FingerTutorial&) = delete;
  ~FingerTutorial() override { Stop(); }

  void Play();
  void Show();  // the active gesture again, from its start
  void Hide();
  void Pause();
  void NextStep();
  void Stop();  // gives the finger back, and runs no completion action

  FingerTutorial& OnComplete(Callback<> action);
  FingerTutorial& OnUpdate(Callback<> action);  // also while it is hidden
  FingerTutorial& SetLoops(int loops);          // passes through the chain

  Ref<Finger> GetFinger() const { return _finger; }
  bool IsPlaying() const { return _isPlaying; }

 private:
  void TakeFinger();
  void PlayPrimitive(size_t index);
  void OnPrimitiveCompleted(size_t index);

  Event<> _OnCompleteCallbacks;
  int _loops = 1;
  Ref<Finger> _finger;
  bool _holdsFinger = false;  // once it is given back, another hint may be using it
  Ref<ITutorialPrimitive> _activePrimitive;
  bool _isPlaying = false;
  Tween _hideFingerTween;  // keeps the update action going while no gesture does
  Callback<> _onUpdateCallback;
  Primitives _primitiveList;
};

}  // namespace QEL_Tutorials
