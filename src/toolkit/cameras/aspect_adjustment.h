// Adapts what was laid out for one shape of screen to the one at hand, once, when the scene opens.
// An aspect is authored as [width, height].
#pragma once

#include "engine/core/curve.h"
#include "engine/prelude.h"

namespace Game::Scripts::Components::AspectAdjustment {

class Adjustment {
 public:
  RECORD(_referenceAspect, _targetAspect, _curve);

  // The curve at 0 on a screen of the reference aspect, and at 1 on one of the target's.
  float GetEvaluatedRatio() const;

 private:
  Vec2 _referenceAspect{16, 9}, _targetAspect{4, 3};
  Curve _curve = Curve::Linear();
};

class AspectAnchorPosition : public Component {
 public:
  AUTHORED(AspectAnchorPosition, Component, _adjustment, _targetAnchoredPosition);

 private:
  void OnCreated() override;

  Adjustment _adjustment;
  Vec2 _targetAnchoredPosition;
};

class AspectScale : public Component {
 public:
  AUTHORED(AspectScale, Component, _adjustment, _targetScale);

 private:
  void OnCreated() override;

  Adjustment _adjustment;
  Vec2 _targetScale{1};
};

// The screen against a reference: narrower, wider, or within a hundredth.
NAMED_ENUM(Ratio, Smaller = 1, Bigger = 2, Equals = 4);

class AspectAction : public Component {
 public:
  AUTHORED(AspectAction, Component, _referenceAspect, _ratio, _onSelectedRatio);

 private:
  void OnCreated() override;

  Vec2 _referenceAspect{16, 9};
  std::vector<Ratio> _ratio{Ratio::Bigger};
  Event<> _onSelectedRatio;
};

}  // namespace Game::Scripts::Components::AspectAdjustment

// Gives the camera on its node a viewport that stays over the same part of the picture from 4:3 to 20:9.
class AspectCameraKeeper : public Component {
 public:
  AUTHORED(AspectCameraKeeper, Component);

 private:
  void OnFirstFrame() override;
};

// A scale for screens of exactly one aspect.
class SizeAdapterByAspectRatio : public Component {
 public:
  AUTHORED(SizeAdapterByAspectRatio, Component, targetToScale, targetScale, aspect);

 private:
  void OnFirstFrame() override;

  Ref<Node> targetToScale;
  Vec3 targetScale{1};
  Vec2 aspect{3, 2};
};
