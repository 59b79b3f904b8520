#include "engine/tiled/MapStitcher.hpp"

#include <algorithm>

#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/JsonFields.hpp"
#include "engine/tiled/LoadError.hpp"

namespace engine {

using json_fields::ArrayOf;
using json_fields::TextOf;
using nlohmann::json;

namespace {

constexpr float kTile = AssetLibrary::kPixelsPerUnit;

const json* LayerNamed(const json& map, const std::string& name) {
    for (const json& layer : ArrayOf(map, "layers")) {
        if (TextOf(layer, "name") == name) return &layer;
    }
    return nullptr;
}

bool IsTileLayer(const json& layer) {
    return TextOf(layer, "type") == "tilelayer";
}

bool IsObjectLayer(const json& layer) {
    return TextOf(layer, "type") == "objectgroup";
}

bool OnScreen(const json& layer) {
    for (const json& property : ArrayOf(layer, "properties")) {
        if (TextOf(property, "name") == "ui") return property.value("value", false);
    }
    return false;
}

std::uint32_t FirstGid(const json& use) {
    return use.at("firstgid").get<std::uint32_t>();
}

// Runs `step`, reporting a value of the wrong kind as a LoadError naming `where`.
template <typename Step>
auto ReadingAt(const std::string& where, Step step) {
    try {
        return step();
    } catch (const json::exception& error) {
        throw WrongTypeAt(where, error);
    }
}

}  // namespace

MapStitcher::MapStitcher(AssetLibrary& assets, std::filesystem::path frameFile, const json& frame,
                         Options options)
    : assets_(assets), file_(std::move(frameFile)), options_(std::move(options)), made_(frame) {
    ReadingAt(assets_.Display(file_), [&] {
        height_ = made_.at("height");
        nextId_ = made_.at("nextobjectid");
        if (options_.seamColumn < 0 || options_.seamColumn > made_.at("width").get<int>()) {
            throw LoadError(assets_.Display(file_) + ": the seam lies outside the map");
        }
        for (const json& use : made_["tilesets"]) {
            const std::string source = use.at("source");
            firstBySource_[source] = FirstGid(use);
            nextGid_ = std::max(nextGid_, FirstGid(use) + TileCount(source));
            if (!options_.swappedTilesets.empty() &&
                source.find(options_.swappedTilesets) != std::string::npos) {
                frameSwapped_ = source;
            }
        }
        for (const json& layer : made_["layers"]) {
            if (IsTileLayer(layer)) columns_[TextOf(layer, "name")] = {};
        }
        return 0;
    });
}

void MapStitcher::Add(const std::filesystem::path& pieceFile) {
    const json& piece = assets_.Json(pieceFile);
    ReadingAt(assets_.Display(pieceFile), [&] {
        if (piece.value("height", 0) != height_) {
            throw LoadError(assets_.Display(pieceFile) + ": a piece must be as high as the frame");
        }
        const int width = piece.at("width");
        for (auto& [name, columns] : columns_) {
            AddColumns(piece, assets_.Display(pieceFile), name, width, columns);
        }
        AddObjects(piece);
        added_ += width;
        return 0;
    });
}

json MapStitcher::Finish() {
    return ReadingAt(assets_.Display(file_), [&] {
        const int frameWidth = made_.at("width");
        made_["width"] = frameWidth + added_;
        for (json& layer : made_["layers"]) {
            if (IsTileLayer(layer)) FinishTiles(layer, frameWidth);
            if (IsObjectLayer(layer) && !OnScreen(layer)) FinishObjects(layer);
        }
        made_["nextobjectid"] = nextId_;
        return std::move(made_);
    });
}

void MapStitcher::AddColumns(const json& piece, const std::string& where, const std::string& name,
                             int width, std::vector<Column>& columns) {
    const json* layer = LayerNamed(piece, name);
    for (int c = 0; c < width; ++c) {
        Column column(static_cast<std::size_t>(height_), 0u);
        for (int r = 0; layer && r < height_; ++r) {
            const std::uint32_t gid = layer->at("data").at(r * width + c);
            column[static_cast<std::size_t>(r)] = Carry(piece.at("tilesets"), gid, where);
        }
        columns.push_back(std::move(column));
    }
}

void MapStitcher::AddObjects(const json& piece) {
    for (const json& layer : ArrayOf(piece, "layers")) {
        if (!IsObjectLayer(layer)) continue;
        auto& objects = pieceObjects_[TextOf(layer, "name")];
        for (json object : ArrayOf(layer, "objects")) {
            object["id"] = nextId_++;
            object["x"] = object.value("x", 0.0f) + static_cast<float>(added_) * kTile;
            objects.push_back(std::move(object));
        }
    }
}

void MapStitcher::FinishTiles(json& layer, int frameWidth) {
    const auto& columns = columns_[TextOf(layer, "name")];
    const int seam = options_.seamColumn;
    const json& old = layer["data"];
    const int width = frameWidth + added_;
    json data = json::array();
    for (int r = 0; r < height_; ++r) {
        for (int c = 0; c < width; ++c) {
            if (c < seam) {
                data.push_back(old.at(r * frameWidth + c));
            } else if (c < seam + added_) {
                data.push_back(
                    columns[static_cast<std::size_t>(c - seam)][static_cast<std::size_t>(r)]);
            } else {
                data.push_back(old.at(r * frameWidth + c - added_));
            }
        }
    }
    layer["data"] = std::move(data);
    layer["width"] = width;
}

void MapStitcher::FinishObjects(json& layer) {
    const float seamPx = static_cast<float>(options_.seamColumn) * kTile;
    const float addedPx = static_cast<float>(added_) * kTile;
    for (json& object : layer["objects"]) {
        const float x = object.value("x", 0.0f);
        const float width = object.value("width", 0.0f);
        if (x >= seamPx) {
            object["x"] = x + addedPx;
        } else if (x + width > seamPx) {
            object["width"] = width + addedPx;
        }
        MoveXFields(object);
    }
    auto pieces = pieceObjects_.find(TextOf(layer, "name"));
    if (pieces == pieceObjects_.end()) return;
    for (json& object : pieces->second) {
        object["x"] = object.value("x", 0.0f) + seamPx;
        layer["objects"].push_back(std::move(object));
    }
    pieceObjects_.erase(pieces);
}

void MapStitcher::MoveXFields(json& object) {
    for (json& property : object["properties"]) {
        for (const XField& moved : options_.xFields) {
            if (TextOf(property, "name") != moved.component) continue;
            json& value = property["value"];
            const float x = value.value(moved.field, 0.0f);
            if (x >= static_cast<float>(options_.seamColumn)) {
                value[moved.field] = x + static_cast<float>(added_);
            }
        }
    }
}

// A piece's tile number in the stitched map.
std::uint32_t MapStitcher::Carry(const json& pieceTilesets, std::uint32_t gid,
                                 const std::string& where) {
    if (gid == 0) return 0;
    const json* owner = nullptr;
    for (const json& use : pieceTilesets) {
        if (FirstGid(use) <= gid && (!owner || FirstGid(use) > FirstGid(*owner))) owner = &use;
    }
    if (!owner)
        throw LoadError(where + ": tile " + std::to_string(gid) + " lies in none of its tile sets");
    std::string source = owner->at("source");
    if (!frameSwapped_.empty() && source.find(options_.swappedTilesets) != std::string::npos) {
        source = frameSwapped_;
    }
    return First(source) + gid - FirstGid(*owner);
}

std::uint32_t MapStitcher::First(const std::string& source) {
    if (auto found = firstBySource_.find(source); found != firstBySource_.end()) {
        return found->second;
    }
    const std::uint32_t first = nextGid_;
    made_["tilesets"].push_back({{"firstgid", first}, {"source", source}});
    firstBySource_[source] = first;
    nextGid_ += TileCount(source);
    return first;
}

std::uint32_t MapStitcher::TileCount(const std::string& source) {
    return assets_.Json(AssetLibrary::Resolve(file_, source)).value("tilecount", 0u);
}

}  // namespace engine
