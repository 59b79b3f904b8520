#pragma once
// The music and sound settings as the store may hold them (never stored, on, off) and
// whether effect sounds are due: pickups, the player's death and heart respawn, and
// enemies' deaths follow the same rule.
#include <optional>
#include <ostream>
#include <string>

#include "engine/store/PreferenceStore.hpp"

namespace test {

struct SoundSettingCase {
    std::optional<int> gameMusic;
    std::optional<int> gameSound;
    bool effectsSound;

    void StoreInto(engine::PreferenceStore& store) const {
        if (gameMusic) store.SetInt("GameMusic", *gameMusic);
        if (gameSound) store.SetInt("GameSound", *gameSound);
    }
    friend std::ostream& operator<<(std::ostream& out, const SoundSettingCase& c) {
        auto shown = [](const std::optional<int>& v) { return v ? std::to_string(*v) : "none"; };
        return out << "GameMusic " << shown(c.gameMusic) << ", GameSound " << shown(c.gameSound);
    }
};

// A missing "GameSound" counts as on, as the settings screen shows it, whatever the music.
inline const SoundSettingCase kSoundSettingCases[] = {
    {std::nullopt, std::nullopt, true},
    {std::nullopt, 1, true},
    {std::nullopt, 2, false},
    {1, std::nullopt, true},
    {1, 1, true},
    {1, 2, false},
    {2, std::nullopt, true},
    {2, 1, true},
    {2, 2, false},
};

}  // namespace test
