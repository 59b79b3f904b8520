#pragma once
// Fills a component's scene-set fields from its members in a scene file, checking each
// value's type. References to other objects are collected and bound once the whole
// object tree exists. Every problem is a LoadError naming file, object and field.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ObjectBlueprint.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

class AssetLibrary;
class LayerTable;

// The blueprints it points into outlive it: references are bound while their tree is built.
struct PendingReference {
    const ObjectBlueprint* object;        // where it is written: the object,
    const ComponentBlueprint* component;  // its component
    std::string field;                    // and the field
    SceneObject* from;                    // the object whose component asked
    const std::string* source;            // the file the reference was written in (for object ids)
    std::string name;                     // by name, or
    int id = 0;                           // by Tiled object id
    std::string wantedType;               // for component references; empty for plain objects
    std::function<bool(const ObjectRef&)> bind;

    // "file, object 'X', Component.field", made only for a message.
    std::string Where() const;
};

class FieldBinder : public Schema {
  public:
    // `target` may be null when the fields are only checked, not used. A template a field
    // names is checked by its file, which stands for it as long as the assets do.
    using TemplateCheck = std::function<void(const std::string& file, const ObjectBlueprint&)>;
    FieldBinder(const ComponentBlueprint& component, const ObjectBlueprint& object,
                SceneObject* target, AssetLibrary& assets, const LayerTable& layers,
                std::vector<PendingReference>& references, TemplateCheck checkTemplate);

    // Throws for members that no field took.
    void CheckAllMembersUsed() const;

    void Field(const char* name, float& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, bool& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, Color& value) override;
    void Field(const char* name, LayerMask& value) override;
    void Field(const char* name, ObjectRef& value, Need need) override;
    void Field(const char* name, TemplateRef& value, Need need) override;
    void Field(const char* name, FilePath& value, Need need) override;
    void Handler(const char*, std::function<void()>) override {}

  protected:
    void ComponentField(const char* name, const std::string& typeName, Need need,
                        ComponentBinder bind) override;
    void EnumField(const char* name, int& index, const EnumType& type) override;
    void AssetField(const char* name, const std::type_info& type, AssetBinder bind) override;

  private:
    const nlohmann::json* Member(const char* name);
    [[noreturn]] void Fail(const char* field, const std::string& problem) const;
    std::string Where(const char* field) const;
    const std::string& SourceOf(const char* field) const;
    // The member as a file (`what` names it in messages), resolved; empty when absent.
    std::string FileMember(const char* name, Need need, const char* what);
    void AddReference(const char* name, Need need, const std::string& wantedType,
                      std::function<bool(const ObjectRef&)> bind);

    const ComponentBlueprint& component_;
    const ObjectBlueprint& object_;
    SceneObject* target_;
    AssetLibrary& assets_;
    const LayerTable& layers_;
    std::vector<PendingReference>& references_;
    TemplateCheck checkTemplate_;
    std::vector<const nlohmann::json*> used_;  // the members a field took, each once
};

}  // namespace engine
