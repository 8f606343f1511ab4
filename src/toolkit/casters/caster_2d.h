// Feelers: they cast a ray or a circle from their node at a steady rhythm, and keep the hits for others to read.
// The node's scale, and any tilt out of the plane, are ignored.
#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"

NAMED_ENUM(UpdateType, None, EachFrame, EachFrameLate, EachPhysicsStep = 4);

struct Raycast2DSettings {
  RECORD(from, direction, distance, maxHits, layerMask);

  Vec3 from;
  Vec2 direction;
  float distance = 0;
  int maxHits = 0;
  LayerMask layerMask;
};

struct Circlecast2DSettings : Raycast2DSettings {
  DERIVED_RECORD(Raycast2DSettings, radius);

  float radius = 0;
};

// Sees each fresh set of hits. False keeps the checks of higher order from seeing it.
class IRaycast2DCheck {
 public:
  virtual ~IRaycast2DCheck() = default;
  virtual int order() const = 0;
  virtual bool Execute(std::span<const CastHit> hits) = 0;
};

class Caster2D : public Component {
 public:
  // Queries give their hits nearest first, so they are sorted whatever `m_sortByDistance` says.
  AUTHORED(Caster2D, Component, m_updateType, m_sortByDistance);

  UpdateType castOptions() const { return m_updateType; }
  void SetCastOptions(UpdateType type) { m_updateType = type; }
  bool isSortedByDistance() const { return m_sortByDistance; }
  Vec2 direction() { return Aim().direction; }
  void SetDirection(Vec2 direction) { Aim().direction = Normalized(direction); }
  int maxHitCount() { return Aim().maxHits; }

  int hitCount() const { return static_cast<int>(m_hits.size()); }
  CastHit GetHit(int index) const { return index >= 0 && index < hitCount() ? m_hits[index] : CastHit(); }
  bool isCastedThisFrame() const;

  // One check for each order; a second of that order is ignored.
  void AddCheck(Ref<IRaycast2DCheck> check) { m_checks.emplace(check->order(), check); }
  void RemoveCheck(Ref<IRaycast2DCheck> check) { m_checks.erase(check->order()); }
  void Cast();
  void CallChecks();

 protected:
  virtual Raycast2DSettings& Aim() = 0;
  virtual std::vector<CastHit> CastCommand(Vec2 origin, Vec2 direction) = 0;

 private:
  void OnFrame() override { CastIf(UpdateType::EachFrame); }
  void OnLateFrame() override { CastIf(UpdateType::EachFrameLate); }
  void OnPhysicsStep() override { CastIf(UpdateType::EachPhysicsStep); }
  void CastIf(UpdateType moment);

  UpdateType m_updateType = UpdateType::EachPhysicsStep;
  bool m_sortByDistance = false;
  std::map<int, Ref<IRaycast2DCheck>> m_checks;
  std::vector<CastHit> m_hits;
  double m_lastCastTime = -1;
};

class Raycaster2D : public Caster2D {
 public:
  AUTHORED(Raycaster2D, Caster2D, m_settings);

 private:
  Raycast2DSettings& Aim() override { return m_settings; }
  std::vector<CastHit> CastCommand(Vec2 origin, Vec2 direction) override;

  Raycast2DSettings m_settings;
};

class Circlecaster2D : public Caster2D {
 public:
  AUTHORED(Circlecaster2D, Caster2D, m_settings);

 private:
  Raycast2DSettings& Aim() override { return m_settings; }
  std::vector<CastHit> CastCommand(Vec2 origin, Vec2 direction) override;

  Circlecast2DSettings m_settings;
};
