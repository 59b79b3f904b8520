#include "engine/runtime/SceneBuilder.hpp"

#include "engine/core/LayerTable.hpp"
#include "engine/render/TileLayer.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"

namespace engine {

namespace {

// True when `object` is `ancestor` or lies below it.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

SceneObject* FindInTree(SceneObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    return root.FindChild(name);
}

// Names are looked up in `from`'s own tree first, then in its parent's and outward, then in
// the whole scene: within a template copy, a name means that copy's own part.
SceneObject* FindNearest(Scene& scene, SceneObject* from, const std::string& name) {
    for (SceneObject* scope = from; scope; scope = scope->parent()) {
        if (SceneObject* found = FindInTree(*scope, name)) return found;
    }
    return scene.Find(name);
}

}  // namespace

SceneBuilder::SceneBuilder(const ComponentFactory& factory, AssetLibrary& assets,
                           const LayerTable& layers)
    : factory_(factory), assets_(assets), layers_(layers) {}

void SceneBuilder::AddComponents(SceneObject* object, const ObjectBlueprint& blueprint,
                                 std::vector<PendingReference>& references) {
    for (const ComponentBlueprint& componentBlueprint : blueprint.components) {
        std::unique_ptr<Component> component = factory_.Create(componentBlueprint.type);
        if (!component)
            throw LoadError(blueprint.Where() + ": unknown component '" + componentBlueprint.type +
                            "'");
        FieldBinder binder(componentBlueprint, blueprint, object, assets_, layers_, references,
                           [this](const std::string& file, const ObjectBlueprint& inner) {
                               CheckTemplate(file, inner);
                           });
        component->Describe(binder);
        binder.CheckAllMembersUsed();
        // Only a tile layer's blueprint carries data (its grid).
        if (componentBlueprint.data) {
            if (auto* tiles = dynamic_cast<TileLayer*>(component.get()))
                tiles->SetTiles(
                    std::dynamic_pointer_cast<const TileLayerData>(componentBlueprint.data));
        }
        if (object) {
            object->AddComponent(std::move(component),
                                 factory_.CurrentName(componentBlueprint.type));
        } else if (std::string problem = component->CheckFields(); !problem.empty()) {
            throw LoadError(blueprint.Where() + ", " + componentBlueprint.type + ": " + problem);
        }
    }
}

void SceneBuilder::CheckTemplate(const std::string& file, const ObjectBlueprint& blueprint) {
    // Marked before the walk, so a template that names itself is walked once; unmarked when
    // it fails, so that every scene naming it fails to load, not just the first.
    if (!checkedTemplates_.insert(file).second) return;
    try {
        CheckTemplateTree(blueprint);
    } catch (const LoadError&) {
        checkedTemplates_.erase(file);
        throw;
    }
}

void SceneBuilder::CheckTemplateTree(const ObjectBlueprint& blueprint) {
    std::vector<const ObjectBlueprint*> pending{&blueprint};
    while (!pending.empty()) {
        const ObjectBlueprint* current = pending.back();
        pending.pop_back();
        if (!current->layer.empty()) LayerOf(*current);
        // No objects exist to refer to, so what is collected here is dropped.
        std::vector<PendingReference> ignored;
        AddComponents(nullptr, *current, ignored);
        for (const ObjectBlueprint& child : current->children) pending.push_back(&child);
    }
}

// Callers skip this for an empty layer name, which leaves the object on the layer it was created
// with.
int SceneBuilder::LayerOf(const ObjectBlueprint& blueprint) const {
    const std::optional<int> layer = layers_.Find(blueprint.layer);
    if (!layer) {
        throw LoadError(blueprint.Where() + ": no physics layer is named '" + blueprint.layer +
                        "'");
    }
    return *layer;
}

SceneObject& SceneBuilder::BuildObject(Scene& scene, const ObjectBlueprint& blueprint,
                                       SceneObject* parent, Build& build) {
    SceneObject& object = scene.CreateObject(blueprint.name, parent);
    object.SetTag(blueprint.tag);
    object.SetRunsWhilePaused(blueprint.runsWhilePaused);
    if (!blueprint.layer.empty()) object.SetLayer(LayerOf(blueprint));
    object.SetLocalPosition(blueprint.position);
    object.SetLocalScale(blueprint.scale);
    object.SetLocalRotation(blueprint.rotation);
    object.SetSize(blueprint.size);
    // Recorded before its children, so parents come first in the list; FindReferenced takes the
    // first match in this order.
    build.built.emplace_back(&object, &blueprint);
    AddComponents(&object, blueprint, build.references);
    for (const ObjectBlueprint& child : blueprint.children)
        BuildObject(scene, child, &object, build);
    object.SetActive(blueprint.active);
    return object;
}

void SceneBuilder::AttachToNamedParents(Scene& scene, Build& build) {
    for (auto& [object, blueprint] : build.built) {
        if (blueprint->parentName.empty()) continue;
        // The search starts at the parent the object already has; a root has none, so its name is
        // looked up in the whole scene at once.
        SceneObject* parent = FindNearest(scene, object->parent(), blueprint->parentName);
        // A parent found below the object would close a loop: if A holds B, then B cannot become
        // A's parent.
        if (!parent || parent == object || IsWithin(parent, object)) {
            throw LoadError(blueprint->Where() + ": parent '" + blueprint->parentName +
                            "' is not another object of the scene");
        }
        // The file placed it in the scene's coordinates; keep it where it was drawn.
        const Vec3 world = object->position();
        object->SetParent(parent);
        object->SetPosition(world);
    }
}

SceneObject* SceneBuilder::FindReferenced(Scene& scene, const Build& build,
                                          const PendingReference& ref) const {
    if (ref.id != 0) {
        // Object ids count within one file: prefer the copy nearest the asking object.
        SceneObject* best = nullptr;
        for (SceneObject* scope = ref.from; scope && !best; scope = scope->parent()) {
            for (const auto& [object, blueprint] : build.built) {
                if (blueprint->file == *ref.source && blueprint->fileId == ref.id &&
                    IsWithin(object, scope)) {
                    best = object;
                    break;
                }
            }
        }
        for (const auto& [object, blueprint] : build.built) {
            if (!best && blueprint->file == *ref.source && blueprint->fileId == ref.id)
                best = object;
        }
        return best;
    }
    return FindNearest(scene, ref.from, ref.name);
}

void SceneBuilder::ResolveReferences(Scene& scene, Build& build) {
    for (const PendingReference& ref : build.references) {
        SceneObject* target = FindReferenced(scene, build, ref);
        const std::string shown =
            ref.id != 0 ? "id " + std::to_string(ref.id) : "'" + ref.name + "'";
        if (!target) throw LoadError(ref.Where() + ": no object " + shown + " to refer to");
        if (!ref.bind(scene.RefTo(*target))) {
            throw LoadError(ref.Where() + ": object " + shown + " has no " + ref.wantedType);
        }
    }
}

// Runs after ResolveReferences, so a component's check sees its references already bound.
void SceneBuilder::CheckFields(const Build& build) {
    for (const auto& [object, blueprint] : build.built) {
        for (const auto& component : object->components()) {
            if (std::string problem = component->CheckFields(); !problem.empty()) {
                throw LoadError(blueprint->Where() + ", " + component->typeName() + ": " + problem);
            }
        }
    }
}

// Nothing is undone on failure: the exception leaves a half-built scene, which the caller has to
// discard, as Engine::LoadScene does.
void SceneBuilder::BuildScene(Scene& scene, const SceneDescription& description) {
    Build build;
    for (const ObjectBlueprint& blueprint : description.objects)
        BuildObject(scene, blueprint, nullptr, build);
    AttachToNamedParents(scene, build);
    ResolveReferences(scene, build);
    CheckFields(build);
}

SceneObject& SceneBuilder::BuildTemplate(Scene& scene, const ObjectBlueprint& blueprint) {
    // The scene may already be running, so a failed copy must be taken out again. With 40 objects
    // before the build, first is 40 and everything from index 40 on is discarded.
    const std::size_t first = scene.objects().size();
    try {
        Build build;
        SceneObject& root = BuildObject(scene, blueprint, nullptr, build);
        AttachToNamedParents(scene, build);
        ResolveReferences(scene, build);
        CheckFields(build);
        return root;
    } catch (const LoadError&) {
        scene.DiscardUnstartedObjects(first);
        throw;
    }
}

}  // namespace engine
