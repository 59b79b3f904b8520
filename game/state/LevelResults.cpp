#include "game/state/LevelResults.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <variant>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

struct ResultField {
    std::string (*key)(int level);
    int LevelResult::*value;
    int lowest;
    int highest;
};

const std::array<ResultField, 4> kFields{{
    {keys::LevelStars, &LevelResult::stars, 1, LevelResult::kMaxStars},
    {keys::LevelBestTime, &LevelResult::milliseconds, 1, LevelResult::kMaxMilliseconds},
    {keys::LevelDiamonds, &LevelResult::diamonds, 0, LevelResult::kMaxFound},
    {keys::LevelSecrets, &LevelResult::secrets, 0, LevelResult::kMaxFound},
}};

// The stored int under `key` when it is one and within its range.
std::optional<int> StoredInt(const engine::PreferenceStore& store, const std::string& key,
                             const ResultField& field) {
    const auto entry = store.Entries().find(key);
    if (entry == store.Entries().end()) return std::nullopt;
    const auto* value = std::get_if<std::int32_t>(&entry->second);
    if (value == nullptr || *value < field.lowest || *value > field.highest) return std::nullopt;
    return *value;
}

}  // namespace

int StarsFor(bool everyDiamond, bool noHeartLost) {
    return 1 + (everyDiamond ? 1 : 0) + (noHeartLost ? 1 : 0);
}

std::string TimeText(int milliseconds) {
    const int hundredths = milliseconds / 10;
    const int seconds = hundredths / 100;
    char text[32];
    if (seconds < 60) {
        std::snprintf(text, sizeof text, "%d.%02d s", seconds, hundredths % 100);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d.%02d", seconds / 60, seconds % 60,
                      hundredths % 100);
    }
    return text;
}

std::optional<LevelResult> LevelResults::Read(const engine::PreferenceStore& store, int level,
                                              engine::Log& log) {
    if (!store.HasKey(keys::LevelStars(level))) return std::nullopt;
    LevelResult result;
    for (const ResultField& field : kFields) {
        const std::string key = field.key(level);
        const std::optional<int> value = StoredInt(store, key, field);
        if (!value) {
            log.Warning("the store's " + key + " is not a whole number from " +
                        std::to_string(field.lowest) + " to " + std::to_string(field.highest) +
                        ": level " + std::to_string(level) + " shows no result yet");
            return std::nullopt;
        }
        result.*field.value = *value;
    }
    return result;
}

RecordedResult LevelResults::Record(engine::PreferenceStore& store, int level,
                                    const LevelResult& run, engine::Log& log) {
    const std::optional<LevelResult> before = Read(store, level, log);
    RecordedResult recorded{run, false};
    if (before) {
        recorded.best.stars = std::max(before->stars, run.stars);
        recorded.best.milliseconds = std::min(before->milliseconds, run.milliseconds);
        recorded.best.diamonds = std::max(before->diamonds, run.diamonds);
        recorded.best.secrets = std::max(before->secrets, run.secrets);
        recorded.newBestTime = run.milliseconds < before->milliseconds;
    }
    for (const ResultField& field : kFields) {
        const int value = std::clamp(recorded.best.*field.value, field.lowest, field.highest);
        store.SetInt(field.key(level), value);
    }
    return recorded;
}

}  // namespace game
