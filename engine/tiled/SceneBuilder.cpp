/*
 * Turns blueprints into live scene objects with their components. Building runs in fixed passes
 * over one Build record: create the whole tree, attach objects to parents given by name, bind the
 * collected references, then let the components check their fields. Later passes rely on the
 * earlier ones, as names are searched along the final parent chain and fields are complete only
 * once references are bound. Templates named by a component's fields are tried out without
 * creating objects, so their faults show up at load time and not when they are first used.
 */
#include "engine/tiled/SceneBuilder.hpp"

#include "engine/physics/LayerTable.hpp"
#include "engine/render/TileLayer.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"

namespace engine {

namespace {

// True when `object` is `ancestor` or lies below it.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    // The walk goes up through the parents, so its cost is the object's depth and not the size of
    // the ancestor's tree.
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
    // With two copies of a template that each hold a "Door", a part of the second copy meets its
    // own Door while the scope is still inside that copy. The asking object is part of the first
    // scope, so its own name finds itself.
    for (SceneObject* scope = from; scope; scope = scope->parent()) {
        if (SceneObject* found = FindInTree(*scope, name)) return found;
    }
    return scene.Find(name);
}

}  // namespace

SceneBuilder::SceneBuilder(const ComponentFactory& factory, AssetLibrary& assets,
                           const LayerTable& layers)
    : factory_(factory), assets_(assets), layers_(layers) {}

// With a null `object` the components are made, filled and checked, then thrown away;
// CheckTemplateTree uses this to test a template.
void SceneBuilder::AddComponents(SceneObject* object, const ObjectSpec& spec,
                                 std::vector<PendingReference>& references) {
    // Worked on as a copy, because the blueprint is const and the element below may have to be
    // added.
    std::vector<ComponentSpec> components = spec.components;
    const bool hasElement = std::any_of(components.begin(), components.end(),
                                        [](const ComponentSpec& c) { return c.type == "UiElement"; });
    // An object of the user interface gets a UiElement with default fields if it names none,
    // placed first so that it is added before the components that follow.
    if (spec.ui && !hasElement) components.insert(components.begin(), {"UiElement", {}, {}, nullptr});
    for (const ComponentSpec& componentSpec : components) {
        std::unique_ptr<Component> component = factory_.Create(componentSpec.type);
        if (!component) throw LoadError(spec.Where() + ": unknown component '" + componentSpec.type + "'");
        // A template named in a field comes back to CheckTemplate through this callback, which is
        // how templates inside templates are reached.
        FieldBinder binder(componentSpec, spec, object, assets_, layers_, references,
                           [this](const ObjectSpec& inner) { CheckTemplate(inner); });
        component->Describe(binder);
        binder.CheckAllMembersUsed();
        if (auto* tiles = dynamic_cast<TileLayer*>(component.get())) tiles->SetTiles(componentSpec.tiles);
        // On a real object the references are still unbound here, so its CheckFields waits for the
        // pass at the end of the build. Without an object there is no later pass, so the component
        // is checked now.
        if (object) {
            object->AddComponent(std::move(component), componentSpec.type);
        } else if (std::string problem = component->CheckFields(); !problem.empty()) {
            throw LoadError(spec.Where() + ", " + componentSpec.type + ": " + problem);
        }
    }
}

// Blueprints are recognised by address, so one that has passed is not walked again for as long as
// it stays marked.
void SceneBuilder::CheckTemplate(const ObjectSpec& spec) {
    // Marked before the walk, so a template that names itself is walked once; unmarked when
    // it fails, so that every scene naming it fails to load, not just the first.
    if (!checkedTemplates_.insert(&spec).second) return;
    try {
        CheckTemplateTree(spec);
    } catch (const LoadError&) {
        checkedTemplates_.erase(&spec);
        throw;
    }
}

void SceneBuilder::CheckTemplateTree(const ObjectSpec& spec) {
    // A list of open nodes takes the place of recursion, so a deep tree of children does not use
    // up the call stack.
    std::vector<const ObjectSpec*> pending{&spec};
    while (!pending.empty()) {
        const ObjectSpec* current = pending.back();
        pending.pop_back();
        if (!current->layer.empty() && !layers_.Find(current->layer)) {
            throw LoadError(current->Where() + ": no physics layer is named '" + current->layer + "'");
        }
        // These hold addresses of fields in components that are gone when AddComponents returns,
        // so they must be dropped and never bound.
        std::vector<PendingReference> ignored;
        AddComponents(nullptr, *current, ignored);
        for (const ObjectSpec& child : current->children) pending.push_back(&child);
    }
}

