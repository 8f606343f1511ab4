/*
 * Registers the skeleton component and gives its node's serial number for the journal.
 */
#include "engine/animation/skeleton/skeleton.h"

namespace engine {

REGISTER(Skeleton);

Data Skeleton::JournalDetails() const { return Data::Map{{"node", GetNode()->Serial()}}; }

}  // namespace engine
