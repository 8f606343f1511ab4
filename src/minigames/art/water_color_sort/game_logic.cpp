/*
 * Runs the puzzle from the first frame to the reward. The scene initializer picks a level source
 * and starts the first level; each tap then goes through selection, a check that the pour is
 * allowed, the change to the models, and an animation whose callback tests the board. A solved
 * board counts a round and, after a pause, leads to the next level or to the reward. The models
 * change before the animation starts, so one busy flag turns taps away until the callback clears
 * it.
 */
#include "minigames/art/water_color_sort/game_logic.h"

#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/finger/finger.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"

namespace Game::DrawClub::WaterColorSort::Scripts {
namespace {

constexpr float kFingerScale = 0.7f;
constexpr int kFingerOrder = 100;
constexpr float kMoveToPourSeconds = 0.3f;
constexpr float kSecondsAfterLevel = 2;
constexpr int kReward = 30;

}  // namespace

REGISTER(GameFactory);
REGISTER(Tutorial);
REGISTER(GameLogic);
REGISTER(SceneInitializer);

Ref<Flask> GameFactory::CreateFlask() const { return MakeCopy(_flask, _parent); }

bool Tutorial::IsTutorialCompleted() { return Settings::Has(KEY); }

void Tutorial::Initialize(const std::vector<Ref<Flask>>& flasks) {
  // The exchange lets this take effect once only, even when the list was empty the first time.
  if (std::exchange(_isInitialized, true) || flasks.empty()) return;
  // With two flasks this leaves only the first one to tap, which is where the finger points.
  flasks.back()->SetInteractable(false);
  ShowFinger(flasks.front());
}

void Tutorial::HandleFlaskClick(const std::vector<Ref<Flask>>& flasks) {
  if (_fingerTutorial) _fingerTutorial->Stop();
  // The first tap lifts the first flask, so it is locked here: a second tap on it would lower it
  // again and spend the second step.
  if (_clickCounter == 0 && !flasks.empty()) {
    flasks.front()->SetInteractable(false);
    flasks.back()->SetInteractable(true);
    ShowFinger(flasks.back());
  } else if (_clickCounter == 1) {
    _fingerTutorial.reset();
    // Saved on the second tap, before the pour has run, so the next CreateLevel already finds the
    // tutorial completed and shows the rounds.
    Settings::SetInt(KEY, 1);
    Settings::Flush();
  }
  ++_clickCounter;
}

void Tutorial::ShowFinger(const Ref<Flask>& flask) {
  _fingerTutorial = MakeOwned<QEL_Tutorials::FingerTutorial>(
      QEL_Tutorials::Tap(flask->GetNode()->Position()).SetLoops(kForever, Loop::Restart));
  _fingerTutorial->Play();
  const Ref<QEL_Tutorials::Finger> finger = _fingerTutorial->GetFinger();
  finger->SetScale(Vec3(kFingerScale, kFingerScale, 1));
  finger->SetSortingOrder(kFingerOrder);
}

void SceneInitializer::OnFirstFrame() {
  // The source has to be set before Begin, which asks it for a level at once.
  _gameLogic->LevelGenerator = Tutorial::IsTutorialCompleted() ? Ref<LevelGeneratorBase>(_defaultLevelGenerator)
                                                               : Ref<LevelGeneratorBase>(_tutorialLevelGenerator);
  _gameLogic->Begin();
}

void GameLogic::OnFirstFrame() { AudioController::PlayVoice("zumclub_68"); }

void GameLogic::CreateLevel() {
  const Holders level = LevelGenerator->GenerateLevel();
  const int count = static_cast<int>(level.size());
  // Three flasks placed 3 apart make a row of 6, and stand at x = -3, 0 and 3.
  const float row = _distanceBetweenFlasks * static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) {
    // Flasks are kept from level to level and made only when a level needs more of them, so each
    // gets its click handler once.
    if (i == std::ssize(_flasks)) {
      const Ref<Flask> flask = _gameFactory->CreateFlask();
      flask->GetNode()->SetName(fmt::format("Flask{}", i));
      flask->SetColorsData(_colorsData);
      flask->OnClick.Add(this, &GameLogic::Flask_OnClick);
      _flasks.push_back(flask);
    }
    const Ref<Flask>& flask = _flasks[i];
    // A row of one stands in the middle.
    const float x = count == 1 ? 0 : -row / 2 + row * static_cast<float>(i) / static_cast<float>(count - 1);
    flask->GetNode()->SetPosition(Vec3(x, 0, 0));
    flask->SavePositions();
    flask->Initialize(level[i]);
    flask->View->UpdateView();
    flask->FlaskAnimator->UpdateState();
    // Lifts the locks the tutorial left on its flasks. The tutorial's Initialize has to come after
    // this loop, or its own lock on the last flask would be undone.
    flask->SetInteractable(true);
  }
  if (!Tutorial::IsTutorialCompleted()) return _tutorial->Initialize(_flasks);
  if (!_roundsPanel->IsSelfActive()) ShowRounds();
}

