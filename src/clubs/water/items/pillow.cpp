/*
 * Registers a taker that adds nothing to its base class.
 */
#include "clubs/water/items/pillow.h"

namespace Location::WaterClub {

REGISTER(PillowTaker);

}  // namespace Location::WaterClub
