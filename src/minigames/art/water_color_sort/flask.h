// One flask of the colour sort: what it holds, how it shows that, how it pours, and the tap that picks it.
#pragma once

#include "engine/prelude.h"
#include "engine/render/drawable.h"

namespace engine {
class BoxCollider;
class Particles;
class SortGroup;
class Sprite;
}  // namespace engine

namespace Game::DrawClub::WaterColorSort::Scripts {

class Flask;

// The colours that the indices of a level stand for.
class ColorsData : public DataAsset {
 public:
  AUTHORED(ColorsData, DataAsset, Colors);

  std::vector<Color> Colors;
};

class FlaskModel : public Component {
 public:
  AUTHORED(FlaskModel, Component);

  void Initialize(const std::vector<int>& liquids) { Liquids = liquids; }
  int Count() const { return static_cast<int>(Liquids.size()); }
  // Full, and of one colour.
  bool IsCompleted() const;

  std::vector<int> Liquids;  // colour indices, bottom first
};

// Tints each unit place with the colour it holds, and the stream with the colour on top.
class FlaskView : public Component {
 public:
  AUTHORED(FlaskView, Component, _colors, _liquidDrops, _flaskModel);

  void Initialize(Asset<ColorsData> colorsData) { _colorsData = std::move(colorsData); }
  void UpdateView();

 private:
  static constexpr Color _emptyColor{0, 0, 0, 0};

  std::vector<Ref<Sprite>> _colors;  // one for each place, bottom first
  std::vector<Ref<Sprite>> _liquidDrops;
  Ref<FlaskModel> _flaskModel;
  Asset<ColorsData> _colorsData;
};

// The pour: the flask tilts over its target while the water in it stays level, a stream runs, its top units drain
// one by one as the target's new ones rise, and it tilts back. The heights of the units are what it reads.
class FlaskAnimator : public Component {
 public:
  AUTHORED(FlaskAnimator, Component, _flaskTransform, _liquids, _duration, _angle, _pourInDuration, _leftLiquidDrop,
           _rightLiquidDrop, _flaskModel, _filledParticle);

  // Full height for the units that the model holds, none for the rest.
  void UpdateState();
  void PourOut(bool left, int number, Ref<Flask> pourInFlask, Callback<> callback);
  void PourIn();

 private:
  static constexpr std::array _correctSounds{"zumclub_16", "zumclub_17", "zumclub_20", "zumclub_21"};

  std::vector<Ref<Node>> UnitsShown() const;
  void MirrorTo(bool left);

  Ref<Node> _flaskTransform;
  std::vector<Ref<Node>> _liquids;  // matching the view's places
  float _duration = 1;              // of the tilt
  float _angle = 60;
  float _pourInDuration = 0.5f;  // to drain and to fill
  Ref<Node> _leftLiquidDrop, _rightLiquidDrop;
  Ref<FlaskModel> _flaskModel;
  Ref<Particles> _filledParticle;
};

class Flask : public Component {
 public:
  AUTHORED(Flask, Component, Model, View, FlaskAnimator, _boxCollider, _sortingGroup, _selectedSortingOrder,
           _notSelectedSortingOrder, _shadow);

  void Initialize(const std::vector<int>& liquids) { Model->Initialize(liquids); }
  void SetColorsData(Asset<ColorsData> colorsData) { View->Initialize(std::move(colorsData)); }
  // Where it rests now, and a unit above that for when it is raised.
  void SavePositions();
  void MarkAsSelected();
  void MarkAsNotSelected();

  bool Interactable() const;
  void SetInteractable(bool interactable);

  Ref<FlaskModel> Model;
  Ref<FlaskView> View;
  Ref<Scripts::FlaskAnimator> FlaskAnimator;

  Event<Ref<Flask>> OnClick;  // a press and its release on it

 private:
  void OnCreated() override;
  void Raise(Vec3 to, int order, float shadow);

  Ref<BoxCollider> _boxCollider;
  Ref<SortGroup> _sortingGroup;
  int _selectedSortingOrder = 1, _notSelectedSortingOrder = 0;
  Vec3 _selectedPosition, _hiddenPosition;
  Ref<Sprite> _shadow;  // stays on the table while it is lifted
};

}  // namespace Game::DrawClub::WaterColorSort::Scripts
