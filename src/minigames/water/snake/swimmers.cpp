/*
 * Brings swimmers into the pool, handles what their heads touch and takes the losers out. A bot is
 * set up at once in Initialize, while the player goes through the Jump routine and gets her tail
 * and steering only at its end. A fatal touch leads to Hide, which scatters the tail before
 * GameOver raises Finish; the spawner hears that, drops the swimmer from its list and passes the
 * news on through Loose. That list also decides which dolls are free, so it must hold just those
 * still in.
 */
#include "minigames/water/snake/swimmers.h"

#include "characters/character_config.h"
#include "engine/scene/templates.h"
#include "framework/scenes/character_transfer_info.h"
#include "media/audio/audio_controller.h"

namespace VuvuZedu::Snake {
namespace {

constexpr Color kPlayerColor{0, 1, 0, 1}, kRivalColor{1, 0, 0, 1}, kCrowdColor{0, 0, 1, 1};
constexpr auto kSpareDoll = Character(14);
constexpr float kSecondsOnTheEdge = 0.5f, kJumpPace = 0.8f;
constexpr Vec2 kLeap{1.2f, -2.5f};
constexpr float kSplashVolume = 0.3f, kSwimVolume = 0.2f;
constexpr char kSwimSound[] = "WaterSwim";

}  // namespace

REGISTER(BasePlayer);
REGISTER(Player);
REGISTER(Opponent);
REGISTER(PlayerCollisions);
REGISTER(PlayersSpawnerHandler);

void BasePlayer::Initialize(::Character character) {
  // Must be set first, since the tail and the skin are both set up from it.
  Character = character;
  ActivateTail();
  ActivateSkin();
  ActivateMoving();
}

void BasePlayer::ActivateSkin() {
  const bool is_avatar = Character == ::Character::Avatar;
  const CharacterSkin outfit =
      is_avatar ? *CharacterTransferInfo::SkinVariant : CharactersSkeletonDataAssetLoader::GetInitialSkin(Character);
  Name = is_avatar ? outfit.Name() : NameOf(Character);
  _skeletonInitializer->Initialize(Character);
  _variantSetter->SetSkinVariant(Character, outfit);
}

void BasePlayer::ActivateMoving() {
  _movable = Get<IMoveble>();
  _movable->Init();
}

void BasePlayer::Stop() {
  // There is nothing to stop until ActivateMoving has run, as during the jump or a tutorial's
  // wait.
  if (_movable) _movable->Stop();
}

void BasePlayer::SetColor(::Color color) {
  _tail->SetColor(color);
  for (const Ref<Sprite>& sign : _colored) sign->color = color;
}

void BasePlayer::AddObjectToTail(Ref<Lifebuoy> lifebuoy) {
  _tail->AddToTail(lifebuoy);
  AddtoTail();
}

void BasePlayer::Hide() {
  // A head may touch a border and a tail in the same step; only the first touch counts, so Finish
  // is raised once.
  if (std::exchange(_isLoose, true)) return;
  Stop();
  ActivateCollider(false);
  StartRoutine(Disperse());
}

Routine BasePlayer::Disperse() {
  // The tail lets go link by link, so Finish comes later the longer it is: 20 links at 0.02 s each
  // hold it back by about 0.4 s.
  co_await _tail->HideTail();
  GameOver();
}

void Player::InitCutScene(::Character character, Vec2 edge, bool inTutorial) {
  // Keeps her from touching anything on the way in. Jump does not switch the collider back on.
  ActivateCollider(false);
  Character = character;
  _inTutorial = inTutorial;
  ActivateSkin();
  GetNode()->SetPosition(edge);
  _playerAnimation->SetLifebuoyProps();
  _playerAnimation->Walk();
  StartRoutine(Jump());
}

Routine Player::Jump() {
  co_await Seconds(kSecondsOnTheEdge);
  _playerAnimation->SetAnimateTime(kJumpPace);
  _playerAnimation->StartJumpAnimation();
  co_await NextFrame();

  const float flight = _playerAnimation->JumpAnimation();
  // The move lasts twice as long as the wait below, so it is still under way at the splash: a
  // flight of 0.6 s gives a move of 1.2 s.
  Tween::Move(GetNode(), Vec2(GetNode()->Position()) + kLeap, 2 * flight);
  co_await Seconds(flight);

  _legOpacity->Init();
  _splash->Play();
  AudioController::PlaySound("Splash", StreamGroup::FX, kSplashVolume);
  _playerAnimation->EndJumpAnimation();
  co_await NextFrame();
  _playerAnimation->SetAnimateTime(1);
  _playerAnimation->SwimIdle();
  co_await NextFrame();
  PlayerInPool();
  co_await NextFrame();
  // Raised after PlayerInPool, so listeners find her with a tail and, outside the tutorial,
  // already steering.
  InPool();
  AudioController::PlaySound(kSwimSound, StreamGroup::FX, kSwimVolume, true);
}

void Player::PlayerInPool() {
  ActivateTail();
  if (!_inTutorial) ActivateMoving();
  _waterCircles->Play();
  _playerAnimation->Swim();
}

void Player::AddObjectToTail(Ref<Lifebuoy> lifebuoy) {
  AudioController::PlaySound("Splash_1", StreamGroup::FX, kSplashVolume);
  _splash->Play();
  BasePlayer::AddObjectToTail(lifebuoy);
}

void Player::GameOver() {
  // Comes before the base call, which raises Finish and so leads to her node being deactivated.
  AudioController::StopSound(kSwimSound);
  BasePlayer::GameOver();
}

void Opponent::Initialize(::Character character) {
  BasePlayer::Initialize(character);
  _playerAnimation->SetLifebuoyProps();
  _playerAnimation->Swim();
  _legOpacity->Init();
}

void PlayerCollisions::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Node> thing = other->GetNode();
  if (thing->HasTag(_objects)) {
    const Ref<Lifebuoy> lifebuoy = thing->Get<Lifebuoy>();
    if (!lifebuoy->IsActive) return;  // another head reached it in the same step
    lifebuoy->Selected(_player->Character);
    _player->AddObjectToTail(lifebuoy);
  } else if (thing->HasTag(_borders)) {
    _player->Hide();
  } else if (thing->HasTag(_playersTag)) {
    // Owners are compared by doll, so two swimmers with the same doll would pass through each
    // other's tails. Whatever bears this tag must have a SnakeTail.
    if (_player->IsFailByHitTail || !thing->Get<SnakeTail>()->HitYourTail(_player->Character)) _player->Hide();
  }
}

