/*
 * Feeds the display of the race. UI::Initialize hands each widget its source, and from then on the
 * progress markers are polled in every frame, while the diamond counter and the magnet bar work
 * from the objects they were given. OnFrame uses both sources unchecked, so Initialize has to come
 * before the first frame.
 */
#include "minigames/water/slide/hud.h"

#include "engine/ui/ui_rect.h"
#include "gameflow/flights/collector_counter_view.h"

namespace Game::WaterClub::WaterSlide::Scripts {

REGISTER(ProgressIndicator);
REGISTER(ProgressIndicationSystem);
REGISTER(UI);

// Goes straight from the start to the end position: a t of 0.25 puts the marker a quarter of the
// way along.
void ProgressIndicator::SetProgress(float t) { _self->SetAt(Lerp(_startAnchoredPosition, _endAnchoredPosition, t)); }

void ProgressIndicationSystem::Initialize(ProgressSource playerProgressCalculation,
                                          ProgressSource enemyProgressCalculation) {
  // The sources are moved in and kept, as OnFrame needs them for the whole race.
  _playerProgressCalculation = std::move(playerProgressCalculation);
  _enemyProgressCalculation = std::move(enemyProgressCalculation);
}

void ProgressIndicationSystem::OnFrame() {
  _playerProgressIndicator->SetProgress(_playerProgressCalculation->CalculateProgress());
  _enemyProgressIndicator->SetProgress(_enemyProgressCalculation->CalculateProgress());
}

void UI::Initialize(Ref<Collector> collector, ProgressSource playerProgressCalculation,
                    ProgressSource enemyProgressCalculation, Ref<Magnet> magnet) {
  _collectorToViewMediator->SetCollector(collector);
  _progressIndicationSystem->Initialize(std::move(playerProgressCalculation), std::move(enemyProgressCalculation));
  _magnetUIProgress->Initialize(magnet);
}

}  // namespace Game::WaterClub::WaterSlide::Scripts
