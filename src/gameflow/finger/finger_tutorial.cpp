/*
 * Runs a chain of gestures one after another on a single borrowed finger. Construction takes the
 * finger and hooks the end of each gesture, so that one finishing, by itself or through NextStep,
 * leads to OnPrimitiveCompleted, which starts the next, begins another pass or stops. Stop gives
 * the finger back, and a later Play may get a different one.
 */
#include "gameflow/finger/finger_tutorial.h"

namespace QEL_Tutorials {

FingerTutorial::FingerTutorial(Primitives primitives) : _primitiveList(std::move(primitives)) {
  TakeFinger();
  for (size_t index = 0; index < _primitiveList.size(); ++index)
    _primitiveList[index]->_OnComplete({this, [this, index] { OnPrimitiveCompleted(index); }});
}

void FingerTutorial::TakeFinger() {
  // Does nothing while a finger is held. After a Stop it fetches one anew and hands it to each
  // gesture, as the old one may be in use elsewhere.
  if (std::exchange(_holdsFinger, true)) return;
  _finger = FingerManager::GetAvaliableFinger();
  for (const auto& primitive : _primitiveList) primitive->SetFinger(_finger);
}

void FingerTutorial::Play() {
  TakeFinger();
  _hideFingerTween.Kill();
  if (_activePrimitive) _activePrimitive->Kill();
  PlayPrimitive(0);
  _finger->Resume();
  _isPlaying = true;
}

void FingerTutorial::Show() {
  _hideFingerTween.Kill();
  _isPlaying = true;
  if (!_activePrimitive) return;
  TakeFinger();
  _finger->Show();
  _activePrimitive->Play();
}

void FingerTutorial::Hide() {
  _isPlaying = false;
  if (!_holdsFinger) return;
  _finger->Hide();
  if (_activePrimitive) _activePrimitive->Kill();
  _hideFingerTween.Kill();
  _hideFingerTween =
      Tween::Value(this, 0.f, 1, FingerUtils::kInfinity, [this](float) { _onUpdateCallback(); }).Loops(kForever);
}

void FingerTutorial::Pause() {
  _hideFingerTween.Kill();
  _isPlaying = false;
  if (!_holdsFinger) return;
  if (_activePrimitive) _activePrimitive->Pause();
  _finger->Pause();
}

void FingerTutorial::NextStep() {
  _hideFingerTween.Kill();
  if (_holdsFinger && _activePrimitive) _activePrimitive->Complete();
}

void FingerTutorial::Stop() {
  _hideFingerTween.Kill();
  _isPlaying = false;
  // Only the first Stop after a take releases the finger, so the one from the destructor cannot
  // free a finger that now belongs to another hint.
  if (!std::exchange(_holdsFinger, false)) return;
  for (const auto& primitive : _primitiveList) primitive->Kill();
  if (_finger) _finger->Release();
}

FingerTutorial& FingerTutorial::OnComplete(Callback<> action) {
  _OnCompleteCallbacks.Add(action);
  return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Callback<> action) {
  for (const auto& primitive : _primitiveList) primitive->_OnUpdate(action);
  _onUpdateCallback = std::move(action);
  return *this;
}

FingerTutorial& FingerTutorial::SetLoops(int loops) {
  _loops = loops;
  return *this;
}

void FingerTutorial::PlayPrimitive(size_t index) {
  _activePrimitive = _primitiveList.at(index).get();
  _activePrimitive->Play();
}

// With SetLoops(3) the count goes 2, 1, 0 at the ends of the passes, so the chain runs three
// times. Stop comes before the completion actions, so the finger is already released when they
// run.
void FingerTutorial::OnPrimitiveCompleted(size_t index) {
  if (index + 1 < _primitiveList.size()) {
    Hide();
    PlayPrimitive(index + 1);
  } else if (--_loops > 0) {
    PlayPrimitive(0);
  } else {
    Stop();
    _OnCompleteCallbacks();
  }
}

}  // namespace QEL_Tutorials
