// Picks an index with a chance in proportion to its weight. Weights are not negative, and some are above 0.
#pragma once

#include <numeric>

#include "framework/framework.h"

namespace QEL {

struct WeightedRandom {
  // The running sum of the shares, which ends on 1.
  static std::vector<float> CalcLookups(std::vector<float> weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
    for (float reached = 0; float& weight : weights) weight = reached += weight / sum;
    return weights;
  }

  static int RandomW(std::vector<float> weights) { return PrecalculatedRandomW(CalcLookups(std::move(weights))); }

  // -1 when there is nothing to pick.
  static int PrecalculatedRandomW(std::span<const float> lookups) {
    if (lookups.empty()) return -1;
    return int(std::lower_bound(lookups.begin(), lookups.end() - 1, Random::Float()) - lookups.begin());
  }
};

}  // namespace QEL