SceneObject& SceneBuilder::BuildObject(Scene& scene, const ObjectSpec& spec, SceneObject* parent,
                                       Build& build) {
    SceneObject& object = scene.CreateObject(spec.name, parent);
    object.SetTag(spec.tag);
    if (!spec.layer.empty()) {
        auto layer = layers_.Find(spec.layer);
        if (!layer) throw LoadError(spec.Where() + ": no physics layer is named '" + spec.layer + "'");
        object.SetLayer(*layer);
    }
    object.SetLocalPosition(spec.position);
    object.SetLocalScale(spec.scale);
    object.SetLocalRotation(spec.rotation);
    object.SetSize(spec.size);
    // Recorded before the children, so parents come before their descendants and the list follows
    // the file's order. The blueprint is kept by address and must outlive the Build.
    build.built.emplace_back(&object, &spec);
    AddComponents(&object, spec, build.references);
    for (const ObjectSpec& child : spec.children) BuildObject(scene, child, &object, build);
    object.SetActive(spec.active);
    return object;
}

// Must run before references are resolved, since the parent chain decides which object a name or
// id means.
void SceneBuilder::AttachToNamedParents(Scene& scene, Build& build) {
    for (auto& [object, spec] : build.built) {
        if (spec->parentName.empty()) continue;
        SceneObject* parent = FindNearest(scene, object->parent(), spec->parentName);
        // Attaching an object to itself or to something below it would close a loop in the tree,
        // and walks up the parents such as IsWithin would never end.
        if (!parent || parent == object || IsWithin(parent, object)) {
            throw LoadError(spec->Where() + ": parent '" + spec->parentName + "' is not another object of the scene");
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
        // The scope widens one parent at a time. If two copies of a template both hold id 5, a
        // reference from inside one copy finds that copy's 5 before the scope grows large enough
        // to take in the other. Comparing the source file keeps equal ids of different files
        // apart.
        for (SceneObject* scope = ref.from; scope && !best; scope = scope->parent()) {
            for (const auto& [object, spec] : build.built) {
                if (spec->file == ref.source && spec->fileId == ref.id && IsWithin(object, scope)) {
                    best = object;
                    break;
                }
            }
        }
        // Reached without a match when the target shares no ancestor with the asking object, as
        // with two top-level objects; the first one built then wins.
        for (const auto& [object, spec] : build.built) {
            if (!best && spec->file == ref.source && spec->fileId == ref.id) best = object;
        }
        return best;
    }
    // Ids are matched only among the objects of this build, whereas a name can also reach objects
    // that were in the scene before.
    return FindNearest(scene, ref.from, ref.name);
}

void SceneBuilder::ResolveReferences(Scene& scene, Build& build) {
    for (const PendingReference& ref : build.references) {
        SceneObject* target = FindReferenced(scene, build, ref);
        const std::string shown = ref.id != 0 ? "id " + std::to_string(ref.id) : "'" + ref.name + "'";
        if (!target) throw LoadError(ref.where + ": no object " + shown + " to refer to");
        // False means the object exists but lacks the component type the field asked for.
        if (!ref.bind(scene.RefTo(*target))) {
            throw LoadError(ref.where + ": object " + shown + " has no " + ref.wantedType);
        }
    }
}

void SceneBuilder::CheckFields(const Build& build) {
    for (const auto& [object, spec] : build.built) {
        for (const auto& component : object->components()) {
            if (std::string problem = component->CheckFields(); !problem.empty()) {
                throw LoadError(spec->Where() + ", " + component->typeName() + ": " + problem);
            }
        }
    }
}

void SceneBuilder::BuildScene(Scene& scene, const SceneDescription& description) {
    Build build;
    for (const ObjectSpec& spec : description.objects) BuildObject(scene, spec, nullptr, build);
    AttachToNamedParents(scene, build);
    ResolveReferences(scene, build);
    CheckFields(build);
}

SceneObject& SceneBuilder::BuildTemplate(Scene& scene, const ObjectSpec& spec) {
    // Objects from this index on belong to this build. If it fails they are discarded, and a scene
    // already in use keeps just the objects it had.
    const std::size_t first = scene.objects().size();
    try {
        Build build;
        SceneObject& root = BuildObject(scene, spec, nullptr, build);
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
