/*
 * Casts at the chosen moment, stores the hits and passes them to the checks in rising order until
 * one returns false. Subclasses supply the settings and the physics query.
 */
#include "toolkit/casters/caster_2d.h"

REGISTER(Caster2D);
REGISTER(Raycaster2D);
REGISTER(Circlecaster2D);

void Caster2D::CastIf(UpdateType moment) {
  if (m_updateType != moment) return;
  Cast();
  CallChecks();
}

void Caster2D::Cast() {
  const float angle = GetNode()->Angle();
  m_hits =
      CastCommand(Vec2(GetNode()->Position()) + Rotated(Aim().from, angle), Rotated(Normalized(direction()), angle));
  // Of 5 hits, a maximum of 3 keeps the first 3, 8 keeps 5, and 0 or less keeps none.
  m_hits.resize(Clamp(maxHitCount(), 0, hitCount()));
  m_lastCastTime = Clock::Now();
}

void Caster2D::CallChecks() {
  // Iterates over a copy, so a check may add or remove checks while it runs.
  for (const auto& [order, check] : std::map(m_checks)) {
    if (check && !check->Execute(m_hits)) return;
  }
}

bool Caster2D::isCastedThisFrame() const {
  return Clock::Now() - m_lastCastTime <= (m_updateType == UpdateType::EachPhysicsStep ? kPhysicsStep : 0);
}

std::vector<CastHit> Raycaster2D::CastCommand(Vec2 origin, Vec2 direction) {
  return Physics::CastRay(origin, direction, m_settings.distance, m_settings.layerMask);
}

std::vector<CastHit> Circlecaster2D::CastCommand(Vec2 origin, Vec2 direction) {
  // A radius of zero or less falls back to the contact offset.
  const float radius = m_settings.radius > 0 ? m_settings.radius : Physics::kContactOffset;
  return Physics::Cast(Convex::Circle(origin, radius), direction, m_settings.distance, m_settings.layerMask);
}
