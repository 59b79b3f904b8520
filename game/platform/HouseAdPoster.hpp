#pragma once
// One poster of the house ad card: the shop entry it advertises (its kind and number), and,
// for an entry worn by the player or flying beside her, its picture on the boy and on the
// girl, of which only the player's own character shows.
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {
class PreferenceStore;
}

namespace game {

struct ShopKind;

class HouseAdPoster : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;

    // Whether the player already owns the entry this poster advertises.
    bool Owned(const engine::PreferenceStore& store) const;
    // Puts the poster up (or takes it down), drawn on the boy or on the girl.
    void Show(bool shown, bool boy);
    engine::ObjectRef boyFigure;
    engine::ObjectRef girlFigure;

  private:
    const ShopKind* Kind() const;

    std::string kind_;  // "item", "butterfly" or "bear"
    int number_ = 0;
};

}  // namespace game
