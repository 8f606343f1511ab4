/*
 * Replaces whatever id was stored with a fresh one from NewGuid and returns a reference to the
 * stored text.
 */
#include "toolkit/patterns/unique_id.h"

#include "toolkit/patterns/guid.h"

namespace CustomComponents {

REGISTER(UniqueID);

const std::string& UniqueID::GenerateUniqueID() { return _id = NewGuid(); }

}  // namespace CustomComponents
