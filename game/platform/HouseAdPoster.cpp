/*
 * Ties a poster's two schema fields, a kind word and a number, to an entry of the shop tables. The
 * word is looked up afresh on each use, and the lookup gives null for an unknown word. Ownership
 * is therefore asked only of a poster whose fields have passed their check, because that method
 * follows the lookup's result directly.
 */
#include "game/platform/HouseAdPoster.hpp"

#include <array>
#include <utility>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/state/ShopKind.hpp"

namespace game {

namespace {

constexpr std::array<std::pair<const char*, ShopKind::Id>, 3> kKindNames{{
    {"item", ShopKind::Id::CharacterItem},
    {"butterfly", ShopKind::Id::Butterfly},
    {"bear", ShopKind::Id::Bear},
}};

}  // namespace

void HouseAdPoster::Describe(engine::Schema& schema) {
    schema.Field("kind", kind_);
    schema.Field("number", number_);
    schema.Field("boyFigure", boyFigure, engine::Need::Optional);
    schema.Field("girlFigure", girlFigure, engine::Need::Optional);
}

std::string HouseAdPoster::CheckFields() const {
    const ShopKind* kind = Kind();
    if (!kind) return "kind must be item, butterfly or bear, but is '" + kind_ + "'";
    // Numbers start at 1: with a count of 5, the values 1 to 5 pass, and 0, the field's initial
    // value, is refused.
    if (number_ < 1 || number_ > kind->count) {
        return "number must be 1 to " + std::to_string(kind->count) + " for a " + kind_ +
               ", but is " + std::to_string(number_);
    }
    if (static_cast<bool>(boyFigure) != static_cast<bool>(girlFigure)) {
        return "boyFigure and girlFigure go together: set both or neither";
    }
    return "";
}

bool HouseAdPoster::Owned(const engine::PreferenceStore& store) const {
    // Only a stored 1 counts as owned; another number reads as not owned.
    return store.GetInt(Kind()->ownedKey(number_)) == 1;
}

void HouseAdPoster::Show(bool shown, bool boy) {
    object().SetActive(shown);
    if (boyFigure) boyFigure->SetActive(boy);
    if (girlFigure) girlFigure->SetActive(!boy);
}

const ShopKind* HouseAdPoster::Kind() const {
    for (const auto& [name, id] : kKindNames) {
        if (kind_ != name) continue;
        for (const ShopKind& kind : ShopKinds()) {
            if (kind.id == id) return &kind;
        }
    }
    return nullptr;
}

}  // namespace game
