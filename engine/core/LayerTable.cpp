#include "engine/core/LayerTable.hpp"

#include <stdexcept>

namespace engine {

namespace {
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}
}  // namespace

LayerTable::LayerTable(std::vector<std::string> names) : names_(std::move(names)) {
    // Box2D filters contacts with 16 category bits.
    if (names_.empty() || names_.size() > 16) {
        throw std::invalid_argument("a layer table holds 1 to 16 layers");
    }
}

std::optional<int> LayerTable::Find(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        if (names_[i] == name) return i;
    }
    return std::nullopt;
}

std::optional<LayerMask> LayerTable::ParseMask(const std::string& text,
                                               std::string& unknown) const {
    LayerMask mask;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        auto end = text.find_first_of(",|", start);
        if (end == std::string::npos) end = text.size();
        const std::string name = Trim(text.substr(start, end - start));
        if (!name.empty()) {
            auto layer = Find(name);
            if (!layer) {
                unknown = name;
                return std::nullopt;
            }
            mask.bits |= 1u << *layer;
        }
        start = end + 1;
    }
    return mask;
}

}  // namespace engine
