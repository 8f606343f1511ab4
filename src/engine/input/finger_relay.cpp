#include "engine/input/finger_relay.h"

namespace engine {

REGISTER(FingerRelay);

}  // namespace engine
