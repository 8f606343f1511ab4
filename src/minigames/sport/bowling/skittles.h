// The pins: where they stand, how they are racked and counted, and a layout of pins that are only for show.
// A pin's long axis is its own z, and its origin lies in its foot.
#pragma once

#include "engine/physics/solids/solid.h"
#include "engine/prelude.h"
#include "engine/render/drawable.h"

namespace Bowling {

class SkittleFormation : public DataAsset {
 public:
  AUTHORED(SkittleFormation, DataAsset, m_points);

  int length() const { return int(m_points.size()); }
  Vec3 GetPoint(int index) const { return m_points.at(index); }

 private:
  std::vector<Vec3> m_points;
};

class Skittle : public Component {
 public:
  AUTHORED(Skittle, Component, _renderer, _collider, _rigidbody, _minY);

  void Init();
  void Hide() { SetInPlay(false); }
  void SetPosition(Vec3 position);  // upright, in its parent's space
  // A pin that is down is counted and taken away; any other is put back on its spot.
  void CheckState();
  bool CheckGround() const;  // whether it stands
  bool IsCounted() const { return _cheked; }

  Event<> OnGround;

 private:
  void SetInPlay(bool inPlay);

  Ref<Drawable> _renderer;
  Ref<Solid> _collider;
  Ref<SolidBody> _rigidbody;
  float _minY = 0;
  bool _cheked = false;
  Vec3 _startPosition;
};

class SkittleSpawnController : public Component {
 public:
  AUTHORED(SkittleSpawnController, Component, _skittleFormation, _perent, _skittleTemplate);

  void Init();
  int CountSkittles() const { return _skittleFormation->length(); }
  void CheckPoints();
  void Add() { HittedSkittles(++_count); }
  void ResetSkittles();
  void ResetCount() { _count = 0; }
  void HideSkittles();
  float GetPositionXForHit();  // that of any pin still standing, else 0

  Event<int> HittedSkittles;  // how many are down in this throw so far

 private:
  Asset<SkittleFormation> _skittleFormation;
  Ref<Node> _perent;
  Ref<Skittle> _skittleTemplate;
  std::vector<Ref<Skittle>> _skittleInstances;
  int _count = 0;
};

class SkittleLoader : public Component {
 public:
  AUTHORED(SkittleLoader, Component, m_loadOnAwake, m_formation, m_parent, m_template);

  void Load() { Spawn(*m_formation); }
  void Spawn(const SkittleFormation& formation);
  void Show();
  void Hide();

 private:
  void OnCreated() override;

  bool m_loadOnAwake = true;
  Asset<SkittleFormation> m_formation;
  Ref<Node> m_parent, m_template;
  std::vector<Ref<Node>> m_instances;
};

}  // namespace Bowling
