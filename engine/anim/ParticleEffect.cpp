/*
 * Emits, moves and expires the particles of one effect. Play starts emission with the burst and
 * resets the clock, then each Update ages the living particles, drops the expired ones and emits
 * new ones while playing. Emission and particle life are separate: once playing_ goes false, by
 * Stop or by the end of duration_, particles already out live on until their own life ends.
 */
#include "engine/anim/ParticleEffect.hpp"

#include <cmath>

#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

void ParticleEffect::Describe(Schema& schema) {
    schema.Field("texture", texture_, Need::Required);
    schema.Field("playOnAwake", playOnAwake_);
    schema.Field("loop", loop_);
    schema.Field("duration", duration_);
    schema.Field("rate", rate_);
    schema.Field("burst", burst_);
    schema.Field("lifetime", lifetime_);
    schema.Field("lifetimeVariation", lifetimeVariation_);
    schema.Field("speed", speed_);
    schema.Field("speedVariation", speedVariation_);
    schema.Field("direction", direction_);
    schema.Field("spread", spread_);
    schema.Field("gravity", gravity_);
    schema.Field("startSize", startSize_);
    schema.Field("endSize", endSize_);
    schema.Field("spin", spin_);
    schema.Field("areaWidth", areaWidth_);
    schema.Field("startColor", startColor_);
    schema.Field("endColor", endColor_);
    schema.Field("removeWhenDone", removeWhenDone_);
    schema.Field("sortingOrder", sortingOrder_);
}

// Checks run in order and only the first failure is reported. The upper limit is inclusive: a
// burst of 2000 passes, 2001 is refused.
std::string ParticleEffect::CheckFields() const {
    if (lifetime_ <= 0) return "lifetime must be above 0";
    if (rate_ < 0 || burst_ < 0) return "rate and burst cannot be negative";
    if (burst_ > 2000 || rate_ > 2000) return "rate and burst are limited to 2000";
    return "";
}

void ParticleEffect::Awake() {
    // Each effect draws its own numbers: visuals never disturb the game's random stream.
    random_.seed(static_cast<std::uint32_t>(object().id() * 2654435761u + 1u));
    if (playOnAwake_) Play();
}

// Both ends are possible, 0 and 1. The generator's minimum is subtracted first because minstd_rand
// never returns 0.
float ParticleEffect::Random01() {
    return static_cast<float>(random_() - random_.min()) /
           static_cast<float>(random_.max() - random_.min());
}

// A call while already playing changes nothing, so it neither restarts the clock nor repeats the
// burst.
void ParticleEffect::Play() {
    if (playing_) return;
    playing_ = true;
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burst_);
}

void ParticleEffect::Stop() {
    playing_ = false;
}

// Channels blend separately and round to nearest: 255 to 0 at t = 0.25 gives 191.25, stored as
// 191. Keep t within 0..1, as the cast to a byte does not clamp.
Color ParticleEffect::ColorAt(float t) const {
    auto mix = [t](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(std::lround(Lerp(a, b, t)));
    };
    return {mix(startColor_.r, endColor_.r), mix(startColor_.g, endColor_.g),
            mix(startColor_.b, endColor_.b), mix(startColor_.a, endColor_.a)};
}

void ParticleEffect::Emit(int count) {
    const Vec2 origin = object().position().xy();
    for (int i = 0; i < count; ++i) {
        // spread_ is the full width of the fan, centred on direction_: direction 90 with spread 40
        // gives 70 to 110 degrees.
        const float degrees = direction_ + (Random01() - 0.5f) * spread_;
        const float radians = degrees * 3.14159265f / 180.0f;
        // The variation is a fraction either way: speed 1 with variation 0.3 gives 0.7 to 1.3.
        // Life below uses the same formula.
        const float speed = speed_ * (1.0f + (Random01() - 0.5f) * 2.0f * speedVariation_);
        Particle p;
        p.position = origin + Vec2{(Random01() - 0.5f) * areaWidth_, 0.0f};
        p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        p.life = lifetime_ * (1.0f + (Random01() - 0.5f) * 2.0f * lifetimeVariation_);
        p.spin = (Random01() - 0.5f) * 2.0f * spin_;
        particles_.push_back(p);
    }
}

void ParticleEffect::Update() {
    const float dt = DeltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // move.
        p.velocity.y -= gravity_ * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Expired particles go before new ones are emitted, so a newcomer is first aged in the next
    // Update.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (playing_) {
        playTime_ += dt;
        // The fraction of a particle left over is carried to the next frame, which keeps the rate
        // true at any frame length: rate 10 over 0.25 s makes 2.5, so 2 are emitted and 0.5 stays.
        emitDebt_ += rate_ * dt;
        const int count = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(count);
        Emit(count);
        if (!loop_ && playTime_ >= duration_) playing_ = false;
    }
    if (removeWhenDone_ && !playing_ && particles_.empty()) scene().Remove(object());
}

}  // namespace engine
