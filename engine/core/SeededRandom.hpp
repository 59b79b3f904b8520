#pragma once
// A fixed-seed generator: the same seed gives the same sequence on every run.
#include <cstdint>
#include <random>

#include "engine/core/Random.hpp"

namespace engine {

class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint32_t seed = 20261223u) : engine_(seed) {}
    float Uniform01() override {
        // 24 random bits map exactly onto floats in [0, 1].
        return static_cast<float>(engine_() >> 8) / static_cast<float>((1u << 24) - 1);
    }

  private:
    std::mt19937 engine_;
};

}  // namespace engine
