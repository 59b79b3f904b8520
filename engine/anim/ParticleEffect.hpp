#pragma once
// A particle emitter: a stream or a burst of small tinted sprites that move, fall, grow
// or shrink and fade over their lives. Effects made from templates for a single burst
// remove their object once the last particle has faded.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

class ParticleEffect : public Component {
  public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float life = 1.0f;
        float spin = 0.0f;
        float angle = 0.0f;
    };

    void Describe(Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void Update() override;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    const std::vector<Particle>& particles() const { return particles_; }
    const std::string& texture() const { return texture_.path; }
    // Size and colour of a particle at this point of its life (0 born, 1 gone).
    float SizeAt(float lifeFraction) const { return Lerp(startSize_, endSize_, lifeFraction); }
    Color ColorAt(float lifeFraction) const;
    int sortingOrder() const { return sortingOrder_; }

  private:
    void Emit(int count);
    float Random01();

    FilePath texture_;
    bool playOnAwake_ = true;
    bool loop_ = true;
    float duration_ = 1.0f;
    float rate_ = 10.0f;
    int burst_ = 0;
    float lifetime_ = 1.0f;
    float lifetimeVariation_ = 0.2f;
    float speed_ = 1.0f;
    float speedVariation_ = 0.3f;
    float direction_ = 90.0f;
    float spread_ = 360.0f;
    float gravity_ = 0.0f;
    float startSize_ = 0.2f;
    float endSize_ = 0.0f;
    float spin_ = 0.0f;
    float areaWidth_ = 0.0f;
    Color startColor_;
    Color endColor_{255, 255, 255, 0};
    bool removeWhenDone_ = false;
    int sortingOrder_ = 10;

    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
};

}  // namespace engine
