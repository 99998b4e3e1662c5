/*
 * Draws every number from one shared Mersenne Twister, so the seed and the order of calls decide
 * the results.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

static std::mt19937& Generator() {
    static std::mt19937 gen{0};
    return gen;
}

void Random::InitState(unsigned seed) { Generator().seed(seed); }

float Random::Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

int Random::Range(int lo, int hi) {
    // Returns without drawing, so an empty range does not advance the sequence.
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hi - 1);
    return dist(Generator());
}

}  // namespace engine
