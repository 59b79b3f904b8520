#pragma once
// Sets one scene-set float field of a component by its name, as a scene file would, but to
// any value, even one no scene file can hold (NaN, infinity): for tests of CheckFields on
// components whose fields are their own.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Component.hpp"
#include "engine/scene/Schema.hpp"

namespace test {

class FloatFieldSetter : public engine::Schema {
  public:
    FloatFieldSetter(std::string name, float value) : name_(std::move(name)), value_(value) {}

    // Whether the component has a float field of that name (and now holds the value).
    bool SetOn(engine::Component& component) {
        component.Describe(*this);
        return found_;
    }

    void Field(const char* name, float& value) override {
        if (name != name_) return;
        value = value_;
        found_ = true;
    }
    void Field(const char*, int&) override {}
    void Field(const char*, bool&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, engine::Color&) override {}
    void Field(const char*, engine::LayerMask&) override {}
    void Field(const char*, engine::ObjectRef&, engine::Need) override {}
    void Field(const char*, engine::TemplateRef&, engine::Need) override {}
    void Field(const char*, engine::FilePath&, engine::Need) override {}
    void Handler(const char*, std::function<void()>) override {}

  protected:
    void ComponentField(const char*, const std::string&, engine::Need, ComponentBinder) override {}
    void EnumField(const char*, int&, const engine::EnumType&) override {}
    void AssetField(const char*, const std::type_info&, AssetBinder) override {}

  private:
    std::string name_;
    float value_;
    bool found_ = false;
};

}  // namespace test
