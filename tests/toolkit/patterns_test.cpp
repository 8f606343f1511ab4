/*
 * Checks the state machine, its transition rules, the behavior tree and observable values by
 * recording what they call and comparing the record with a string, list or count. The states and
 * the tree leaves write to one shared string, so a single comparison covers both which calls were
 * made and in what order. The tree checks clear that string before each evaluation, while the
 * state machine check expects to find it empty.
 */
#include "support/support.h"
#include "toolkit/behavior_tree/behavior_tree.h"
#include "toolkit/observable/observable_value.h"
#include "toolkit/state_machine/transitions.h"

namespace {

using namespace Game::Scripts::StateMachineModule;
namespace tree = Game::Scripts::BehaviorTree;

std::string g_calls;

template <char kName>
struct Named : Object, IState {
  void Enter() override { g_calls += {'+', kName}; }
  void Exit() override { g_calls += {'-', kName}; }
};
using Idle = Named<'i'>;
using Hit = Named<'h'>;
using Other = Named<'o'>;

TEST(StateMachine, ReenteringExitsFirstAndAnUnknownStateLeavesTheCurrentOne) {
  Idle idle;
  Hit hit;
  StateMachine machine({&idle, &hit});
  EXPECT_FALSE(machine.CurrentState());
  machine.Enter<Idle>();
  machine.Enter<Idle>();
  // Idle is no longer registered but is still the current state, so entering Hit must still exit
  // it: the record goes on with -i+h.
  machine.SetStates({&hit});
  machine.Enter<Hit>();
  // Hit is exited before the lookup of Idle throws, which gives the closing -h, yet Hit stays the
  // current state.
  EXPECT_THROW(machine.Enter<Idle>(), std::out_of_range);
  EXPECT_EQ(g_calls, "+i-i+i-i+h-h");
  EXPECT_EQ(machine.CurrentState(), TypeOf<Hit>());
}

TEST(StateMachine, TheFirstRuleThatJudgesAPairDecides) {
  const PriorityTransition priorities({{TypeOf<Idle>(), 0}, {TypeOf<Hit>(), 1}}, true);
  const BooleanTransition back(TypeOf<Hit>(), TypeOf<Idle>(), true);
  TransitionsHandler rules(true, SameTransition(false), priorities, back);
  EXPECT_TRUE(rules.IsCanTransit(TypeOf<Idle>(), TypeOf<Hit>()));
  // The rule in back would allow this, but priorities stands before it and refuses the step from 1
  // down to 0.
  EXPECT_FALSE(rules.IsCanTransit(TypeOf<Hit>(), TypeOf<Idle>()));
  EXPECT_FALSE(rules.IsCanTransit(TypeOf<Hit>(), TypeOf<Hit>()));
  EXPECT_TRUE(rules.IsCanTransit({}, TypeOf<Idle>()));
  EXPECT_TRUE(rules.IsCanTransit(TypeOf<Hit>(), TypeOf<Other>()));
  rules.SetTransitions(back, priorities);
  EXPECT_TRUE(rules.IsCanTransit(TypeOf<Hit>(), TypeOf<Idle>()));
  EXPECT_TRUE(rules.IsCanTransit(TypeOf<Hit>(), TypeOf<Hit>()));
}

// One leaf for each of R, S and F, noting that it was asked.
tree::Nodes Leaves(std::string_view results) {
  tree::Nodes leaves;
  for (const char result : results) {
    leaves.push_back(std::make_unique<tree::FunctionalNode>([result] {
      g_calls += result;
      return result == 'R'   ? tree::TaskStatus::Running
             : result == 'S' ? tree::TaskStatus::Success
                             : tree::TaskStatus::Failure;
    }));
  }
  return leaves;
}

std::string Outcome(tree::Node&& node) {
  g_calls.clear();
  const tree::TaskStatus status = node.Evaluate();
  return fmt::format("{} after {}", status, g_calls);
}

TEST(BehaviorTree, CompositesAskOnlyAsManyChildrenAsTheyNeed) {
  EXPECT_EQ(Outcome(tree::Selector(Leaves("FRS"))), "Running after FR");
  EXPECT_EQ(Outcome(tree::Selector(Leaves(""))), "Failure after ");
  EXPECT_EQ(Outcome(tree::Sequence(Leaves("RFS"))), "Failure after RF");
  EXPECT_EQ(Outcome(tree::Sequence(Leaves("RS"))), "Running after RS");
  // The first number is how many failures settle the node, the second how many successes. Here one
  // F ends it, in the next case one S does, and with -1 for both every child is asked and nothing
  // is settled.
  EXPECT_EQ(Outcome(tree::Parallel(Leaves("SFS"), 1, 2)), "Failure after SF");
  EXPECT_EQ(Outcome(tree::Parallel(Leaves("FSF"), 2, 1)), "Success after FS");
  EXPECT_EQ(Outcome(tree::Parallel(Leaves("FSF"), -1, -1)), "Running after FSF");
}

TEST(ObservableValue, TellsOnlyOfChangesThatSurviveTheClamp) {
  Game::Scripts::Observable::FloatClamped01ObservableValue volume(1.5f);
  std::vector<float> told;
  volume.OnChanged().Add(Owner::RunLong(), [&](float value) { told.push_back(value); });
  // The start value 1.5 is held as 1, so 5 changes nothing; -2 tells 0, -7 is 0 again, and only
  // the first 0.5 tells.
  for (const float value : {5.f, -2.f, -7.f, 0.5f, 0.5f}) volume.SetValue(value);
  EXPECT_THAT(told, testing::ElementsAre(0, 0.5f));
}

TEST(ObservableValue, TellsOfNotANumberOnce) {
  Game::Scripts::Observable::ObservableValue<float> value(1);
  int told = 0;
  value.OnChanged().Add(Owner::RunLong(), [&](float) { ++told; });
  // NaN is unequal even to itself, so a bare comparison would tell of both; the count is one for
  // NaN and one for 2.
  for (const float next : {NAN, NAN, 2.f}) value.SetValue(next);
  EXPECT_EQ(told, 2);
}

}  // namespace
