#include "engine/tiled/FieldBinder.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "engine/core/LayerTable.hpp"
#include "engine/tiled/AnimationSet.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"
#include "engine/tiled/TiledColor.hpp"

namespace engine {

using nlohmann::json;

namespace {

// Keeps a quoted value within 40 characters, so that a big array or object cannot swamp the
// message: a dump of 41 is cut to its first 37 plus the three dots.
std::string Describe(const json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// A whole number as an int, or nothing when it does not fit; numbers past the signed 64-bit
// range come as unsigned, and reading those as signed would wrap them.
std::optional<int> IntOf(const json& number) {
    // 3000000000 arrives as unsigned and is refused here; -5 is signed and takes the second path.
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = number.get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// "file, object 'X', Component.field"
std::string FieldWhere(const ObjectBlueprint& object, const ComponentBlueprint& component,
                       std::string_view field) {
    return object.Where() + ", " + component.type + "." + std::string(field);
}

}  // namespace

FieldBinder::FieldBinder(const ComponentBlueprint& component, const ObjectBlueprint& object,
                         SceneObject* target, AssetLibrary& assets, const LayerTable& layers,
                         std::vector<PendingReference>& references, TemplateCheck checkTemplate)
    : component_(component),
      object_(object),
      target_(target),
      assets_(assets),
      layers_(layers),
      references_(references),
      checkTemplate_(std::move(checkTemplate)) {
    used_.reserve(component_.members.get().size());
}

std::string FieldBinder::Where(const char* field) const {
    return FieldWhere(object_, component_, field);
}

std::string PendingReference::Where() const {
    return FieldWhere(*object, *component, field);
}

void FieldBinder::Fail(const char* field, const std::string& problem) const {
    throw LoadError(Where(field) + ": " + problem);
}

const std::string& FieldBinder::SourceOf(const char* field) const {
    auto found = component_.memberSources.find(std::string_view(field));
    if (found != component_.memberSources.end()) return found->second;
    return component_.source.empty() ? object_.file : component_.source;
}

const json* FieldBinder::Member(const char* name) {
    const json& members = component_.members.get();
    if (members.empty()) return nullptr;
    auto found = members.find(std::string_view(name));
    if (found == members.end()) return nullptr;
    const json* member = &*found;
    if (std::find(used_.begin(), used_.end(), member) == used_.end()) used_.push_back(member);
    return member;
}

void FieldBinder::CheckAllMembersUsed() const {
    if (used_.size() == component_.members.get().size()) return;
    for (const auto& [name, value] : component_.members.get().items()) {
        if (std::find(used_.begin(), used_.end(), &value) == used_.end()) {
            throw LoadError(object_.Where() + ", " + component_.type + ": unknown field '" + name +
                            "'");
        }
    }
}

void FieldBinder::Field(const char* name, float& value) {
    const json* member = Member(name);
    if (!member) return;
    if (!member->is_number()) Fail(name, "expected a number, got " + Describe(*member));
    const double number = member->get<double>();
    if (!std::isfinite(number)) Fail(name, "expected a finite number");
    // Compared as a double, before the conversion: 1e39 is finite there but lies above FLT_MAX,
    // about 3.4e38, and does not fit a float.
    if (std::abs(number) > FLT_MAX) Fail(name, "the number is out of range");
    value = static_cast<float>(number);
}

void FieldBinder::Field(const char* name, int& value) {
    const json* member = Member(name);
    if (!member) return;
    // The parser's number kind decides, so 5 is accepted and 5.0, which is read as a
    // floating-point number, is refused.
    if (!member->is_number_integer())
        Fail(name, "expected a whole number, got " + Describe(*member));
    const std::optional<int> number = IntOf(*member);
    if (!number) Fail(name, "the number is out of range");
    value = *number;
}

void FieldBinder::Field(const char* name, bool& value) {
    const json* member = Member(name);
    if (!member) return;
    if (!member->is_boolean()) Fail(name, "expected true or false, got " + Describe(*member));
    value = member->get<bool>();
}

void FieldBinder::Field(const char* name, std::string& value) {
    const json* member = Member(name);
    if (!member) return;
    if (!member->is_string()) Fail(name, "expected a text, got " + Describe(*member));
    value = member->get<std::string>();
}

void FieldBinder::Field(const char* name, Color& value) {
    const json* member = Member(name);
    if (!member) return;
    // A member that is no text gives no colour either, so the one error below serves both cases.
    auto color = member->is_string() ? ParseTiledColor(member->get<std::string>()) : std::nullopt;
    if (!color) Fail(name, "expected a colour like #rrggbb or #aarrggbb, got " + Describe(*member));
    value = *color;
}

void FieldBinder::Field(const char* name, LayerMask& value) {
    const json* member = Member(name);
    if (!member) return;
    if (!member->is_string())
        Fail(name, "expected layer names like \"Ground, Dirt\", got " + Describe(*member));
    std::string unknown;
    auto mask = layers_.ParseMask(member->get<std::string>(), unknown);
    if (!mask) Fail(name, "no physics layer is named '" + unknown + "'");
    value = *mask;
}

// The stored index is the position in `type.values`: with the values Left and Right, the text
// "Right" gives 1. That list must therefore keep the order of the enum's numbers. The comparison
// is exact, including upper and lower case.
void FieldBinder::EnumField(const char* name, int& index, const EnumType& type) {
    const json* member = Member(name);
    if (!member) return;
    if (member->is_string()) {
        const std::string text = member->get<std::string>();
        for (std::size_t i = 0; i < type.values.size(); ++i) {
            if (type.values[i] == text) {
                index = static_cast<int>(i);
                return;
            }
        }
    }
    Fail(name, "must be " + type.Listing() + ", not " + Describe(*member));
}

void FieldBinder::AddReference(const char* name, Need need, const std::string& wantedType,
                               std::function<bool(const ObjectRef&)> bind) {
    const json* member = Member(name);
    const bool empty = !member || member->is_null() ||
                       (member->is_string() && member->get<std::string>().empty()) ||
                       (member->is_number_integer() && IntOf(*member) == 0);
    if (empty) {
        if (need == Need::Required) Fail(name, "needs a reference to an object, and has none");
        return;
    }
    PendingReference reference{&object_, &component_, name,       target_,        &SourceOf(name),
                               "",       0,           wantedType, std::move(bind)};
    if (member->is_string()) {
        reference.name = member->get<std::string>();
    } else if (!member->is_number_integer()) {
        Fail(name, "expected an object's name or id, got " + Describe(*member));
    } else if (const std::optional<int> id = IntOf(*member)) {
        reference.id = *id;
    } else {
        Fail(name, "the object id is out of range");
    }
    references_.push_back(std::move(reference));
}

void FieldBinder::Field(const char* name, ObjectRef& value, Need need) {
    // The lambda keeps the address of the component's field, so the component must stay where it
    // is until the reference is bound.
    AddReference(name, need, "", [&value](const ObjectRef& object) {
        value = object;
        return true;
    });
}

void FieldBinder::ComponentField(const char* name, const std::string& typeName, Need need,
                                 ComponentBinder bind) {
    AddReference(name, need, typeName, std::move(bind));
}

void FieldBinder::Field(const char* name, TemplateRef& value, Need need) {
    const auto file = FileMember(name, need, "a template file");
    if (file.empty()) return;
    try {
        value = {file, assets_.Template(file)};
        if (checkTemplate_) checkTemplate_(file, *value.blueprint);
    } catch (const LoadError& error) {
        Fail(name, std::string("its template cannot be used: ") + error.what());
    }
}

void FieldBinder::Field(const char* name, FilePath& value, Need need) {
    const auto file = FileMember(name, need, "a file");
    if (file.empty()) return;
    if (!assets_.Exists(file)) {
        Fail(name, "the file " + assets_.Display(file) + " does not exist");
    }
    value.path = file;
}

std::string FieldBinder::FileMember(const char* name, Need need, const char* what) {
    const json* member = Member(name);
    if (!member || (member->is_string() && member->get_ref<const std::string&>().empty())) {
        if (need == Need::Required) Fail(name, std::string("needs ") + what + ", and has none");
        return {};
    }
    if (!member->is_string()) {
        Fail(name, std::string("expected ") + what + ", got " + Describe(*member));
    }
    return AssetLibrary::Resolve(SourceOf(name), member->get_ref<const std::string&>());
}

void FieldBinder::AssetField(const char* name, const std::type_info& type, AssetBinder bind) {
    const bool tileset = type == typeid(Tileset);
    if (!tileset && type != typeid(AnimationSet))
        Fail(name, std::string("no file holds a ") + DemangledTypeName(type.name()));
    const auto file = FileMember(name, Need::Optional, "a file");
    if (file.empty()) return;
    try {
        if (tileset)
            bind(assets_.TilesetFile(file));
        else
            bind(assets_.Animation(file));
    } catch (const LoadError& error) {
        Fail(name, error.what());
    }
}

}  // namespace engine
