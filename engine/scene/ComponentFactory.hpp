#pragma once
// Makes components by the names scene files use ("CharacterController", "Collider").
// One class may be registered under several names.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {

class ComponentFactory {
public:
    using Creator = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void Register(const std::string& name) {
        Register(name, [] { return std::make_unique<T>(); });
    }
    void Register(const std::string& name, Creator creator);

    bool Has(const std::string& name) const { return creators_.count(name) != 0; }
    // A new component, or null for an unknown name.
    std::unique_ptr<Component> Create(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Creator> creators_;
};

}  // namespace engine
