/*
 * Registers the components, and lets an obsolete one log its node, scene and comment before it
 * switches that node off.
 */
#include "framework/utilities/small_components.h"

namespace QEL {

REGISTER(EndlessRotation);

namespace Utility {

REGISTER(DestroyWithDelay);
REGISTER(ObsoletedTemplateComponent);

void ObsoletedTemplateComponent::OnFirstFrame() {
  Log::Error("Game object {} on scene {} are obsoleted: {}", GetNode()->Name(), World::ActiveScene(), comment);
  GetNode()->Deactivate();
}

}  // namespace Utility
}  // namespace QEL
