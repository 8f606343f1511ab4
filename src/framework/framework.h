// What every header of the framework starts with. Its classes live in QEL and the namespaces below that; the game
// uses them without the prefix.
#pragma once

#include "engine/prelude.h"

namespace QEL {
namespace SceneManagement {}
namespace Utility {}
using namespace SceneManagement;
using namespace Utility;
}  // namespace QEL

using namespace QEL;
