#include "engine/scene/ComponentFactory.hpp"

namespace engine {

void ComponentFactory::Register(const std::string& name, Creator creator) {
    creators_[name] = std::move(creator);
}

std::unique_ptr<Component> ComponentFactory::Create(const std::string& name) const {
    auto found = creators_.find(name);
    return found == creators_.end() ? nullptr : found->second();
}

std::vector<std::string> ComponentFactory::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, creator] : creators_) names.push_back(name);
    return names;
}

}  // namespace engine
