// Lets the water show through a doll's legs while she stands in it.
#pragma once

#include "engine/animation/skeleton/puppet.h"
#include "engine/prelude.h"

class SkeletonLegOpacity : public Component {
 public:
  AUTHORED(SkeletonLegOpacity, Component, _skeleton, _alphaUp, _alpha, _upLegPart, _legPart);

  void Init() { Apply(_alphaUp, _alpha); }  // into the water
  void Show() { Apply(1, 1); }              // and out of it

 private:
  void Apply(float upper, float lower);

  Ref<Puppet> _skeleton;
  float _alphaUp = 0.5f, _alpha = 0.2f;
  std::vector<std::string> _upLegPart, _legPart;  // slots; unknown ones are passed over
};
