#pragma once
// A character item's buttons as the shop opens: its buy button stays as the scene has it
// unless `buy` is false; its equip and unequip buttons show only when their flag is true.

namespace game {

struct ShopOpenFlags {
    bool buy = true;
    bool equip = false;
    bool unequip = false;
};

}  // namespace game
