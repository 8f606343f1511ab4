// What content is checked against: the winter catalogues as they are authored.
#pragma once

#include "events/winter/progress/inventory.h"

namespace Game::WinterEventReception {

// Throws unless the booster database has that set and the items database each of its decorations.
void CheckDecorationSet(int setIndex);

}  // namespace Game::WinterEventReception
