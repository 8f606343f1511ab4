// What shows the score: the mark of the latest throw, and a sheet for each bowler that a tap folds or unfolds.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/input/finger_events.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/sport/bowling/bowler.h"
#include "minigames/sport/bowling/bowling_audio_controller.h"

namespace Bowling {

class MainTable : public Component {
 public:
  AUTHORED(MainTable, Component, _pointText);

  void WritePoint(int value) { WritePoint(std::to_string(value)); }
  void WritePoint(std::string value) { _pointText->text = std::move(value); }

 private:
  Ref<Label> _pointText;
};

// One frame's column.
struct SetSettings {
  RECORD(Colum, Total, FirstThrowText, SecondThrowText);

  void SetFirstThrow(std::string mark) { FirstThrowText->text = std::move(mark); }
  void SetSecondThrow(std::string mark) { SecondThrowText->text = std::move(mark); }
  void SetCoulumSprite(Asset<Picture> sprite);  // and turns the total green
  void ApplySetColor(Color color) { Total->color = color; }

  Ref<Image> Colum;
  Ref<Label> Total, FirstThrowText, SecondThrowText;
};

class UIClickTable : public Component, public ClickListener {
 public:
  AUTHORED(UIClickTable, Component, _bowler, _animator, _score, _table, _allScore, _activeSetSprite, _inactiveSetSprite,
           _audioController, _setsText);

  BowlerType Bowler() const { return _bowler; }
  void ShowScore(bool active);
  // Unfolds the sheet of the bowler at play and folds the others. `set` counts from 1.
  void ActiveSet(BowlerType bowlerType, int set);
  void ResetTable(const Bowling::Bowler& bowler);
  void WriteToTable(int set, bool firstThrow, std::string score, int totalInSet, int total);

  void OnClick(const FingerEvent&) override;

  Event<bool> InShow;

 private:
  BowlerType _bowler = BowlerType::Player;
  Ref<ClipPlayer> _animator;
  Ref<Node> _score, _table;  // shown while it is folded; the sheet itself
  Ref<Label> _allScore;
  Asset<Picture> _activeSetSprite, _inactiveSetSprite;
  Ref<BowlingAudioController> _audioController;
  std::vector<SetSettings> _setsText;
  bool _inShowSate = false;
};

}  // namespace Bowling
