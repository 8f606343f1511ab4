/*
 * Builds the opponent's behaviour tree once in Initialize and evaluates it in every frame. The
 * tree first lets her return to her place, then stops unless the game is running, then clears her
 * steering and picks a way to play: guarding the goal against a lob, or else the branch for the
 * difficulty. Nodes act by calling back into this component, which stores the steering and raises
 * the jump and kick events.
 */
#include "minigames/sport/soccer/ai_input_system.h"

#include "minigames/shared/probability_node.h"

namespace Game::SportClub::Soccer::Scripts {

using namespace AiModule;
using std::make_unique;
using Tree::All;
using Tree::Any;

// What sets the three ways to play apart.
struct AiInputSystem::Band {
  float upTo;                           // difficulty
  std::optional<float> engageDistance;  // none: she never attacks
  // Each pair is two limits for the one draw in KickBallNode, forward tested first: 1 and 0 make
  // every kick go forward, 0 and 1 make it go up.
  float attackKickForward, attackKickUp;
  float territoryKickForward, territoryKickUp;
};

namespace {

constexpr float kGroundY = -1.068f;  // the pitch's ground line
constexpr float kJumpChance = 0.01f, kJumpCooldown = 3;
constexpr float kKickOffSeconds = 1;  // for which a dropping ball is not taken for a lob
constexpr float kKickCooldown = 2, kByTheBall = 0.5f, kFarOff = 3;
constexpr float kShortestStay = 2, kLongestStay = 5;
constexpr int kNever = -1;

constexpr float kForward = 1, kNotForward = 0, kUp = 1, kNotUp = 0;

}  // namespace

REGISTER(AiInputSystem);

void AiInputSystem::Initialize(AiTargets aiTargets, Ref<IGameStatusProvider> gameStatusProvider,
                               Ref<PlayerPositionReset> playerPositionReset,
                               std::shared_ptr<const IDifficultyProvider> difficultyProvider) {
  // The bands are tried in this order, so each needs just an upper limit: a difficulty of 0.5
  // fails at 0.33 and is taken at 0.66. The last limit lies above 1, so a full difficulty still
  // fits.
  constexpr Band kEasy{0.33f, std::nullopt, 0, 0, kForward, kUp};
  constexpr Band kNormal{0.66f, 1, kForward, kNotUp, kNotForward, kUp};
  constexpr Band kHard{1.01f, 2, kNotForward, kUp, kNotForward, kUp};

  _aiTargets = std::move(aiTargets);
  _difficultyProvider = std::move(difficultyProvider);
  // The chance comes first, so the cooldown is spent only when the draw succeeds.
  _jump = All(make_unique<ProbabilityNode>(kJumpChance), make_unique<JumpNode>(*this, *this, kJumpCooldown));
  auto alwaysSuccessNode = make_unique<Tree::FunctionalNode>([] { return TaskStatus::Success; });
  auto kickedOff = make_unique<TimerConditionNode>(kKickOffSeconds, this);
  // Taken before the node moves into the tree, so that its timer can be reset whenever play
  // starts.
  _timerConditionNode = kickedOff.get();
  NodePtr guardTheGoal =
      All(std::move(kickedOff), make_unique<DefenceGateUpConditionNode>(_aiTargets, kGroundY, GetNode()),
          make_unique<DefenceGateUpNode>(_aiTargets, GetNode(), *this, _directionFlipper));
  // Listed ahead of the choice of play, as DefenceTerritoryNode may return without steering and
  // would leave her running on the last input.
  auto standStill = make_unique<Tree::FunctionalNode>([this] {
    SetHorizontalInput(0);
    return TaskStatus::Success;
  });
  _rootBehaviourTree =
      All(make_unique<BackToInitialPositionNode>(playerPositionReset, gameStatusProvider),
          make_unique<RunningGamePredicate>(gameStatusProvider),
          make_unique<Tree::Parallel>(
              Tree::ListOf(std::move(standStill),
                           Any(std::move(guardTheGoal), Any(PlayIn(kEasy), PlayIn(kNormal), PlayIn(kHard)))),
              kNever, kNever));
  gameStatusProvider->OnChanged.Add(this, &AiInputSystem::GameStatusProvider_OnChanged);
}

AiInputSystem::NodePtr AiInputSystem::PlayIn(const Band& band) {
  Tree::Nodes ways;
  if (band.engageDistance) {
    ways.push_back(All(
        make_unique<AttackConditionNode>(_aiTargets, GetNode(), *band.engageDistance),
        WithJumps(make_unique<AttackNode>(_aiTargets, GetNode(), *this, kByTheBall),
                  make_unique<KickBallNode>(*this, kKickCooldown, *this, band.attackKickForward, band.attackKickUp))));
  }
  ways.push_back(DefendTerritory(band));
  ways.push_back(All(
      make_unique<DefenceConditionNode>(_aiTargets, GetNode(), kFarOff),
      make_unique<DefenceNode>(_aiTargets, GetNode(), *this, kShortestStay, kLongestStay, *this, _directionFlipper)));
  // Keeps the selector from failing. If it did, an easy opponent at 0.2 would fall through to the
  // normal band, whose limit of 0.66 she also meets, and could attack.
  ways.push_back(make_unique<Tree::FunctionalNode>([] { return TaskStatus::Success; }));  // she stands
  return All(make_unique<DifficultyNode>(_difficultyProvider, band.upTo), make_unique<Tree::Selector>(std::move(ways)));
}

AiInputSystem::NodePtr AiInputSystem::DefendTerritory(const Band& band) {
  NodePtr clear =
      All(make_unique<KickBallConditionNode>(GetNode(), _aiTargets),
          make_unique<KickBallNode>(*this, kKickCooldown, *this, band.territoryKickForward, band.territoryKickUp));
  return All(
      make_unique<DefenceTerritoryConditionNode>(_aiTargets, GetNode()),
      WithJumps(make_unique<DefenceTerritoryNode>(_aiTargets, GetNode(), kGroundY, *this, kByTheBall, kByTheBall),
                std::move(clear)));
}

AiInputSystem::NodePtr AiInputSystem::WithJumps(NodePtr run, NodePtr kick) {
  // The branches cannot each own the jump node, so each gets a small node that passes the call on
  // to the shared one.
  auto jump = make_unique<Tree::FunctionalNode>([this] { return _jump->Evaluate(); });
  return make_unique<Tree::Parallel>(Tree::ListOf(std::move(run), std::move(kick), std::move(jump)), kNever, kNever);
}

void AiInputSystem::OnFrame() {
  if (_rootBehaviourTree) _rootBehaviourTree->Evaluate();
}

void AiInputSystem::GameStatusProvider_OnChanged(GameStatus status) {
  // Outside a running game the tree does not reach the node that stops her, so the last input is
  // cleared here.
  _horizontalInput = 0;
  if (status == GameStatus::Running) _timerConditionNode->Reset();
}

}  // namespace Game::SportClub::Soccer::Scripts
