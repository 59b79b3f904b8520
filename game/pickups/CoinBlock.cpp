#include "game/pickups/CoinBlock.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "game/sound/EffectSound.hpp"

namespace game {

void CoinBlock::Describe(engine::Schema& schema) {
    schema.Field("coins", coins);
    schema.Field("coinPS", coinPS);
}

std::string CoinBlock::CheckFields() const {
    if (coins < 0) return "coins cannot be negative";
    return "";
}

void CoinBlock::Awake() {
    collider_ = object().GetComponent<engine::Collider>();
    if (!collider_) {
        services().log.Warning("CoinBlock on '" + object().name() +
                               "' has no Collider on its object, so it can never be hit");
    }
    if (coins == 0) {
        if (auto* sprite = object().GetComponent<engine::Sprite>()) sprite->SetFrame(kEmptyFrame);
    }
}

void CoinBlock::FixedUpdate() {
    if (!collider_) return;
    const bool bumped = !collider_->BodiesTouching(engine::Collider::Side::Below).empty();
    if (bumped && !bumped_ && coins > 0) GiveCoin();
    bumped_ = bumped;
}

void CoinBlock::GiveCoin() {
    --coins;
    ++run_.gatheredCoins;
    ++run_.totalCoins;
    PlayEffectSound(scene(), "CoinSound");
    const engine::Vec3 at = object().position();
    scene().Instantiate(coinPS, {at.x, at.y + kCoinRise, at.z});
    if (coins > 0) return;
    if (auto* sprite = object().GetComponent<engine::Sprite>()) sprite->SetFrame(kEmptyFrame);
}

}  // namespace game
