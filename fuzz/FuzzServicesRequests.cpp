// The services server's request bodies and query values, as they reach it from the
// network: the first byte picks the endpoint's reader, the rest is the body. Any bytes
// give a checked request or a 4xx refusal naming a field; never a crash, never a score
// outside the levels' range, never an achievement the configuration does not name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzPaths.hpp"
#include "server/RequestBodies.hpp"
#include "server/ServerConfig.hpp"

namespace {

const services::ServerConfig& Config() {
    static const services::ServerConfig config =
        services::ServerConfig::FromFile(std::string(fuzz::kAssetDir) + "/config/services.json");
    return config;
}

template <typename T>
void ExpectRefusalNamesAField(const services::Checked<T>& checked) {
    if (const auto* refusal = std::get_if<services::Refusal>(&checked)) {
        if (refusal->field.empty() || refusal->status < 400 || refusal->status > 499) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const services::ServerConfig& config = Config();
    switch (data[0] % 5) {
        case 0: {
            const services::ScoreRange& range = config.leaderboards.begin()->second;
            const auto score = services::ReadScoreBody(body, range);
            ExpectRefusalNamesAField(score);
            if (const auto* good = std::get_if<services::ScoreBody>(&score)) {
                if (!range.Contains(good->score)) std::abort();
            }
            break;
        }
        case 1: {
            const auto unlock = services::ReadUnlockBody(body, config);
            ExpectRefusalNamesAField(unlock);
            if (const auto* good = std::get_if<services::UnlockBody>(&unlock)) {
                if (!config.HasAchievement(good->achievement)) std::abort();
            }
            break;
        }
        case 2:
        case 3: {
            const auto name = services::ReadNameBody(body, data[0] % 5 == 2);
            ExpectRefusalNamesAField(name);
            if (const auto* good = std::get_if<services::NameBody>(&name)) {
                if (good->name && !services::IsGoodName(*good->name)) std::abort();
            }
            break;
        }
        default:
            ExpectRefusalNamesAField(services::ReadTop(body));
            break;
    }
    return 0;
}
