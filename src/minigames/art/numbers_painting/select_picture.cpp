/*
 * Fills the row with one button for each picture and opens the painting scene for the one pressed.
 * Whether the tutorial is done is read once, on creation, and decides both which buttons are made
 * and which are unlocked. The buttons are made on creation and the finger on the first frame, when
 * there is a button to point at.
 */
#include "minigames/art/numbers_painting/select_picture.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/finger/finger.h"
#include "gameflow/finger/gestures.h"
#include "gameflow/flights/seen_places.h"
#include "media/assets/asset_provider.h"
#include "media/audio/audio_controller.h"
#include "minigames/art/numbers_painting/painting_writer.h"
#include "minigames/art/numbers_painting/tutorial.h"

namespace Game::DrawClub::NumbersPainting::Scripts {
namespace {

constexpr float kFingerScale = 0.5f;

}  // namespace

REGISTER(PictureButton);
REGISTER(SelectPictureTutorial);
REGISTER(SelectPictureSceneInitializer);

void PictureButton::OnCreated() {
  if (_button) _button->clicked.Add(this, &PictureButton::Button_OnButtonPressed);
}

void PictureButton::Initialize(int id, Asset<Picture> sprite) {
  _id = id;
  if (_pictureImage) _pictureImage->picture = std::move(sprite);
}

bool PictureButton::IsInteractable() const { return _button && _button->interactive; }

void PictureButton::SetInteractable(bool interactable) {
  if (_button) _button->SetInteractive(interactable);
  // The lock is shown exactly when the button takes no press.
  if (_lock) _lock->ActivateIf(!interactable);
}

void PictureButton::Button_OnButtonPressed() {
  // Set before the switch, as this static is how the painting scene learns which picture to open.
  StaticData::PuzzleID = _id;
  SceneLoader::SwitchToScene(Scenes::NumbersPainting);
}

void SelectPictureTutorial::ShowTutorial(Ref<Node> target) {
  // Keeps the row from scrolling away from under the finger, which taps on until this component
  // lets go of it.
  if (_scrollRect) _scrollRect->SetEnabled(false);
  _finger = MakeOwned<QEL_Tutorials::FingerTutorial>(
      QEL_Tutorials::Tap(WorldPlaceOf(target)).SetLoops(kForever, Loop::Restart));
  _finger->Play();
  const Ref<QEL_Tutorials::Finger> finger = _finger->GetFinger();
  finger->SetSortingLayer(SortingLayer::OverCanvas);
  finger->SetSortingOrder(1);
  finger->SetScale(Vec3(kFingerScale, kFingerScale, 1));
}

Asset<Picture> SelectPictureSceneInitializer::GetSprite(int id) {
  return GeneralAssetProvider::Load<Picture>(fmt::format("{}{}", AssetsKeys::PUZZLE_NO_COLOR_PICTURE_PREFIX, id));
}

void SelectPictureSceneInitializer::OnCreated() {
  _isTutorial = !TutorialInfo::IsCompleted();
  InitializeButtons();
}

void SelectPictureSceneInitializer::InitializeButtons() {
  // With a total of 10, the tutorial run makes eleven buttons, -1 to 9, and later runs ten, 0 to
  // 9.
  for (int id = _isTutorial ? -1 : 0; id < _totalNumber; ++id) {
    const Ref<PictureButton> button = MakeCopy(_pictureButtonPrefab, _pictureParent);
    button->GetNode()->SetName(fmt::format("Picture{}", id));
    Asset<Picture> sprite;
    if (PictureDataService::IsContainData(id)) sprite = PictureDataService::GetSprite(id);
    // Covers both a picture never saved and a stored snapshot that could not be read.
    if (!sprite) sprite = GetSprite(id);
    button->Initialize(id, std::move(sprite));
    button->SetInteractable(id == -1 || !_isTutorial);
    _pictureButtons.push_back(button);
  }
}

void SelectPictureSceneInitializer::OnFirstFrame() {
  // The front button is the tutorial picture, since the loop starts at -1 in this case.
  if (_isTutorial && !_pictureButtons.empty()) _selectPictureTutorial->ShowTutorial(_pictureButtons.front()->GetNode());
  AudioController::PlayVoice("zumclub_58");
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
