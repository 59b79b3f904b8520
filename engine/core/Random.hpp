#pragma once
// Uniform random numbers behind an interface, so headless runs are repeatable.
namespace engine {

class Random {
  public:
    virtual ~Random() = default;
    // A uniform number in [0, 1].
    virtual float Uniform01() = 0;
};

}  // namespace engine
