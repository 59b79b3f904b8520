#pragma once
// A currency counter of the shop: on every frame it shows the stored total of its key
// (a missing key as 0), so a purchase shows on the next frame. Registered as ShopCoins,
// ShopDiamonds and ShopHearts.
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

namespace engine {
class UiText;
}

namespace game {

class ShopCounter : public engine::Component {
  public:
    struct Kind {
        const char* component;  // "ShopCoins"
        const char* key;        // "TotalCoins"
    };

    explicit ShopCounter(const Kind& kind) : kind_(kind) {}

    void Describe(engine::Schema& schema) override;
    void Update() override;

    engine::ComponentRef<engine::UiText> text;

  private:
    const Kind& kind_;
};

}  // namespace game
