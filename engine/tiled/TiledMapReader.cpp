#include "engine/tiled/TiledMapReader.hpp"

#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/JsonFields.hpp"
#include "engine/tiled/LoadError.hpp"
#include "engine/tiled/TiledColor.hpp"
#include "engine/tiled/TiledObjectReader.hpp"

namespace engine {

using json_fields::ClassOf;
using json_fields::FloatOf;
using json_fields::IntOf;
using json_fields::MemberOf;
using json_fields::TextOf;
using nlohmann::json;

namespace {

// The custom properties of a layer that the engine reads; anything else is an error.
json LayerProperties(const json& layer, std::initializer_list<const char*> allowed,
                     const std::string& where) {
    // Only the names are checked here. A value of the wrong kind fails where the caller reads it,
    // and the resulting JSON error is reported with the layer's name. If a name occurs twice, the
    // last value stays.
    json found = json::object();
    for (const json& property : json_fields::ArrayOf(layer, "properties")) {
        const std::string name = TextOf(property, "name");
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
            throw LoadError(where + ": unknown layer property '" + name + "'");
        }
        found[name] = property.value("value", json());
    }
    return found;
}

}  // namespace

TiledMapReader::TiledMapReader(AssetLibrary& assets, std::filesystem::path file)
    : assets_(assets), file_(std::move(file)) {}

std::string TiledMapReader::LayerWhere(const json& layer) const {
    return assets_.Display(file_) + ", layer '" + TextOf(layer, "name") + "'";
}

// Runs before anything else is read, so the later steps can count on an orthogonal, finite map
// with a list of layers. A root that is no JSON object has no "type" and fails the first test.
void TiledMapReader::CheckMap(const json& map) const {
    const std::string where = assets_.Display(file_);
    if (TextOf(map, "type") != "map") throw LoadError(where + ": not a Tiled map");
    if (TextOf(map, "orientation") != "orthogonal")
        throw LoadError(where + ": the map must be orthogonal");
    if (map.value("infinite", false)) throw LoadError(where + ": infinite maps are not supported");
    const int tile = static_cast<int>(AssetLibrary::kPixelsPerUnit);
    // The fallback of 0 makes a missing tile size fail like a wrong one. One tile is one world
    // unit, which is why ReadMap can use the map's size in tiles directly as its size in units.
    if (IntOf(map, "tilewidth", 0, where) != tile || IntOf(map, "tileheight", 0, where) != tile) {
        throw LoadError(where + ": tiles must be " + std::to_string(tile) + "×" +
                        std::to_string(tile) + " pixels (one world unit)");
    }
    if (!MemberOf(map, "layers").is_array()) throw LoadError(where + ": the map has no layers");
}

SceneDescription TiledMapReader::Read() {
    document_ = assets_.Document(file_);
    return Read(*document_);
}

SceneDescription TiledMapReader::Read(const json& map) {
    try {
        return ReadMap(map);
    } catch (const json::exception& error) {
        throw WrongTypeAt(assets_.Display(file_), error);
    }
}

SceneDescription TiledMapReader::ReadMap(const json& map) {
    CheckMap(map);
    SceneDescription scene;
    scene.source = assets_.Display(file_);
    const float tiles = AssetLibrary::kPixelsPerUnit;
    const int width = IntOf(map, "width", 0, scene.source);
    const int height = IntOf(map, "height", 0, scene.source);
    // Needed by the image and object layers, so it must be set before ReadLayers. A map 10 tiles
    // high gives 1280 pixels.
    heightPx_ = static_cast<float>(height) * tiles;
    scene.sizeUnits = {static_cast<float>(width), static_cast<float>(height)};
    if (map.contains("backgroundcolor")) {
        const auto color = ParseTiledColor(TextOf(map, "backgroundcolor"));
        if (!color) {
            throw LoadError(scene.source + ": backgroundcolor must read #rrggbb or #aarrggbb");
        }
        scene.background = *color;
    }
    // Tile layers check their tile numbers against this list and keep a copy of it, so it too has
    // to be ready before the layers.
    tilesets_ =
        TiledObjectReader::ReadTilesets(assets_, file_, json_fields::ArrayOf(map, "tilesets"));
    ReadLayers(MemberOf(map, "layers"), scene);
    return scene;
}

void TiledMapReader::ReadLayers(const json& layers, SceneDescription& scene) {
    for (const json& layer : layers) {
        // Groups come back through this function, so the innermost layer turns the JSON error into
        // a LoadError. The outer levels do not catch that type, and the message keeps the name of
        // the layer at fault.
        try {
            ReadLayer(layer, scene);
        } catch (const json::exception& error) {
            throw WrongTypeAt(LayerWhere(layer), error);
        }
    }
}

