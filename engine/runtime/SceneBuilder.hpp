#pragma once
// Builds scene objects and their components from object blueprints: fills the scene-set
// fields, attaches objects to their named parents and binds references once the tree
// exists. A tree with any error throws LoadError and is never run.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/tiled/FieldBinder.hpp"
#include "engine/tiled/SceneDescription.hpp"

namespace engine {

class ComponentFactory;
class AssetLibrary;
class LayerTable;
class Scene;
class SceneObject;

class SceneBuilder {
  public:
    SceneBuilder(const ComponentFactory& factory, AssetLibrary& assets, const LayerTable& layers);

    // Builds every object of the description into an empty scene.
    void BuildScene(Scene& scene, const SceneDescription& description);
    // Builds one template tree into a running scene; returns its root.
    SceneObject& BuildTemplate(Scene& scene, const ObjectBlueprint& blueprint);
    // Checks the components and fields of the template read from `file` without building
    // it, once per file: the file names the template, where an address could be reused by
    // another blueprint once the first is freed.
    void CheckTemplate(const std::string& file, const ObjectBlueprint& blueprint);

  private:
    struct Build {
        std::vector<PendingReference> references;
        std::vector<std::pair<SceneObject*, const ObjectBlueprint*>> built;
    };

    SceneObject& BuildObject(Scene& scene, const ObjectBlueprint& blueprint, SceneObject* parent,
                             Build& build);
    void CheckTemplateTree(const ObjectBlueprint& blueprint);
    // The number of the object's physics layer; a name that is no layer is a load error.
    int LayerOf(const ObjectBlueprint& blueprint) const;
    void AddComponents(SceneObject* object, const ObjectBlueprint& blueprint,
                       std::vector<PendingReference>& references);
    void AttachToNamedParents(Scene& scene, Build& build);
    void ResolveReferences(Scene& scene, Build& build);
    SceneObject* FindReferenced(Scene& scene, const Build& build,
                                const PendingReference& ref) const;
    void CheckFields(const Build& build);

    const ComponentFactory& factory_;
    AssetLibrary& assets_;
    const LayerTable& layers_;
    std::set<std::string> checkedTemplates_;  // by their files' normal texts
};

}  // namespace engine
