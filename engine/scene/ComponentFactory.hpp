#pragma once
// Makes components by the names scene files use ("CharacterController", "Collider").
// One class may be registered under several names; a name is registered once. A renamed
// component keeps its old name as an alias, so that scene files written before still load.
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
    // Throws std::logic_error for a name taken already (by a component or an alias).
    void Register(const std::string& name, Creator creator);
    // `oldName` makes what `name` makes, and the component goes by `name`.
    void Alias(const std::string& oldName, const std::string& name);

    bool Has(const std::string& name) const;
    // A new component, or null for an unknown name.
    std::unique_ptr<Component> Create(const std::string& name) const;
    // The name a component made under `name` goes by: itself, or what an alias stands for.
    const std::string& CurrentName(const std::string& name) const;
    // The registered names, without the aliases.
    std::vector<std::string> Names() const;

  private:
    void Claim(const std::string& name) const;

    std::map<std::string, Creator> creators_;
    std::map<std::string, std::string> aliases_;
};

}  // namespace engine
