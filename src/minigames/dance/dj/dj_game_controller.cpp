/*
 * Runs one round by events. The first frame starts a routine that waits, then activates the
 * countdown, whose completion calls Init. Init has the track manager pick a track, which raises
 * TrackTime within that call and so starts the progress bar. Each SetClip event then puts a note
 * on a lane, and the bar reaching its end calls Finish, which stores the score and pays out.
 */
#include "minigames/dance/dj/dj_game_controller.h"

#include "engine/render/particles/particles.h"
#include "engine/ui/slider.h"
#include "framework/scenes/character_transfer_info.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/rounds/countdown.h"
#include "gameflow/seasons/event_holder.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "toolkit/widgets/panels.h"

namespace DanceClub::DJGame {
namespace {

constexpr float kSecondsToCountdown = 0.5f;
constexpr int kReward = 30, kWinterSnowflakes = 20;

}  // namespace

REGISTER(SoundSlider);
REGISTER(DJGameController);

// Linear easing keeps the bar proportional to the time played. Finish is raised before the
// particles start, so the round's results are settled first.
void SoundSlider::StartSlider(float time) {
  Tween::To<float>(
      _slider, [slider = _slider] { return slider->Value(); },
      [slider = _slider](float value) { slider->SetValue(value); }, _slider->max, time)
      .Ease(Ease::Linear)
      .Then(this, [this] {
        Finish();
        if (_soundSliderParticle) _soundSliderParticle->Play();
      });
}

void DJGameController::OnEnabled() {
  _trackManager->SetClip.Add(this, &DJGameController::SetLine);
  _trackManager->TrackTime.Add(this, &DJGameController::SetTrackTime);
  _soundSlider->Finish.Add(this, &DJGameController::Finish);
  _countdown->OnComplete.Add(this, &DJGameController::Init);
}

void DJGameController::OnDisabled() {
  // The null checks let the remaining handlers be removed when one of these components is already
  // gone.
  if (_trackManager) {
    _trackManager->SetClip.Remove(this);
    _trackManager->TrackTime.Remove(this);
  }
  if (_soundSlider) _soundSlider->Finish.Remove(this);
  if (_countdown) _countdown->OnComplete.Remove(this);
}

void DJGameController::OnFirstFrame() { StartRoutine(GameStart()); }

Routine DJGameController::GameStart() {
  const Scenes previous = ParseEnum<Scenes>(SceneLoader::GetPreviousSceneName()).value_or(Scenes::None);
  // A scene name that does not parse and a real None both fall back to the map, so the event panel
  // has a scene to return to.
  _previousScene = previous == Scenes::None ? Scenes::Map : previous;
  SetOffsetTime(_offsetTime);
  co_await Seconds(kSecondsToCountdown);
  _countdown->Activate();
}

void DJGameController::CheckAuthoring() {
  const std::vector<Asset<Track>>& tracks = _trackManager->Tracks();
  // Finish picks the board by track index, so a track beyond the last board would have nowhere to
  // keep its score.
  if (tracks.size() > _scoreService.size())
    throw std::invalid_argument(fmt::format("the DJ game keeps {} boards, one a track, and has {} tracks",
                                            _scoreService.size(), tracks.size()));
  for (size_t index = 0; index < tracks.size(); ++index) {
    for (const TimelineSettings& note : tracks[index]->SoundsSettings) {
      // A note of no lane in particular needs one lane at least to fly down.
      const int lane = std::max(static_cast<int>(note.Type), 1);
      if (lane > std::ssize(_lines))
        throw std::invalid_argument(
            fmt::format("a note of track {} flies down lane {}, and there are {} lanes", index, lane, _lines.size()));
    }
  }
}

// The track manager and the lanes must hold the same flight time: one starts its clock by it, the
// others time their tweens by it. At 1.5 the clock starts at 1.35, so a note timed at 5 is
// launched 3.65 seconds into the tune.
void DJGameController::SetOffsetTime(float time) {
  _trackManager->OffsetTime = time;
  for (const Ref<Line>& line : _lines) line->SetOffsetTime(time);
}

void DJGameController::Init() {
  _panelMover->ShowPanel();
  _trackIndex = _trackManager->Init();
  for (const Ref<NoteButton>& note : _notes) note->Activate(true);
  AudioController::PlayVoice("zumclub_44");
}

void DJGameController::SetLine(LineType lineType, float time) {
  if (_lines.empty()) return;
  // Numbered lanes count from one and the vector from zero: Second becomes index 1.
  const int lane =
      lineType == LineType::None ? Random::Int(0, static_cast<int>(_lines.size())) : static_cast<int>(lineType) - 1;
  if (lane < 0 || lane >= std::ssize(_lines)) return;
  _lines[lane]->Init(time);
}

void DJGameController::SetTrackTime(float time) { _soundSlider->StartSlider(time); }

void DJGameController::Finish() {
  // The flag is set by the first call and ends every later one, so score and reward are given once
  // a round.
  if (std::exchange(_shoeWinPanel, true)) return;
  using namespace Game::Scripts::GameScore;
  const ScoreService& scores = _scoreService.at(_trackIndex);
  const Score score(CharacterTransferInfo::SkinVariant->Name(), _scoreController->Score());
  scores.RegisterScore(score);

  // Diamonds are paid in every season; the winter event adds its snowflakes on top.
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
  if (EventHolder::GetEvent() == EventValueType::WinterEvent) {
    // What the panel counts up is what has been added.
    ResourceSystem::GetResource(ResourceType::Snowflake)->Add(kWinterSnowflakes);
    WinPanelFactory::CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, _previousScene, kWinterSnowflakes);
  } else {
    WinPanelFactory::CreateWinPanel<DjGameWinPanel>(backToScene, kReward)->Initialize(scores, score);
  }
}

}  // namespace DanceClub::DJGame
