#include "engine/tiled/TiledProjectWriter.hpp"

#include <cstdio>
#include <map>
#include <vector>

#include "engine/scene/ComponentFactory.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

using nlohmann::json;

namespace {

std::string ColorText(Color c) {
    // Room for '#', eight hex digits and the closing zero. Tiled puts alpha first, so opaque red
    // is #ffff0000.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.a, c.r, c.g, c.b);
    return text;
}

// Records each field as a Tiled class member with its C++ default, and the enumerated
// options' types, which Tiled offers as lists.
class MemberRecorder : public Schema {
  public:
    explicit MemberRecorder(std::map<std::string, std::vector<std::string>>& enums)
        : enums_(enums) {}

    // Starts as an array, so a component without fields gives an empty list and not null.
    json members = json::array();

    void Field(const char* name, float& value) override { Add(name, "float", value); }
    void Field(const char* name, int& value) override { Add(name, "int", value); }
    void Field(const char* name, bool& value) override { Add(name, "bool", value); }
    void Field(const char* name, std::string& value) override { Add(name, "string", value); }
    void Field(const char* name, Color& value) override { Add(name, "color", ColorText(value)); }
    void Field(const char* name, LayerMask&) override { Add(name, "string", ""); }
    // Objects are named, so that a reference reads the same in every copy of a template.
    void Field(const char* name, ObjectRef&, Need) override { Add(name, "string", ""); }
    void Field(const char* name, TemplateRef&, Need) override { Add(name, "file", ""); }
    void Field(const char* name, FilePath&, Need) override { Add(name, "file", ""); }
    void Handler(const char*, std::function<void()>) override {}

  protected:
    void ComponentField(const char* name, const std::string&, Need, ComponentBinder) override {
        Add(name, "string", "");
    }
    void EnumField(const char* name, int& index, const EnumType& type) override {
        const std::string typeName(type.name);
        enums_[typeName] = {type.values.begin(), type.values.end()};
        members.push_back({{"name", name},
                           {"type", "string"},
                           {"propertyType", typeName},
                           {"value", std::string(type.values[index])}});
    }
    void AssetField(const char* name, const std::type_info&, AssetBinder) override {
        Add(name, "file", "");
    }

  private:
    void Add(const char* name, const char* type, json value) {
        members.push_back({{"name", name}, {"type", type}, {"value", value}});
    }

    std::map<std::string, std::vector<std::string>>& enums_;
};

}  // namespace

json TiledProject(const ComponentFactory& factory) {
    json types = json::array();
    std::map<std::string, std::vector<std::string>> enums;
    int id = 1;
    for (const std::string& name : factory.Names()) {
        std::unique_ptr<Component> component = factory.Create(name);
        // A new recorder for each component keeps their members apart, while enums carries over.
        MemberRecorder recorder(enums);
        component->Describe(recorder);
        types.push_back({{"id", id++},
                         {"name", name},
                         {"type", "class"},
                         {"color", "#ff8fbc8f"},
                         {"useAs", json::array({"property"})},
                         {"members", recorder.members}});
    }
    // After the classes, so that adding an option leaves every class's id as it was.
    for (const auto& [name, values] : enums) {
        // Ids run on from the classes: after ten classes the first enum gets 11. The map hands the
        // enums over sorted by name, whichever component used them first.
        types.push_back({{"id", id++},
                         {"name", name},
                         {"type", "enum"},
                         {"storageType", "string"},
                         {"values", values},
                         {"valuesAsFlags", false}});
    }
    return {{"automappingRulesFile", ""},     {"commands", json::array()},
            {"extensionsPath", "extensions"}, {"folders", json::array({"."})},
            {"objectTypesFile", ""},          {"propertyTypes", types}};
}

}  // namespace engine
