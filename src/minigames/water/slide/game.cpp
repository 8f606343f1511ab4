/*
 * Leads the race from one event to the next: the end of the versus screen starts the countdown,
 * the end of the countdown calls Start, and each racer's arrival calls Finish. The first arrival
 * fixes the winner, but the race goes on until the player arrives too. Then the reward is paid
 * after a short delay and the matching panel opens.
 */
#include "minigames/water/slide/game.h"

#include "gameflow/currencies/resource.h"
#include "gameflow/rounds/characters_preview.h"
#include "gameflow/rounds/countdown.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "services/ads/ads_manager.h"

namespace Game::WaterClub::WaterSlide::Scripts {
namespace {

constexpr std::array _winnerSounds{"zumclub_21", "zumclub_23", "zumclub_24"};
constexpr std::array _looserSounds{"zumclub_12", "zumclub_13", "zumclub_14", "zumclub_15"};
constexpr float kRewardDelay = 2;

}  // namespace

REGISTER(Game);

void Game::OnCreated() {
  // Subscribed before Initialize activates the preview. _countdown is read only when the event
  // fires, by which time Initialize has set it.
  _charactersPreview->Complete.Add(this, [this](::Character) {
    _countdown->Activate();
    _countdown->OnComplete.Add(this, &Game::Start);
  });
}

void Game::Initialize(Ref<Character> player, Ref<Character> enemy, Ref<Countdown> countdown,
                      Ref<FinishChecker> finishChecker, ::Character enemyType) {
  _player = player;
  _enemy = enemy;
  _countdown = countdown;
  _finishChecker = finishChecker;
  _finishChecker->OnFinished.Add(this, &Game::Finish);
  // Comes last, since everything that follows the preview relies on the fields set above.
  _charactersPreview->Activate(enemyType);
}

void Game::Start() {
  AdsManager::ShowSmallBanner(BannerPosition::BottomCenter);
  _state = GameState::InProcess;
  _player->BeginMovement();
  _enemy->BeginMovement();
  AudioControllerBase::PlayVoice("zumclub_79");
}

void Game::Finish(Entity entity) {
  // Later arrivals leave it alone: if the enemy came first, the player's own finish finds Enemy
  // here and counts as lost.
  if (!_winner) _winner = entity;
  // Nothing is erased when this racer has finished before, so crossing the line again has no
  // effect.
  if (std::erase(_gameEntities, entity) == 0) return;
  // Set at the first arrival, even when that is the enemy's and the player is still on the way.
  _state = GameState::Completed;
  const bool won = _winner == entity;
  const Ref<Character> racer = entity == Entity::Player ? _player : _enemy;
  racer->Animations()->EnterState(won ? TypeOf<WinState>() : TypeOf<LoseState>());
  // The enemy's arrival ends with its animation; the subscription must stay for the player's.
  if (entity != Entity::Player) return;

  _finishChecker->OnFinished.Remove(this, &Game::Finish);
  VoicePlayer::PlayVoiceAsSolo(won ? Random::Pick(_winnerSounds) : Random::Pick(_looserSounds));
  StartRoutine(Reward(won));
}

Routine Game::Reward(bool won) {
  co_await Seconds(kRewardDelay);
  // Read after the delay, so diamonds that still come in during those two seconds are paid as
  // well.
  const int reward = _player->Collector->TotalCount();
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  if (won) {
    WinPanelFactory::CreateWinPanel<WaterSlideWinPanel>(Scenes::WaterClubLocation, reward);
  } else {
    WinPanelFactory::CreateWinPanel<WaterSlideLosePanel>(Scenes::WaterClubLocation, reward);
  }
}

}  // namespace Game::WaterClub::WaterSlide::Scripts
