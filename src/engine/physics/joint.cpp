/*
 * Registers the joint components and hands their switching on, switching off and field changes to
 * the solver.
 */
#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/solver.h"

namespace engine {

REGISTER(Joint);
REGISTER(HingeJoint);
REGISTER(SpringJoint);

void Joint::OnFieldsChanged() { Solver::Get().Release(*this); }
void Joint::OnEnabled() { Solver::Get().Add(*this); }
void Joint::OnDisabled() { Solver::Get().Remove(*this); }

}  // namespace engine
