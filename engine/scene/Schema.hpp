#pragma once
// How a component declares its scene-set fields and its handlers. The scene loader
// walks a component's Describe() with a binder that fills the fields from the scene
// file; buttons, delayed calls and scripted taps reach handlers by their names.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

class SceneObject;

enum class Need { Required, Optional };

// An enumerated option: the name of its type (offered to Tiled as an enum of that name)
// and the names of its values, in the order of the C++ enum from 0. A scene names the
// value; the name is checked once, at load, and the field holds the enum.
struct EnumType {
    std::string_view name;
    std::span<const std::string_view> values;

    // "box, circle or capsule", for messages.
    std::string Listing() const;
};

class Schema {
  public:
    virtual ~Schema() = default;

    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, LayerMask& value) = 0;
    virtual void Field(const char* name, ObjectRef& value, Need need = Need::Required) = 0;
    virtual void Field(const char* name, TemplateRef& value, Need need = Need::Required) = 0;
    virtual void Field(const char* name, FilePath& value, Need need = Need::Optional) = 0;
    // A file the assets read once and share (a tileset, an animation set): the asset
    // library, above the scene, knows the kinds of file it reads; the scene names none.
    template <class T>
    void Field(const char* name, std::shared_ptr<const T>& value) {
        AssetField(name, typeid(T), [&value](std::shared_ptr<const void> asset) {
            value = std::static_pointer_cast<const T>(std::move(asset));
        });
    }

    // A reference to a component of type T on a named object.
    template <class T>
    void Field(const char* name, ComponentRef<T>& ref, Need need = Need::Required);

    // An enumerated option of `type`.
    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value, const EnumType& type) {
        int index = static_cast<int>(value);
        EnumField(name, index, type);
        value = static_cast<E>(index);
    }

    // A handler the scene can call by name: button clicks, delayed calls, scripted taps.
    virtual void Handler(const char* name, std::function<void()> handler) = 0;

  protected:
    // Binds the component reference once the object is known; returns false when the
    // object carries no component of the wanted type.
    using ComponentBinder = std::function<bool(const ObjectRef&)>;
    virtual void ComponentField(const char* name, const std::string& typeName, Need need,
                                ComponentBinder bind) = 0;
    // `index` holds the default's index on the way in and the chosen one on the way out.
    virtual void EnumField(const char* name, int& index, const EnumType& type) = 0;
    // `bind` takes the asset of C++ type `type` read from the file the field names.
    using AssetBinder = std::function<void(std::shared_ptr<const void>)>;
    virtual void AssetField(const char* name, const std::type_info& type, AssetBinder bind) = 0;
};

// A readable name for a component type in messages ("engine::Animator").
std::string DemangledTypeName(const char* mangled);

}  // namespace engine

#include "engine/scene/SceneObject.hpp"

namespace engine {

template <class T>
void Schema::Field(const char* name, ComponentRef<T>& ref, Need need) {
    ComponentField(name, DemangledTypeName(typeid(T).name()), need,
                   [&ref](const ObjectRef& object) {
                       T* component = object ? object->template GetComponent<T>() : nullptr;
                       if (!component) return false;
                       ref = ComponentRef<T>(object, component);
                       return true;
                   });
}

}  // namespace engine
