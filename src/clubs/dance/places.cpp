/*
 * Registers the two places, which add no behaviour of their own.
 */
#include "clubs/dance/places.h"

namespace Location::DanceClub {

REGISTER(StageTaker);
REGISTER(PhotoZoneTaker);

}  // namespace Location::DanceClub
