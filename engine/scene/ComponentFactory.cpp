#include "engine/scene/ComponentFactory.hpp"

#include <stdexcept>

namespace engine {

void ComponentFactory::Claim(const std::string& name) const {
    if (Has(name)) throw std::logic_error("the component name '" + name + "' is registered twice");
}

void ComponentFactory::Register(const std::string& name, Creator creator) {
    Claim(name);
    creators_[name] = std::move(creator);
}

void ComponentFactory::Alias(const std::string& oldName, const std::string& name) {
    Claim(oldName);
    if (!creators_.count(name))
        throw std::logic_error("the alias '" + oldName + "' stands for no component '" + name +
                               "'");
    aliases_[oldName] = name;
}

bool ComponentFactory::Has(const std::string& name) const {
    return creators_.count(name) != 0 || aliases_.count(name) != 0;
}

const std::string& ComponentFactory::CurrentName(const std::string& name) const {
    auto alias = aliases_.find(name);
    return alias == aliases_.end() ? name : alias->second;
}

std::unique_ptr<Component> ComponentFactory::Create(const std::string& name) const {
    auto found = creators_.find(CurrentName(name));
    return found == creators_.end() ? nullptr : found->second();
}

std::vector<std::string> ComponentFactory::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, creator] : creators_) names.push_back(name);
    return names;
}

}  // namespace engine
