#include "minigames/sport/soccer/ai_input_system.h"

#include "minigames/shared/probability_node.h"

namespace Game::SportClub::Soccer::Scripts {

using namespace AiModule;
using std::make_unique;
using Tree::All;
using Tree::Any;
using Tree::If;

struct AiInputSystem::Band {
  float up_to;  // difficulty
  KickBallNode::Kick territory_kick;
  KickBallNode::Kick attack_kick = nullptr;  // without one she never attacks
  float engage_distance = 0;
};

namespace {

constexpr auto kForward = &IInputSystemCaller::ForwardKick, kUp = &IInputSystemCaller::UpKick;
constexpr float kJumpChance = 0.01f;  // in each frame
constexpr float kKickOffSeconds = 1;  // for which the dropping ball is not taken for a lob
constexpr int kNever = -1;

}  // namespace

REGISTER(AiInputSystem);

void AiInputSystem::Initialize(AiTargets aiTargets, Ref<IGameStatusProvider> gameStatusProvider,
                               Ref<PlayerPositionReset> playerPositionReset) {
  _now = {aiTargets, GetNode(), this, _directionFlipper};
  _jump = All(make_unique<ProbabilityNode>(kJumpChance), make_unique<JumpNode>(_now));
  _rootBehaviourTree =
      All(make_unique<BackToInitialPositionNode>(playerPositionReset, gameStatusProvider),
          If([gameStatusProvider] { return gameStatusProvider->GameStatus() == GameStatus::Running; }), Play());
  gameStatusProvider->OnChanged.Add(this, &AiInputSystem::GameStatusProvider_OnChanged);
}

Tree::NodePtr AiInputSystem::Play() {
  constexpr Band kEasy{0.33f, kForward}, kNormal{0.66f, kUp, kForward, 1}, kHard{1.01f, kUp, kUp, 2};
  auto kicked_off = make_unique<TimerConditionNode>(kKickOffSeconds);
  _timerConditionNode = kicked_off.get();
  return Any(
      All(std::move(kicked_off), If([this] { return _now.IsLobComing(); }), make_unique<DefenceGateUpNode>(_now)),
      PlayIn(kEasy), PlayIn(kNormal), PlayIn(kHard));
}

Tree::NodePtr AiInputSystem::PlayIn(const Band& band) {
  NodePtr attack = All(If([this, band] { return band.attack_kick && _now.CanAttack(band.engage_distance); }),
                       WithJumps(make_unique<AttackNode>(_now), make_unique<KickBallNode>(_now, band.attack_kick)));
  NodePtr clear =
      All(If([this] { return _now.IsBallInFront(); }), make_unique<KickBallNode>(_now, band.territory_kick));
  NodePtr defend = All(If([this] { return _now.IsBallInHerTerritory(); }),
                       WithJumps(make_unique<DefenceTerritoryNode>(_now), std::move(clear)));
  NodePtr wander = All(If([this] { return _now.IsBallFarOff(); }), make_unique<DefenceNode>(_now));
  NodePtr stand = If([] { return true; });
  return All(If([band] { return GameDifficulty::Difficulty() <= band.up_to; }),
             Any(std::move(attack), std::move(defend), std::move(wander), std::move(stand)));
}

Tree::NodePtr AiInputSystem::WithJumps(NodePtr run, NodePtr kick) {
  auto jump = make_unique<Tree::FunctionalNode>([this] { return _jump->Evaluate(); });
  return make_unique<Tree::Parallel>(Tree::ListOf(std::move(run), std::move(kick), std::move(jump)), kNever, kNever);
}

void AiInputSystem::OnFrame() {
  _input = 0;
  if (_rootBehaviourTree) _rootBehaviourTree->Evaluate();
}

void AiInputSystem::GameStatusProvider_OnChanged(GameStatus status) {
  _input = 0;
  if (status == GameStatus::Running) _timerConditionNode->Reset();
}

}  // namespace Game::SportClub::Soccer::Scripts