Ref<Player> PlayersSpawnerHandler::CreatePlayer(Character character, bool inTutorial) {
  const Ref<Player> player = MakeCopy(_player);
  player->PlayerMoving->SetJoystick(_fixedJoystick);
  player->InitCutScene(character, _playerEndPosition->Position(), inTutorial);
  // Not too late, although the cutscene has begun: Jump waits half a second before anything else.
  player->InPool.Add(this, [this] { InPool(); });
  Enlist(player, kPlayerColor);
  return player;
}

Ref<Opponent> PlayersSpawnerHandler::CreateBot(Character character) {
  const Ref<Opponent> bot = MakeCopyAt(_opponent, _borders->GetRandomPosition());
  // Must precede Initialize, which starts the steering and at once asks the spawner for a
  // lifebuoy.
  bot->OpponentMoving->SetLinkForObjectSpawn(_objectSpawner);
  bot->Initialize(character);
  Enlist(bot, kRivalColor);
  return bot;
}

void PlayersSpawnerHandler::CreateBots(int count) {
  // Each bot is enlisted before the next doll is chosen, so the choice already sees her doll as
  // taken. The crowd's colour replaces the rival's that CreateBot gave.
  for (int made = 0; made < count; ++made) CreateBot(GetFreeCharacter())->SetColor(kCrowdColor);
}

Character PlayersSpawnerHandler::GetFreeCharacter() const {
  for (const Character doll : _aquaMasters) {
    // The first free doll in the authored order wins, and the doll of a swimmer who is out becomes
    // free again.
    if (std::ranges::none_of(_players, [&](const auto& swimmer) { return swimmer->Character == doll; })) return doll;
  }
  return kSpareDoll;
}

void PlayersSpawnerHandler::StopSnakes() {
  for (const Ref<BasePlayer>& swimmer : _players) swimmer->Stop();
}

void PlayersSpawnerHandler::Enlist(Ref<BasePlayer> swimmer, Color color) {
  swimmer->Finish.Add(this, &PlayersSpawnerHandler::Hitted);
  swimmer->SetColor(color);
  _players.push_back(swimmer);
}

void PlayersSpawnerHandler::Hitted(Ref<BasePlayer> swimmer) {
  // Erased before Loose is raised, so listeners see only the survivors in Players. The node is
  // deactivated last, while its place and score are still of use to them.
  std::erase(_players, swimmer);
  Loose(swimmer);
  MakeCopyAt(_farewell, swimmer->GetNode()->Position())->Play();
  swimmer->GetNode()->Deactivate();
}

}  // namespace VuvuZedu::Snake