void GameLogic::ShowRounds() {
  _roundsPanel->Activate();
  _roundsText->text = fmt::format("{0}/{1}", _roundsCounter, _maxRounds);
}

bool GameLogic::IsSelectable(const Ref<Flask>& flask) { return !flask->Model->IsCompleted(); }

void GameLogic::Flask_OnClick(Ref<Flask> flask) {
  // Taps during a pour are dropped before the tutorial sees them, so they do not advance its click
  // counter.
  if (_inProcess) return;
  if (!Tutorial::IsTutorialCompleted()) _tutorial->HandleFlaskClick(_flasks);
  HandleSelection(flask);
  // A flask just lifted is the selected one, and one just lowered leaves none selected, so only a
  // tap on a second flask gets past here.
  if (!_selected || _selected == flask) return;

  FlaskModel& target = *flask->Model;
  FlaskModel& source = *_selected->Model;
  // An empty target takes any colour; otherwise it needs room and the same colour on top. A
  // refused pour leaves the first flask lifted. The source has a top colour to read because
  // HandleSelection lifts only flasks that hold something.
  if (target.Count() > 0 && (target.Count() >= MAX_LIQUIDS_COUNT || target.Liquids.back() != source.Liquids.back()))
    return;

  _inProcess = true;
  const int poured = HandleLiquids(source, target);
  // The target's view is refreshed now but the pourer's only when the animation ends, although
  // both models have already changed.
  flask->View->UpdateView();
  const Vec3 over = flask->GetNode()->Position();
  const bool fromRight = _selected->GetNode()->Position().x > over.x;
  // The pourer stays on the side it came from: an offset of (3, 2.5, 0) puts it 3 to the right if
  // it stands further right, else 3 to the left, and 2.5 above in both cases.
  const Vec3 offset = _flaskPlacementDifference * Vec3(fromRight ? 1 : -1, 1, 1);
  Tween::Move(_selected->GetNode(), over + offset, kMoveToPourSeconds).DiesWith(_selected);
  const Ref<Flask> pouring = _selected;
  pouring->FlaskAnimator->PourOut(fromRight, poured, flask, Callback<>(this, [this, pouring] {
                                    _inProcess = false;
                                    pouring->View->UpdateView();
                                    pouring->MarkAsNotSelected();
                                    _selected = nullptr;
                                    CheckGame();
                                  }));
}

void GameLogic::HandleSelection(const Ref<Flask>& flask) {
  if (IsSelectable(flask) && !_selected && flask->Model->Count() > 0) {
    _selected = flask;
    flask->MarkAsSelected();
  } else if (flask == _selected) {
    flask->MarkAsNotSelected();
    _selected = nullptr;
  }
}

// Moves the run of equal colour on top of the source, as far as the target has room. Pouring {1,
// 2, 2, 2} into {3, 2} finds a run of 3 and room for 2, which leaves {1, 2} and {3, 2, 2, 2}. The
// source must not be empty, and the caller has already matched the colours.
int GameLogic::HandleLiquids(FlaskModel& source, FlaskModel& target) {
  const int colour = source.Liquids.back();
  int run = 0;
  while (run < source.Count() && source.Liquids[source.Count() - 1 - run] == colour) ++run;
  const int poured = std::min(MAX_LIQUIDS_COUNT - target.Count(), run);
  target.Liquids.insert(target.Liquids.end(), poured, colour);
  source.Liquids.resize(source.Count() - poured);
  return poured;
}

void GameLogic::CheckGame() {
  const bool solved = std::ranges::all_of(
      _flasks, [](const Ref<Flask>& flask) { return flask->Model->Count() == 0 || flask->Model->IsCompleted(); });
  if (!solved) return;
  ++_roundsCounter;
  _roundsText->text = fmt::format("{0}/{1}", _roundsCounter, _maxRounds);
  // The round is counted before this test, so with a maximum of 5 the fifth solved level finishes
  // the game. No flask can be lifted during the pause, as completed and empty ones are both
  // refused by HandleSelection.
  Tween::After(this, kSecondsAfterLevel, [this] { _roundsCounter != _maxRounds ? CreateLevel() : Finish(); });
}

void GameLogic::Finish() {
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
  WinPanelFactory::CreateWinPanel<ColorMixWinPanel>(Scenes::DrawClubLocation, kReward);
}

}  // namespace Game::DrawClub::WaterColorSort::Scripts
