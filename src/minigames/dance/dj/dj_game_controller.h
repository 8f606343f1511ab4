// The DJ game from start to end: a countdown, one play of a track with its notes, the score into that track's board,
// and the reward. The winter scene is the same game; what it pays follows the season that is running.
#pragma once

#include <array>

#include "gameflow/scores/score_service.h"
#include "minigames/dance/dj/score.h"
#include "minigames/dance/dj/track_manager.h"
#include "model/scenes.h"

class Countdown;
class PanelMover;

namespace engine {
class Particles;
class Slider;
}  // namespace engine

namespace DanceClub::DJGame {

// The progress bar: it fills over the tune's length, and then the game is over.
class SoundSlider : public Component {
 public:
  AUTHORED(SoundSlider, Component, Finish, _slider, _soundSliderParticle);

  void StartSlider(float time);

  Event<> Finish;

 private:
  Ref<Slider> _slider;
  Ref<Particles> _soundSliderParticle;
};

class DJGameController : public Component {
 public:
  AUTHORED(DJGameController, Component, _lines, _notes, _trackManager, _soundSlider, _countdown, _scoreController,
           _panelMover, backToScene, _offsetTime);

  void Finish();
  void SetOffsetTime(float time);
  // No more tracks than boards, and a lane for every note of every chart.
  void CheckAuthoring() override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  Routine GameStart();
  void Init();
  void SetLine(LineType lineType, float time);
  void SetTrackTime(float time);

  std::vector<Ref<Line>> _lines;
  std::vector<Ref<NoteButton>> _notes;
  Ref<TrackManager> _trackManager;
  Ref<SoundSlider> _soundSlider;
  Ref<Countdown> _countdown;
  Ref<ScoreController> _scoreController;
  Ref<PanelMover> _panelMover;
  Scenes backToScene = Scenes::DanceClubLocation;
  float _offsetTime = 1.5f;
  int _trackIndex = 0;
  bool _shoeWinPanel = false;  // the game is over
  Scenes _previousScene = Scenes::Map;
  // One board a track, shared by the winter scene.
  const std::array<Game::Scripts::GameScore::ScoreService, 4> _scoreService{
      Board("DjGame_Score_Track_0"), Board("DjGame_Score_Track_1"), Board("DjGame_Score_Track_2"),
      Board("DjGame_Score_Track_3")};

  static Game::Scripts::GameScore::ScoreService Board(std::string key) {
    return Game::Scripts::GameScore::ScoreService(
        std::move(key), &Game::Scripts::GameScore::ScoreContainerHandlers::LeaderboardGameScoreHandler);
  }
};

}  // namespace DanceClub::DJGame
