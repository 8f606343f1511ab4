/*
 * Racks the pins, judges after a throw which have fallen, and reports the count. Each fallen pin
 * raises OnGround, which the controller answers by raising its count and passing it on through
 * HittedSkittles. Pins are hidden and reused rather than destroyed, so one set of copies serves
 * every rack.
 */
#include "minigames/sport/bowling/skittles.h"

namespace Bowling {
namespace {

constexpr Vec3 kUpright{-90, 0, 0};
constexpr float kFootReach = 0.02f;

}  // namespace

REGISTER(SkittleFormation);
REGISTER(Skittle);
REGISTER(SkittleSpawnController);
REGISTER(SkittleLoader);

void Skittle::Init() {
  SetInPlay(true);
  _cheked = false;
}

void Skittle::SetInPlay(bool inPlay) {
  _renderer->SetEnabled(inPlay);
  _collider->SetEnabled(inPlay);
  // Halted on the way in as well as out, so that a pin put back on its spot does not carry on with
  // its old motion.
  _rigidbody->Halt();
  _rigidbody->kinematic = !inPlay;
}

void Skittle::SetPosition(Vec3 position) {
  _startPosition = position;
  GetNode()->SetLocalPosition(position);
  GetNode()->SetAngles(kUpright);
}

void Skittle::CheckState() {
  // A pin felled by an earlier throw at the same rack is not counted again; Init clears the mark
  // for the next rack.
  if (_cheked) return;
  if (CheckGround()) {
    SetPosition(_startPosition);
    Init();
  } else {
    OnGround();
    _cheked = true;
    Hide();
  }
}

bool Skittle::CheckGround() const {
  const Vec3 foot = GetNode()->Position();
  // The ray leaves the foot along the pin's own axis, so it meets the floor under an upright pin
  // but runs level from one lying down. A pin at _minY or lower is down without a ray.
  return foot.y > _minY && Solids::CastRay(foot, -GetNode()->Forward(), kFootReach);
}

void SkittleSpawnController::Init() {
  // To be called once: a second call would double the pins, and ResetSkittles would then ask for
  // more points than the formation has.
  for (int i = 0; i < CountSkittles(); ++i) {
    _skittleInstances.push_back(MakeCopy(_skittleTemplate, _perent));
    _skittleInstances.back()->OnGround.Add(this, &SkittleSpawnController::Add);
  }
  ResetSkittles();
}

void SkittleSpawnController::CheckPoints() {
  for (const Ref<Skittle>& skittle : _skittleInstances) skittle->CheckState();
}

void SkittleSpawnController::ResetSkittles() {
  ResetCount();
  for (int point = 0; const Ref<Skittle>& skittle : _skittleInstances) {
    skittle->SetPosition(_skittleFormation->GetPoint(point++));
    skittle->Init();
  }
}

void SkittleSpawnController::HideSkittles() {
  for (const Ref<Skittle>& skittle : _skittleInstances) skittle->Hide();
}

float SkittleSpawnController::GetPositionXForHit() {
  // Changing the order does no harm, as each pin remembers its own spot and a new rack deals the
  // spots out afresh.
  Random::Shuffle(_skittleInstances);
  for (const Ref<Skittle>& skittle : _skittleInstances) {
    if (!skittle->IsCounted()) return skittle->GetNode()->Position().x;
  }
  return 0;
}

void SkittleLoader::OnCreated() {
  if (m_loadOnAwake && m_formation) Load();
}

void SkittleLoader::Spawn(const SkittleFormation& formation) {
  while (int(m_instances.size()) < formation.length()) m_instances.push_back(MakeCopy(m_template, m_parent));
  // Copies are kept for reuse: after a layout of 10, one of 6 moves and shows the first six and
  // turns off the other four.
  for (int i = 0; i < int(m_instances.size()); ++i) {
    if (i < formation.length()) m_instances[i]->SetLocalPosition(formation.GetPoint(i));
    m_instances[i]->ActivateIf(i < formation.length());
  }
}

void SkittleLoader::Show() { m_formation ? Load() : Log::Error("Probably missed filling m_formation field."); }

void SkittleLoader::Hide() {
  for (const Ref<Node>& instance : m_instances) instance->Deactivate();
}

}  // namespace Bowling
