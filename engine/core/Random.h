#pragma once
// The uniform random source. Seeded once per engine (`--seed`), so runs repeat.

namespace engine {

class Random {
public:
    static void InitState(unsigned seed);
    // A float from 0 to 1, both ends included.
    static float Value();
    // Inclusive of both ends.
    static float Range(float minInclusive, float maxInclusive);
    // The upper end is excluded; returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace engine
