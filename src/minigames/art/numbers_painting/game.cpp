/*
 * Builds the paint scene on its first frame and carries a picture from loading to its end.
 * SceneInitializer creates the puzzle and the interface, wires them to the one Game object and
 * then restores the stored progress. The puzzle's and the writer's events reach Game, which plays
 * sounds, keeps the completed flag, saves, and passes the news on through its own events.
 * CompleteGameState listens for the last of these and chooses between the reward and the scene's
 * own panel. The order of the wiring matters: listeners have to be in place before progress is
 * loaded, and the palette is built from the loaded counts.
 */
#include "minigames/art/numbers_painting/game.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "framework/agents/key_listener.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/assets/asset_provider.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "minigames/art/numbers_painting/camera_touch_zoom.h"
#include "minigames/art/numbers_painting/color_buttons.h"
#include "minigames/art/numbers_painting/painting_writer.h"
#include "minigames/art/numbers_painting/puzzle.h"
#include "minigames/art/numbers_painting/rewarded_booster.h"
#include "minigames/art/numbers_painting/tutorial.h"

namespace Game::DrawClub::NumbersPainting::Scripts {

REGISTER(Game);
REGISTER(GameFactory);
REGISTER(WinPanel);
REGISTER(UI);
REGISTER(SceneInitializer);

// The game's state

void Game::Initialize(Ref<Puzzle> puzzle, int puzzleID) {
  _puzzle = puzzle;
  _puzzleID = puzzleID;
  // These subscriptions have to exist before LoadProgress, since a picture that is complete
  // already is reported through the writer's event.
  _puzzle->OnPuzzlePartColored.Add(this, &Game::Puzzle_OnPartColored);
  _puzzle->OnNumberColored.Add(this, &Game::Puzzle_OnNumberColored);
  _puzzle->OnCompleted.Add(this, &Game::Puzzle_OnCompleted);
  _puzzle->PaintingWriter->OnCompletedPictureLoaded.Add(this, &Game::Writer_OnCompletedPictureLoaded);
}

void Game::LoadProgress() { _puzzle->PaintingWriter->LoadProgress(); }

void Game::ChangeNumber(int number) {
  // The number is stored and the puzzle told before the event goes out, so a listener that asks
  // ID() gets the new number.
  _colorID = number;
  _puzzle->ChangeColouringPart(number);
  OnNumberChanged(number);
}

void Game::Puzzle_OnPartColored(int number) {
  // Several parts can be painted at nearly the same time, by the bomb for instance. The sound is
  // not started over itself, but the event still goes out for every part.
  if (!AudioController::IsSoundPlaying(AudioMaterials::COMPLETE_COLOR_PART, StreamGroup::FX)) {
    AudioController::PlaySound(AudioMaterials::COMPLETE_COLOR_PART);
  }
  OnPartColored(number);
}

void Game::Puzzle_OnNumberColored(int number) {
  if (!AudioController::IsSoundPlaying(AudioMaterials::COMPLETE_COLOR_NUMBER, StreamGroup::FX)) {
    AudioController::PlaySound(AudioMaterials::COMPLETE_COLOR_NUMBER);
  }
  OnNumberColored(number);
}

void Game::Puzzle_OnCompleted() {
  // Runs before the event, so IsCompleted() is already true for the listeners.
  HandleComplete();
  OnCompleted(GameCompletionType::FromGameProcess);
}

void Game::Writer_OnCompletedPictureLoaded() {
  HandleComplete();
  OnCompleted(GameCompletionType::FromInitialization);
}

// Both ends come through here, the one just painted and the one found on loading; they differ only
// in the completion type sent afterwards.
void Game::HandleComplete() {
  AudioController::PlaySound(AudioMaterials::COMPLETE_PAINTING);
  VoicePlayer::PlayVoiceAsSolo("zumclub_21");
  _isCompleted = true;
  // The tutorial picture, -1, is never written to storage, here or in Handle.
  if (_puzzleID != TUTORIAL_PICTURE) _puzzle->PaintingWriter->SaveProgress(true);
  _puzzle->PaintingWriter->PlayVideo(SceneInitializer::REPLAY_SECONDS);
}

void Game::Handle() {
  // A completed picture was saved with true in HandleComplete, and this test keeps a later false
  // from following it. The scene changes whether or not anything was saved.
  if (_puzzleID != TUTORIAL_PICTURE && !_isCompleted && _puzzle) _puzzle->PaintingWriter->SaveProgress(false);
  SceneLoader::SwitchToScene(Scenes::NumbersPainting_SelectPicture);
}

// What the scene is made of

Ref<Puzzle> GameFactory::CreatePuzzle(int id) const {
  const Ref<Puzzle> original = GeneralAssetProvider::Load<Puzzle>(fmt::format("{}{}", AssetsKeys::PUZZLE_PREFIX, id));
  // Throws instead of handing back an empty Ref, so OnFirstFrame goes no further for an unknown
  // id.
  if (!original) throw std::runtime_error(fmt::format("there is no picture {}{}", AssetsKeys::PUZZLE_PREFIX, id));
  return MakeCopyAt(original, Vec3(0, 1, 0));
}

Ref<UI> GameFactory::CreateUI() const { return MakeCopy(_uiPrefab)->Get<UI>(); }

Ref<ColorButton> GameFactory::CreateColorButton(Ref<Node> parent) const { return MakeCopy(_colorButtonPrefab, parent); }

void WinPanel::OnCreated() {
  if (_resetButton) _resetButton->clicked.Add(this, &WinPanel::OnReloadPress);
}

void WinPanel::OnReloadPress() {
  // The data goes first, because the scene loads progress as it opens. StaticData::PuzzleID is
  // left alone here, so the scene has the same id to start from.
  PictureDataService::DeleteData(_puzzleID);
  SceneLoader::SwitchToScene(Scenes::NumbersPainting);
}

void UI::Initialize(const IUICameraProvider& cameraProvider, IColorNumberChanger& colorNumberChanger,
                    IColorizeNotifier& colorizeNotifier, ICameraScaler& cameraScaler,
                    IBackButtonClickHandler& backButtonClickHandler) {
  for (const Ref<Canvas>& canvas : _canvases) canvas->camera = cameraProvider.GetCamera();
  _colorButtonsHandler->SetColorNumberChanger(&colorNumberChanger);
  _colorButtonsHandler->SetColorizeNotifier(&colorizeNotifier);
  if (_scaleButton) _scaleButton->Construct(&cameraScaler);
  // One callback serves both the button on screen and the device's back key. It holds the handler
  // by reference, so the handler has to live as long as the callback can be called.
  const Callback<> back{this, [&backButtonClickHandler] { backButtonClickHandler.Handle(); }};
  if (_backButton) _backButton->clicked.Add(back);
  KeyListener::TakeBackKey(back);
}

void UI::OnComplete() {
  for (const Ref<Node>& node : _disableablesGO) node->Deactivate();
}

Ref<BoosterButton> UI::LampBoosterButton() const { return _boosterButtonsHolder->GetButton(Booster::Lamp); }

// The end

CompleteGameState::CompleteGameState(IGameCompletionNotifier& gameCompletionNotifier, ICameraHandler& cameraHandler,
                                     Ref<Scripts::WinPanel> winPanel, Ref<Component> runner,
                                     std::vector<IGameCompletion*> completions)
    : _completions(std::move(completions)), _cameraHandler(cameraHandler), _winPanel(winPanel), _runner(runner) {
  // The subscription is tied to the runner, but the lambda uses this object. SceneInitializer is
  // the runner and also owns this object, which keeps the two lifetimes together.
  gameCompletionNotifier.OnCompleted.Add(_runner, [this](GameCompletionType type) { OnCompleted(type); });
}

void CompleteGameState::OnCompleted(GameCompletionType type) {
  _cameraHandler.ReScale();
  _cameraHandler.SetInputsEnabled(false);
  for (IGameCompletion* completion : _completions) completion->OnComplete();
  // Leaves before the reward: opening a finished picture again adds no diamonds.
  if (type == GameCompletionType::FromInitialization) return _winPanel->Activate();
  // The 30 diamonds are added at once and do not wait for the panel, which comes 3 seconds later,
  // after the 2 seconds given to PlayVideo.
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(REWARD);
  Tween::After(_runner, SECONDS_BEFORE_PANEL, [] {
    WinPanelFactory::CreateWinPanel<NumberPaintingWinPanel>(Scenes::NumbersPainting_SelectPicture, REWARD);
  });
}

// The start

void SceneInitializer::OnFirstFrame() {
  // Comes first because the current ortho is read from this camera a few lines below.
  _cameraTouchZoom->Initialize();
  _puzzleID = StaticData::PuzzleID;
  const Ref<Puzzle> puzzle = _gameFactory->CreatePuzzle(_puzzleID);
  puzzle->PaintingWriter->Construct(_puzzleID, _snapshotCreator);
  // Sets the labels for the starting zoom; the subscription after it covers later changes.
  puzzle->KeepLabelsReadable(_cameraTouchZoom->CurrentOrtho());
  _cameraTouchZoom->OnOrthoChanged.Add(puzzle, &Puzzle::KeepLabelsReadable);
  const Ref<UI> ui = _gameFactory->CreateUI();
  ui->WinPanel()->Initialize(_puzzleID);
  RegisterBoosters(ui->BoosterButtonsHolder(), puzzle);
  ui->RewardedBooster()->Initialize(*_game, *_game);
  _game->Initialize(puzzle, _puzzleID);
  // Has to exist before LoadProgress, or the completion of an already finished picture would find
  // nobody to show the panel.
  _completeGameState = std::make_unique<CompleteGameState>(*_game, *_cameraTouchZoom, ui->WinPanel(), Ref(this),
                                                           std::vector<IGameCompletion*>{&*ui});
  // Stands before the palette, which compares the painted count of each number with its total.
  _game->LoadProgress();
  InitializeColorButtons(puzzle, ui->ColorButtonsHandler());
  ui->Initialize(::Game::Scripts::Common::WrappedCamera(_camera), *_game, *_game, *_cameraTouchZoom, *_game);
  _tapPainter->Initialize(&*_game);
  TryToInitializeTutorial(*ui, puzzle);
  ui->RewardedBooster()->TryToBegin();
}

void SceneInitializer::RegisterBoosters(const Ref<BoosterButtonsHolder>& holder, const Ref<Puzzle>& puzzle) {
  // The holder is given bare pointers to the conditions, so this vector has to keep them alive.
  // They sit behind unique_ptr, so growth of the vector does not move them.
  _conditions.clear();
  _conditions.push_back(std::make_unique<LampUsageCondition>(_flag, *_game, puzzle));
  _conditions.push_back(std::make_unique<BucketUsageCondition>(_flag, *_game, puzzle));
  _conditions.push_back(std::make_unique<BombUsageCondition>(_flag));
  _conditions.push_back(std::make_unique<BrushUsageCondition>(_flag));
  std::vector<std::unique_ptr<IBoosterHandler>> handlers;
  handlers.push_back(std::make_unique<LampHandler>(*_cameraTouchZoom, puzzle));
  handlers.push_back(std::make_unique<BrushHandler>(_flag, _brushPainter, *_cameraTouchZoom, *_game));
  handlers.push_back(std::make_unique<BucketHandler>(puzzle));
  handlers.push_back(std::make_unique<BombHandler>(_flag, _bombPainter, *_cameraTouchZoom, *_game));
  _redirect = std::make_unique<BoostersHandlerRedirect>(holder, Owner(this));
  // Ownership of the handlers passes to the redirect. The one _flag is shared by all the
  // conditions and by the brush and bomb handlers.
  _redirect->SetBoosterHandlers(std::move(handlers));
  for (const std::unique_ptr<IBoosterUsageCondition>& condition : _conditions) {
    holder->SetBoosterUsageCondition(condition.get());
  }
}

void SceneInitializer::InitializeColorButtons(const Ref<Puzzle>& puzzle, const Ref<ColorButtonsHandler>& handler) {
  for (int number = 0; number < puzzle->GetNumbersCount(); ++number) {
    const int parts = puzzle->GetPuzzlePartsNumber(number), painted = puzzle->GetColoredPartsNumber(number);
    // With 12 parts and 12 painted there is no button; with 12 and 5 the button starts at 5 of 12.
    // A number without parts, 0 and 0, is skipped as well.
    if (parts == painted) continue;
    const Ref<ColorButton> button = _gameFactory->CreateColorButton(handler->Parent());
    // Node names count from one: number 0 becomes "Color1". The ID given to the button stays
    // zero-based.
    button->GetNode()->SetName(fmt::format("Color{}", number + 1));
    button->Initialize({number, puzzle->GetColors(number), parts, painted});
    handler->RegisterColorButton(button);
  }
}

void SceneInitializer::TryToInitializeTutorial(UI& ui, const Ref<Puzzle>& puzzle) {
  // The steps are prepared only for the tutorial picture, while the tutorial is not completed, and
  // if the scene has one. All of them get their references before Begin.
  if (TutorialInfo::IsCompleted() || _puzzleID != Game::TUTORIAL_PICTURE || !_numbersPaintingTutorial) return;
  _initializeSettings->Construct(_cameraTouchZoom, ui.BoosterButtonsHolder(), ui.ColorButtonsScrollRect(),
                                 ui.ColorButtonsHandler(), ui.ScaleButton());
  _waitForSelectColor->Construct(&*_game, ui.ColorButtonsHandler());
  for (const Ref<ColorCurrentNumber>& step : _colorCurrentNumbers) step->Construct(puzzle, &*_game);
  _tapOnBooster->Construct(ui.BoosterButtonsHolder());
  _numbersPaintingTutorial->Begin();
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