void TiledMapReader::ReadLayer(const json& layer, SceneDescription& scene) {
    const std::string type = TextOf(layer, "type");
    if (type == "tilelayer")
        ReadTileLayer(layer, scene);
    else if (type == "imagelayer")
        ReadImageLayer(layer, scene);
    else if (type == "objectgroup")
        ReadObjectLayer(layer, scene);
    else if (type == "group")
        ReadLayers(json_fields::ArrayOf(layer, "layers"), scene);
    else
        throw LoadError(LayerWhere(layer) + ": unknown layer type '" + type + "'");
}

void TiledMapReader::ReadTileLayer(const json& layer, SceneDescription& scene) {
    const std::string where = LayerWhere(layer);
    const json& tiles = MemberOf(layer, "data");
    if (!tiles.is_array()) throw LoadError(where + ": save tile layers as CSV (uncompressed)");
    const json properties = LayerProperties(layer, {"physicsLayer"}, where);
    auto data = std::make_shared<TileLayerData>();
    data->width = IntOf(layer, "width", 0, where);
    data->height = IntOf(layer, "height", 0, where);
    data->tilesets = tilesets_;
    data->opacity = FloatOf(layer, "opacity", 1.0f, where);
    data->physicsLayer = properties.value("physicsLayer", "");
    data->gids.reserve(tiles.size());
    for (const json& gid : tiles) {
        // Tile numbers are 32 bits; a larger one would be cut to another tile.
        if (!gid.is_number_unsigned() || gid.get<std::uint64_t>() > UINT32_MAX) {
            throw LoadError(where + ": tile data must be numbers of 32 bits");
        }
        const auto value = gid.get<std::uint32_t>();
        const std::uint32_t tile = value & TileLayerData::kGidMask;
        if (tile != 0 && !TileLayerData::TilesetOf(tilesets_, tile)) {
            throw LoadError(where + ": tile " + std::to_string(tile) +
                            " is in none of the map's tilesets");
        }
        data->gids.push_back(value);
    }
    // Counted in 64 bits: sizes from the file may be negative or multiply past an int.
    const std::int64_t cells = std::int64_t{data->width} * data->height;
    if (data->width < 0 || data->height < 0 ||
        static_cast<std::int64_t>(data->gids.size()) != cells) {
        throw LoadError(where + ": tile data does not match the layer's size");
    }
    ObjectBlueprint blueprint;
    blueprint.name = TextOf(layer, "name");
    blueprint.source = scene.source;
    blueprint.file = file_.string();
    blueprint.layer = data->physicsLayer;
    blueprint.active = layer.value("visible", true);
    const float ppu = AssetLibrary::kPixelsPerUnit;
    blueprint.position = {FloatOf(layer, "offsetx", 0.0f, where) / ppu,
                          -FloatOf(layer, "offsety", 0.0f, where) / ppu, 0.0f};
    blueprint.size = scene.sizeUnits;
    blueprint.components.push_back({"TileLayer", json::object(), {}, data, {}});
    scene.objects.push_back(std::move(blueprint));
}

void TiledMapReader::ReadImageLayer(const json& layer, SceneDescription& scene) {
    const std::string where = LayerWhere(layer);
    const json properties = LayerProperties(layer, {"scale"}, where);
    const std::string image = TextOf(layer, "image");
    if (image.empty()) throw LoadError(where + ": the image layer has no image");
    const float ppu = AssetLibrary::kPixelsPerUnit;
    json members = {
        {"image", AssetLibrary::Resolve(file_, image)},
        {"parallaxX", FloatOf(layer, "parallaxx", 1.0f, where)},
        {"parallaxY", FloatOf(layer, "parallaxy", 1.0f, where)},
        {"repeatX", layer.value("repeatx", false)},
        {"opacity", FloatOf(layer, "opacity", 1.0f, where)},
        {"scale", FloatOf(properties, "scale", 1.0f, where)},
    };
    ObjectBlueprint blueprint;
    blueprint.name = TextOf(layer, "name");
    blueprint.source = scene.source;
    blueprint.file = file_.string();
    blueprint.active = layer.value("visible", true);
    // The image's top-left corner, in world units.
    blueprint.position = {FloatOf(layer, "offsetx", 0.0f, where) / ppu,
                          (heightPx_ - FloatOf(layer, "offsety", 0.0f, where)) / ppu, 0.0f};
    blueprint.components.push_back({"Backdrop", members, {}, nullptr, {}});
    scene.objects.push_back(std::move(blueprint));
}

void TiledMapReader::ReadObjectLayer(const json& layer, SceneDescription& scene) {
    const std::string where = LayerWhere(layer);
    const json properties = LayerProperties(layer, {"ui"}, where);
    const bool ui = properties.value("ui", false) || ClassOf(layer) == "ui";
    CoordinateFrame frame;
    frame.ui = ui;
    frame.originPx = ui ? Vec2{0, 0} : Vec2{0, heightPx_};
    TiledObjectReader(assets_, file_, tilesets_, frame, 0, document_)
        .ReadLayerObjects(layer, scene.objects);
}

}  // namespace engine
