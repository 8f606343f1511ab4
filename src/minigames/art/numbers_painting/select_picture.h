// The way into paint by numbers: a scrolling row of pictures, each showing its snapshot or its uncoloured drawing.
// Until the tutorial has been painted once, the tutorial picture comes first and is the only one that opens.
#pragma once

#include "engine/prelude.h"
#include "gameflow/finger/finger_tutorial.h"

namespace engine {
class Button;
class Image;
class ScrollView;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class PictureButton : public Component {
 public:
  AUTHORED(PictureButton, Component, _pictureImage, _button, _lock);

  void Initialize(int id, Asset<Picture> sprite);
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  int ID() const { return _id; }
  void Button_OnButtonPressed();

 private:
  void OnCreated() override;

  Ref<Image> _pictureImage;
  Ref<Button> _button;
  Ref<Node> _lock;
  int _id = 0;
};

class SelectPictureTutorial : public Component {
 public:
  AUTHORED(SelectPictureTutorial, Component, _scrollRect);

  void ShowTutorial(Ref<Node> target);

 private:
  Ref<ScrollView> _scrollRect;
  Owned<QEL_Tutorials::FingerTutorial> _finger;
};

class SelectPictureSceneInitializer : public Component {
 public:
  AUTHORED(SelectPictureSceneInitializer, Component, _totalNumber, _pictureParent, _pictureButtonPrefab,
           _selectPictureTutorial);

  static Asset<Picture> GetSprite(int id);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void InitializeButtons();

  int _totalNumber = 10;
  Ref<Node> _pictureParent;
  Ref<PictureButton> _pictureButtonPrefab;
  Ref<SelectPictureTutorial> _selectPictureTutorial;
  std::vector<Ref<PictureButton>> _pictureButtons;
  bool _isTutorial = false;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
