/*
 * Joins the chain of pick-ups on the slide, each link started by a trigger. Touching a magnet's
 * pick-up hides it and opens the zone of the racer's own Magnet; whatever is magnetizable and
 * enters that zone flies to the racer. A diamond that touches a collector is counted, hidden and
 * announced.
 */
#include "minigames/water/slide/bonuses.h"

#include "engine/ui/image.h"
#include "media/audio/audio_controller.h"
#include "toolkit/shortcuts/coroutine_extensions.h"

namespace Game::WaterClub::WaterSlide::Scripts {

using namespace ::Game::Scripts::Extensions::CoroutineExtensions;

REGISTER(FlyableMagnetizableObject);
REGISTER(Magnet);
REGISTER(MagnetActivator);
REGISTER(MagnetUIProgress);
REGISTER(DiamondCollectable);
REGISTER(Collector);

void FlyableMagnetizableObject::Activate(Ref<Node> magnet) {
  // A diamond that has been collected is inactive and must not set off.
  if (!GetNode()->IsActive()) return;
  // The start is fixed, but the magnet's position is read at every step, so the flight ends at the
  // racer however far it has moved meanwhile. At t = 0.5 the object is halfway between its start
  // and where the magnet is now.
  LerpUpdate(this, _flightDuration, [this, magnet, start = GetNode()->Position()](float t) {
    GetNode()->SetPosition(Lerp(start, magnet->Position(), t));
  });
}

void Magnet::Activate() {
  _animationStateMachine->Enter<BonusTakeState>();
  _zone->SetEnabled(true);
  DelayedCall(this, _duration, [this] { _zone->SetEnabled(false); });
  OnActivate();
}

void Magnet::Attract(Ref<Collider> other) {
  const auto thing = other->Get<IMagnetizable>();
  // Coming into the zone again must not restart a flight from a new start.
  if (!thing || std::ranges::find(_magnetizables, thing) != _magnetizables.end()) return;
  thing->Activate(GetNode());
  _magnetizables.push_back(thing);
}

void MagnetActivator::OnTriggerEnter(Ref<Collider> other) {
  const auto magnet = other->Get<Magnet>();
  if (!magnet) return;
  GetNode()->Deactivate();
  magnet->Activate();
}

void MagnetUIProgress::Initialize(Ref<Magnet> magnet) {
  // Taken from the magnet, so that the bar runs out together with the zone.
  _duration = magnet->Duration();
  magnet->OnActivate.Add(this, &MagnetUIProgress::CountDown);
}

void MagnetUIProgress::CountDown() {
  GetNode()->Activate();
  _filler->SetFill(1);
  _filler->FillTo(0, _duration).Then(this, [this] { GetNode()->Deactivate(); });
}

void DiamondCollectable::OnTriggerEnter(Ref<Collider> other) {
  const auto collector = other->Get<Interfaces::ICollectorOf<DiamondCollectable>>();
  // Racers without a Collector pass through and leave the diamond in place.
  if (!collector) return;
  collector->Collect(this);
  AudioController::PlaySound("SFX_take_crystal");
}

void Collector::Collect(Ref<DiamondCollectable> collectable) {
  _animationStateMachineHandler->Enter<BonusTakeState>();
  _totalCount += collectable->Count;
  collectable->OnCollect();
  // Comes after the total is raised, so listeners that read TotalCount() get the new sum.
  OnCollected(collectable->Count, GetNode()->Position());
}

}  // namespace Game::WaterClub::WaterSlide::Scripts
