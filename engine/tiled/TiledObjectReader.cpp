#include "engine/tiled/TiledObjectReader.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/JsonFields.hpp"
#include "engine/tiled/LoadError.hpp"

namespace engine {

using json_fields::FloatOf;
using json_fields::IntOf;
using json_fields::MemberOf;
using json_fields::TextOf;
using nlohmann::json;

namespace {

// The limit is inclusive: a reader of depth 12 is built, one of depth 13 throws.
constexpr int kMaxTemplateDepth = 12;

// A number of the object's placement; one of another kind counts as absent.
float Number(const json* value, const char* key, const ObjectBlueprint& blueprint) {
    if (!value || !value->is_number()) return 0.0f;
    const double number = value->get<double>();
    // The object is named only in the message for a number out of range.
    return std::abs(number) <= FLT_MAX ? static_cast<float>(number)
                                       : json_fields::FloatValue(*value, key, blueprint.Where());
}

// Everything on a user-interface layer is laid out on the canvas, first of its components.
void LayOutOnCanvas(ObjectBlueprint& blueprint) {
    auto& components = blueprint.components;
    const bool hasElement =
        std::any_of(components.begin(), components.end(),
                    [](const ComponentBlueprint& c) { return c.type == "UiElement"; });
    if (!hasElement) components.insert(components.begin(), {"UiElement", {}, {}, nullptr, {}});
}

}  // namespace

Vec2 CoordinateFrame::ToLocal(Vec2 px) const {
    if (ui) return px - originPx;
    // World y points up while the file's y points down, so y is subtracted the other way round.
    // With the origin at (0, 256) and 128 pixels per unit, (64, 128) becomes (0.5, 1).
    return {(px.x - originPx.x) / pixelsPerUnit, (originPx.y - px.y) / pixelsPerUnit};
}

Vec2 CoordinateFrame::ToSize(Vec2 px) const {
    // A size has neither origin nor direction, so y is scaled without being flipped: 256 by 64
    // pixels at 128 per unit is 2 by 0.5.
    return ui ? px : Vec2{px.x / pixelsPerUnit, px.y / pixelsPerUnit};
}

TiledObjectReader::TiledObjectReader(AssetLibrary& assets, std::string file,
                                     std::vector<TileLayerData::TilesetUse> tilesets,
                                     CoordinateFrame frame, int depth,
                                     std::shared_ptr<const json> document)
    : assets_(assets),
      fileText_(std::move(file)),
      display_(assets_.Display(fileText_)),
      tilesets_(std::move(tilesets)),
      frame_(frame),
      depth_(depth),
      document_(std::move(document)) {
    if (depth_ > kMaxTemplateDepth) {
        throw LoadError(display_ + ": templates nest too deeply (does a template contain itself?)");
    }
}

const json& TiledObjectReader::OpenNamedFile(const std::function<std::string()>& where,
                                             const std::string& file) const {
    try {
        return assets_.Json(file);
    } catch (const LoadError& error) {
        throw LoadError(where() + ": " + error.what());
    }
}

std::string TiledObjectReader::Where(const json& object) const {
    std::string where = display_ + ", object '" + TextOf(object, "name") + "'";
    auto id = object.find("id");
    if (id != object.end() && id->is_number_integer()) where += " (id " + id->dump() + ")";
    return where;
}

int TiledObjectReader::IdOf(const json& object) const {
    auto id = object.find("id");
    if (id != object.end() && id->is_number_integer()) {
        const auto value = id->get<std::int64_t>();
        if (id->is_number_unsigned() ? id->get<std::uint64_t>() <= INT32_MAX
                                     : value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<int>(value);
    }
    // Absent, or the message naming the object for one that is not an int.
    return IntOf(object, "id", 0, Where(object));
}

std::vector<TileLayerData::TilesetUse> TiledObjectReader::ReadTilesets(AssetLibrary& assets,
                                                                       const std::string& file,
                                                                       const json& list) {
    std::vector<TileLayerData::TilesetUse> uses;
    if (!list.is_array()) return uses;
    for (const json& entry : list) {
        const std::string& source = TextOf(entry, "source");
        if (source.empty()) {
            throw LoadError(assets.Display(file) +
                            ": tilesets must be external .tsj files (embed none in the map)");
        }
        const int firstGid = IntOf(entry, "firstgid", 1, assets.Display(file));
        if (firstGid < 1) throw LoadError(assets.Display(file) + ": firstgid must be 1 or more");
        uses.push_back({static_cast<std::uint32_t>(firstGid),
                        assets.TilesetFile(AssetLibrary::Resolve(file, source))});
    }
    return uses;
}

const json& TiledObjectReader::Property::Value() const {
    return members ? *members : MemberOf(*json, "value");
}

bool TiledObjectReader::Property::HasValue() const {
    return members || json->contains("value");
}

const std::string& TiledObjectReader::Merged::Text(const char* key) const {
    static const std::string none;
    const json* value = Field(key);
    return value && value->is_string() ? value->get_ref<const std::string&>() : none;
}

bool TiledObjectReader::Merged::Flag(const char* key, bool fallback) const {
    const json* value = Field(key);
    return value ? value->get<bool>() : fallback;
}

const json* TiledObjectReader::Merged::Field(const char* key) const {
    const std::string_view name(key);
    if (auto found = own->find(name); found != own->end()) return &*found;
    if (auto found = base->find(name); found != base->end()) return &*found;
    return nullptr;
}

TiledObjectReader::Merged TiledObjectReader::MergeWithTemplate(const json& object) const {
    Merged merged = ReadTemplateOf(object);
    merged.gid = merged.Field("gid");
    if (object.contains("gid")) {
        merged.gidTilesets = &tilesets_;
        merged.gidSource = &fileText_;
    }
    for (const json& property : json_fields::ArrayOf(object, "properties")) {
        OverrideProperty(merged, property);
    }
    return merged;
}

TiledObjectReader::Merged TiledObjectReader::ReadTemplateOf(const json& object) const {
    static const json empty = json::object();
    Merged merged{&object, &empty, {}, &tilesets_, &fileText_, nullptr};
    const std::string& templateRef = TextOf(object, "template");
    if (templateRef.empty()) return merged;
    const ParsedTemplate& parsed = TemplateNamed(object, templateRef);
    merged.base = parsed.object;
    if (parsed.object->contains("gid")) {
        merged.gidTilesets = &parsed.gidTilesets;
        merged.gidSource = &parsed.file;
    }
    for (const json& property : json_fields::ArrayOf(*parsed.object, "properties")) {
        merged.properties.push_back({&property, &parsed.file, &parsed.document, std::nullopt, {}});
    }
    return merged;
}

const ParsedTemplate& TiledObjectReader::TemplateNamed(const json& object,
                                                       const std::string& reference) const {
    const std::string templateFile = AssetLibrary::Resolve(fileText_, reference);
    auto& cache = assets_.parsedTemplates_;
    if (auto cached = cache.find(templateFile); cached != cache.end()) return *cached->second;
    const json& stored = OpenNamedFile([&] { return Where(object); }, templateFile);
    if (TextOf(stored, "type") != "template" || !MemberOf(stored, "object").is_object()) {
        throw LoadError(Where(object) + ": '" + reference + "' is not a Tiled template");
    }
    auto parsed = std::make_shared<ParsedTemplate>();
    parsed->file = templateFile;
    parsed->object = &MemberOf(stored, "object");
    parsed->document = assets_.Document(templateFile);
    if (parsed->object->contains("gid")) {
        parsed->gidTilesets = ReadTilesets(assets_, templateFile,
                                           json::array({json_fields::ObjectOf(stored, "tileset")}));
    }
    return *cache.emplace(templateFile, std::move(parsed)).first->second;
}

void TiledObjectReader::OverrideProperty(Merged& merged, const json& property) const {
    const std::string& name = TextOf(property, "name");
    auto same = std::find_if(merged.properties.begin(), merged.properties.end(),
                             [&](const Property& p) { return TextOf(*p.json, "name") == name; });
    if (same == merged.properties.end()) {
        merged.properties.push_back({&property, &fileText_, &document_, std::nullopt, {}});
    } else if (TextOf(property, "type") == "class" && TextOf(*same->json, "type") == "class") {
        // Keep the template's members and their file; the placed object overrides some.
        json members = same->members ? *same->members : json_fields::ObjectOf(*same->json, "value");
        for (const auto& [member, value] : json_fields::ObjectOf(property, "value").items()) {
            members[member] = value;
            same->memberSources[member] = fileText_;
        }
        same->members = std::move(members);
    } else {
        *same = {&property, &fileText_, &document_, std::nullopt, {}};
    }
}

ComponentMembers TiledObjectReader::Members(const Property& property) {
    if (!property.HasValue()) return json::object();
    // Values as a kept file has them are shared with it; merged ones are the component's own.
    if (!property.members && *property.document)
        return ComponentMembers(std::shared_ptr<const json>(*property.document, &property.Value()));
    return property.Value();
}

void TiledObjectReader::AddComponent(ObjectBlueprint& blueprint, const Property& property) const {
    const json& p = *property.json;
    ComponentBlueprint component;
    component.type = TextOf(p, "propertytype");
    if (component.type.empty()) component.type = TextOf(p, "name");
    component.members = Members(property);
    if (!component.members.get().is_object()) {
        throw LoadError(blueprint.Where() + ", " + component.type +
                        ": its value must be a set of fields");
    }
    component.source = *property.source;
    component.memberSources = property.memberSources;
    auto existing =
        std::find_if(blueprint.components.begin(), blueprint.components.end(),
                     [&](const ComponentBlueprint& c) { return c.type == component.type; });
    if (existing != blueprint.components.end()) {
        throw LoadError(blueprint.Where() + ": component " + component.type + " is given twice");
    }
    blueprint.components.push_back(std::move(component));
}

void TiledObjectReader::AddSprite(const Merged& merged, ObjectBlueprint& blueprint) const {
    const json& tile = *merged.gid;
    if (!tile.is_number_unsigned() || tile.get<std::uint64_t>() > UINT32_MAX) {
        throw LoadError(blueprint.Where() + ": gid must be a tile number of 32 bits, got " +
                        json_fields::ShownValue(tile));
    }
    const auto raw = tile.get<std::uint32_t>();
    const std::uint32_t gid = raw & TileLayerData::kGidMask;
    const TileLayerData::TilesetUse* use = TileLayerData::TilesetOf(*merged.gidTilesets, gid);
    if (!use) {
        throw LoadError(blueprint.Where() + ": tile " + std::to_string(gid) +
                        " is in none of the tilesets of " + assets_.Display(*merged.gidSource));
    }
    json sprite = {{"tileset", use->tileset->source.string()},
                   {"frame", static_cast<int>(gid - use->firstGid)},
                   {"flipX", (raw & TileLayerData::kFlipHorizontal) != 0}};
    for (ComponentBlueprint& component : blueprint.components) {
        if (component.type != "Sprite") continue;
        for (const auto& [key, value] : sprite.items()) {
            if (component.members.get().contains(key)) continue;
            component.members.Own()[key] = value;
            component.memberSources[key] = fileText_;
        }
        return;
    }
    blueprint.components.push_back({"Sprite", sprite, {}, nullptr, {}});
}

void TiledObjectReader::ReadProperties(const Merged& merged, ObjectBlueprint& blueprint) const {
    for (const Property& property : merged.properties) {
        const json& p = *property.json;
        const std::string& name = TextOf(p, "name");
        const std::string type = p.value("type", "string");
        if (type == "class") {
            AddComponent(blueprint, property);
        } else if (name == "layer" && type == "string") {
            blueprint.layer = p.value("value", "");
        } else if (name == "parent" && (type == "string" || type == "object")) {
            if (!p.contains("value")) {
                throw LoadError(blueprint.Where() + ": property 'parent' has no value");
            }
            blueprint.parentName = TextOf(p, "value");
        } else if (name == "children" && (type == "file" || type == "string")) {
            const std::string file = AssetLibrary::Resolve(*property.source, p.value("value", ""));
            OpenNamedFile([&] { return blueprint.Where(); }, file);
            blueprint.children = *assets_.Children(file, frame_.ui, depth_ + 1);
        } else if (name == "runsWhilePaused" && type == "bool") {
            blueprint.runsWhilePaused = p.value("value", false);
        } else if (name == "anchor" && type == "string") {
            blueprint.components.push_back(
                {"UiElement", json{{"anchor", p.value("value", "")}}, {}, nullptr, {}});
        } else {
            throw LoadError(blueprint.Where() + ": unknown property '" + name + "' of type " +
                            type + " (components are class properties)");
        }
    }
}

void TiledObjectReader::PlaceObject(const Merged& merged, ObjectBlueprint& blueprint) const {
    const auto number = [&](const char* key) { return Number(merged.Field(key), key, blueprint); };
    const Vec2 sizePx{number("width"), number("height")};
    blueprint.size = frame_.ToSize(sizePx);
    Vec2 centerPx{number("x"), number("y")};
    const float rotation = number("rotation");
    if (!merged.Flag("point", false)) {
        // Tile objects hang from their bottom-left corner, others from their top-left, and
        // Tiled turns them about that corner (clockwise on its y-down screen).
        const Vec2 half{sizePx.x * 0.5f, merged.gid ? -sizePx.y * 0.5f : sizePx.y * 0.5f};
        const float radians = rotation * 3.14159265f / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        centerPx = centerPx + Vec2{half.x * c - half.y * s, half.x * s + half.y * c};
    }
    const Vec2 local = frame_.ToLocal(centerPx);
    blueprint.position = {local.x, local.y, 0.0f};
    blueprint.rotation = {0.0f, 0.0f, frame_.ui ? rotation : -rotation};
}

ObjectBlueprint TiledObjectReader::Read(const json& object) const {
    if (!object.is_object()) throw LoadError(display_ + ": an object is not a JSON object");
    try {
        return ReadObject(object);
    } catch (const json::exception& error) {
        // Tiled's own fields (visible, id, gid, a property's type...) given another kind.
        throw WrongTypeAt(Where(object), error);
    }
}

ObjectBlueprint TiledObjectReader::ReadObject(const json& object) const {
    for (const char* kind : {"polygon", "polyline", "text"}) {
        if (object.contains(kind))
            throw LoadError(Where(object) + ": " + kind + " objects are not supported");
    }
    const Merged merged = MergeWithTemplate(object);
    ObjectBlueprint blueprint;
    blueprint.source = display_;
    blueprint.file = fileText_;
    blueprint.fileId = IdOf(object);
    blueprint.name = merged.Text("name");
    std::string tag = merged.Text("class");
    if (tag.empty()) tag = merged.Text("type");
    if (!tag.empty()) blueprint.tag = tag;
    blueprint.active = merged.Flag("visible", true);
    ReadProperties(merged, blueprint);
    if (merged.gid) AddSprite(merged, blueprint);
    if (frame_.ui) LayOutOnCanvas(blueprint);
    PlaceObject(merged, blueprint);
    return blueprint;
}

std::vector<ObjectBlueprint> TiledObjectReader::ReadAllObjects(const json& map) const {
    std::vector<ObjectBlueprint> objects;
    ReadObjectsOf(json_fields::ArrayOf(map, "layers"), objects);
    return objects;
}

void TiledObjectReader::ReadObjectsOf(const json& layers,
                                      std::vector<ObjectBlueprint>& objects) const {
    for (const json& layer : layers) {
        const std::string type = TextOf(layer, "type");
        if (type == "group") {
            // Groups are walked in place, depth first, which keeps the listed order. Layers of
            // other types are passed over without an error.
            ReadObjectsOf(json_fields::ArrayOf(layer, "layers"), objects);
        } else if (type == "objectgroup") {
            ReadLayerObjects(layer, objects);
        }
    }
}

void TiledObjectReader::ReadLayerObjects(const json& layer,
                                         std::vector<ObjectBlueprint>& objects) const {
    const bool visible = layer.value("visible", true);
    std::size_t count = 0;
    // The limit covers the whole list, so objects appended by earlier layers are counted before
    // this layer's are added.
    for (const ObjectBlueprint& object : objects) count += object.ObjectCount();
    for (const json& object : json_fields::ArrayOf(layer, "objects")) {
        objects.push_back(Read(object));
        // Only ever switches off: an object hidden by itself stays hidden on a visible layer.
        if (!visible) objects.back().active = false;
        count += objects.back().ObjectCount();
        if (count > AssetLibrary::kMaxSceneObjects) {
            throw LoadError(Where(object) + ": the scene would hold more than " +
                            std::to_string(AssetLibrary::kMaxSceneObjects) +
                            " objects (do templates hold copies of each other?)");
        }
    }
}

}  // namespace engine
