// Eases shape a movement in time: "in" starts gently, "out" arrives gently, "in-out" does both.
#pragma once

#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

// The part of the way covered after the part `t` of the time: exactly 0 and 1 at the ends, between them perhaps beyond.
float Eased(Ease ease, float t);

}  // namespace engine
