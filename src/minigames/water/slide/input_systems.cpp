/*
 * Turns keys, an on-screen stick and a behaviour tree into the same two outputs: a direction that
 * is polled and a jump event that is raised. The combined source adds up the directions of its
 * sources and passes on their jumps, so a racer needs to know only one object. The opponent's tree
 * is built in Initialize and evaluated once a frame.
 */
#include "minigames/water/slide/input_systems.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "minigames/shared/probability_node.h"
#include "minigames/water/slide/enemy_nodes.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline InputSystem {
namespace {

// Rolled per frame, so the odds over time follow the frame rate: at 60 frames a second the roll
// succeeds about three times a second.
constexpr float kJumpChance = 0.05f;  // in each frame
constexpr float kJumpCooldown = 5, kSteeringCooldown = 1;
constexpr int kNever = -1;

}  // namespace

REGISTER(KeyboardInputSystem);
REGISTER(UIInputSystem);
REGISTER(EnemyInputSystem);

void KeyboardInputSystem::OnFrame() {
  if (Input::KeyPressed(Key::Space)) OnJump();
  _direction = Input::Axes();
}

Vec2 UIInputSystem::Direction() const { return _joystick->Tilt(); }

void UIInputSystem::OnCreated() {
  _jumpButton->clicked.Add(this, [this] { OnJump(); });
}

CombinedInputSystem::CombinedInputSystem(std::vector<Ref<IInputSystem>> inputSystems)
    : _inputSystems(std::move(inputSystems)) {
  for (const Ref<IInputSystem>& source : _inputSystems) source->OnJump.Add(this, [this] { OnJump(); });
}

Vec2 CombinedInputSystem::Direction() const {
  Vec2 sum;
  for (const Ref<IInputSystem>& source : _inputSystems) sum += source->Direction();
  // Stick and keys can add up to more than one source may give: 1 and 0.6 make 1.6, cut to 1. Each
  // axis is cut by itself, so a full diagonal stays (1, 1).
  return glm::clamp(sum, -1.f, 1.f);
}

void EnemyInputSystem::Initialize(Ref<IGameStateProvider> gameStateProvider) {
  using SportClub::Soccer::Scripts::AiModule::ProbabilityNode;
  using std::make_unique;
  auto jump = Tree::All(make_unique<ProbabilityNode>(kJumpChance),
                        make_unique<CooldownNode>(kJumpCooldown, *this, true), make_unique<JumpNode>(*this));
  auto steer =
      Tree::All(make_unique<CooldownNode>(kSteeringCooldown, *this, true), make_unique<RandomDirectionNode>(*this));
  // The state is asked again at each evaluation, so the tree can be built before the race starts.
  _rootNode = Tree::All(Tree::If([gameStateProvider] { return gameStateProvider->State() == GameState::InProcess; }),
                        make_unique<Tree::Parallel>(Tree::ListOf(std::move(jump), std::move(steer)), kNever, kNever));
}

void EnemyInputSystem::OnFrame() {
  // Frames may pass before Initialize has built the tree.
  if (_rootNode) _rootNode->Evaluate();
}

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline InputSystem
