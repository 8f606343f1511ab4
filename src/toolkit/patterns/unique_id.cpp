#include "toolkit/patterns/unique_id.h"

namespace CustomComponents {

REGISTER(UniqueID);

const std::string& UniqueID::GenerateUniqueID() {
  _id = fmt::format("{:016x}{:016x}", Random::Bits(), Random::Bits());
  for (const int dash : {8, 13, 18, 23}) _id.insert(dash, "-");
  return _id;
}

}  // namespace CustomComponents
