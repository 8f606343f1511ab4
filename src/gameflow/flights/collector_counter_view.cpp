/*
 * Turns a collected amount into a flight of icons towards a counter, which grows by the shares
 * that the flight hands back to UpdateCount. The mediator passes a collector's pickups on to the
 * view, and the view's OnCompleted event can in turn set off particles.
 */
#include "gameflow/flights/collector_counter_view.h"

#include "engine/render/particles/particles.h"
#include "engine/ui/label.h"

REGISTER(CollectorCounterView);
REGISTER(CollectorToViewMediator);
REGISTER(PlayParticleOnCollectorComplete);

void CollectorCounterView::OnCreated() {
  _animatedObjectsFlight =
      MakeOwned<AnimatedObjectsFlight>(_flightObjectFactory, GetNode(), _audioConfig, _animatedObjectsFlightConfig);
  _animatedObjectsFlight->OnCompleted.Add(this, [this] { OnCompleted(); });
}

void CollectorCounterView::SetCount(int count) {
  _count = count;
  _text->text = std::to_string(count);
}

void CollectorCounterView::PlayCollectAnimation(int count, Vec3 position,
                                                Ref<PositionCalculation> positionCalculation) {
  // On this path the whole count is added at once, without a flight and so without OnCompleted.
  if (!_animatedObjectsFlight) return UpdateCount(count);  // it has never been shown
  if (!positionCalculation) positionCalculation = _positionCalculation;
  if (positionCalculation) position = positionCalculation->CalculatePosition(position);
  const Vec3 landing = (_targetPosition ? _targetPosition : GetNode())->Position();
  _animatedObjectsFlight->Play(count, _maxCount, position, landing, {}, {this, &CollectorCounterView::UpdateCount});
}

void CollectorToViewMediator::SetCollector(Ref<Game::Scripts::Interfaces::ICollector> collector) {
  // The former collector is dropped first, so that a replaced one no longer feeds the view and
  // setting the same one twice does not count its pickups twice.
  if (_collector) _collector->OnCollected.Remove(this);
  _collector = collector;
  _collector->OnCollected.Add(
      this, [this](int count, Vec3 position) { _collectorCounterView->PlayCollectAnimation(count, position); });
}

void PlayParticleOnCollectorComplete::OnCreated() {
  _collectorCounterView->OnCompleted.Add(_particleSystem, &Particles::Play);
}
