#pragma once
// A price that shakes its head: a short side-to-side wobble of its object, dying away, the
// shop's answer to a purchase the player cannot afford. A new shake starts over.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace game {

class PriceShake : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Update() override;

    void Shake();
    bool shaking() const { return shaking_; }
    // How far the object stands from where the scene put it, sideways.
    float offset() const;

    float seconds = 0.3f;
    float distance = 14.0f;  // canvas units at the first swing
    int swings = 3;          // full side-to-side swings in one shake

  private:
    engine::Vec3 rest_;  // where the scene put it, taken as a shake begins
    bool shaking_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace game
