#include "engine/tiled/TiledProjectWriter.hpp"

#include <cstdio>

#include "engine/scene/ComponentFactory.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

using nlohmann::json;

namespace {

std::string ColorText(Color c) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.a, c.r, c.g, c.b);
    return text;
}

// Records each field as a Tiled class member with its C++ default.
class MemberRecorder : public Schema {
public:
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
    void Field(const char* name, std::shared_ptr<const Tileset>&) override { Add(name, "file", ""); }
    void Field(const char* name, std::shared_ptr<const AnimationSet>&) override { Add(name, "file", ""); }
    void Handler(const char*, std::function<void()>) override {}

protected:
    void ComponentField(const char* name, const std::string&, Need, ComponentBinder) override {
        Add(name, "string", "");
    }

private:
    void Add(const char* name, const char* type, json value) {
        members.push_back({{"name", name}, {"type", type}, {"value", value}});
    }
};

}  // namespace

json TiledProject(const ComponentFactory& factory) {
    json types = json::array();
    int id = 1;
    for (const std::string& name : factory.Names()) {
        std::unique_ptr<Component> component = factory.Create(name);
        MemberRecorder recorder;
        component->Describe(recorder);
        types.push_back({{"id", id++},
                         {"name", name},
                         {"type", "class"},
                         {"color", "#ff8fbc8f"},
                         {"useAs", json::array({"property"})},
                         {"members", recorder.members}});
    }
    return {{"automappingRulesFile", ""}, {"commands", json::array()},
            {"extensionsPath", "extensions"}, {"folders", json::array({"."})},
            {"objectTypesFile", ""}, {"propertyTypes", types}};
}

}  // namespace engine
