#include "game/levels/EndlessLevel.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/SeededRandom.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/JsonFields.hpp"
#include "engine/tiled/LoadError.hpp"
#include "game/levels/RouteMarks.hpp"

namespace game {

using engine::json_fields::ArrayOf;
using engine::json_fields::TextOf;
using nlohmann::json;

namespace {

constexpr float kTile = engine::AssetLibrary::kPixelsPerUnit;
// How the levels grow: more pieces and harder ones, up to these.
constexpr int kFirstPieceCount = 16;
constexpr int kMostPieces = 26;
constexpr int kHardestPiece = 5;
constexpr int kLevelsPerStep = 4;
constexpr int kMostFlatBetween = 3;

// The pieces' catalogue: the frames (one per look) and the pieces with their difficulty.
struct Catalogue {
    std::vector<std::string> frames;
    struct Piece {
        std::string file;
        int difficulty;
    };
    std::vector<Piece> pieces;
    std::string opener, checkpoint, flat;
};

std::filesystem::path PiecesFolder(engine::AssetLibrary& assets) {
    return assets.root() / "scenes";
}

Catalogue ReadCatalogue(engine::AssetLibrary& assets) {
    const auto file = assets.root() / "config" / "endless_pieces.json";
    const json& data = assets.Json(file);
    Catalogue catalogue;
    try {
        for (const json& frame : ArrayOf(data, "frames")) catalogue.frames.push_back(frame);
        for (const json& piece : ArrayOf(data, "pieces")) {
            catalogue.pieces.push_back({piece.at("file"), piece.at("difficulty")});
        }
        catalogue.opener = data.at("opener");
        catalogue.checkpoint = data.at("checkpoint");
        catalogue.flat = data.at("flat");
    } catch (const json::exception& error) {
        throw engine::WrongTypeAt(assets.Display(file), error);
    }
    if (catalogue.frames.empty() || catalogue.pieces.empty()) {
        throw engine::LoadError(assets.Display(file) + ": needs frames and pieces");
    }
    return catalogue;
}

// The seed is the level number, spread over the generator's state.
std::uint32_t SeedOf(int level) {
    return static_cast<std::uint32_t>(level) * 2654435761u ^ 0x5EEDu;
}

int Pick(engine::Random& random, int count) {
    return std::min(count - 1, static_cast<int>(random.Uniform01() * static_cast<float>(count)));
}

// The frame is the generator's first pick.
int PickFrame(engine::Random& random, int frameCount) {
    return Pick(random, frameCount);
}

// The files, left to right, between the frame's start and finish.
std::vector<std::string> ChoosePieces(int level, const Catalogue& catalogue,
                                      engine::Random& random) {
    const int step = (level - EndlessLevel::kFirstLevel) / kLevelsPerStep;
    const int count = std::min(kMostPieces, kFirstPieceCount + step);
    const int hardest = std::min(kHardestPiece, 1 + step);
    std::vector<const Catalogue::Piece*> allowed;
    for (const Catalogue::Piece& piece : catalogue.pieces) {
        if (piece.difficulty <= hardest) allowed.push_back(&piece);
    }
    std::vector<std::string> files{catalogue.opener};
    for (int i = 0; i < count; ++i) {
        if (i == count / 2) files.push_back(catalogue.checkpoint);
        for (int flat = Pick(random, kMostFlatBetween + 1); flat > 0; --flat) {
            files.push_back(catalogue.flat);
        }
        // Two draws, the harder kept: harder pieces grow common as more are allowed.
        const Catalogue::Piece* first = allowed[Pick(random, static_cast<int>(allowed.size()))];
        const Catalogue::Piece* second = allowed[Pick(random, static_cast<int>(allowed.size()))];
        files.push_back((first->difficulty >= second->difficulty ? first : second)->file);
    }
    files.push_back(catalogue.flat);
    return files;
}

// Tile numbers of one map's tile sets, carried over into the made map's.
class TileNumbers {
  public:
    TileNumbers(engine::AssetLibrary& assets, std::filesystem::path folder, json& tilesets)
        : assets_(assets), folder_(std::move(folder)), tilesets_(tilesets) {
        for (const json& use : tilesets_) {
            firstBySource_[use.at("source")] = use.at("firstgid");
            next_ = std::max(next_, use.at("firstgid").get<std::uint32_t>() + TileCount(use));
        }
        for (const json& use : tilesets_) {
            const std::string source = use.at("source");
            if (source.find("/terrain") != std::string::npos) lookTerrain_ = source;
        }
    }

    // A piece's tile number in the made map; the pieces' terrain takes the frame's look.
    std::uint32_t Carry(const json& pieceTilesets, std::uint32_t gid) {
        if (gid == 0) return 0;
        const json* owner = nullptr;
        for (const json& use : pieceTilesets) {
            if (use.at("firstgid").get<std::uint32_t>() <= gid &&
                (!owner || use.at("firstgid") > owner->at("firstgid"))) {
                owner = &use;
            }
        }
        if (!owner) throw engine::LoadError("a piece's tile lies in none of its tile sets");
        std::string source = owner->at("source");
        if (source.find("/terrain") != std::string::npos && !lookTerrain_.empty()) {
            source = lookTerrain_;
        }
        return First(source) + gid - owner->at("firstgid").get<std::uint32_t>();
    }

  private:
    std::uint32_t TileCount(const json& use) {
        const auto file = engine::AssetLibrary::Resolve(folder_ / "endless.tmj", use.at("source"));
        return assets_.Json(file).value("tilecount", 0u);
    }
    std::uint32_t First(const std::string& source) {
        if (auto found = firstBySource_.find(source); found != firstBySource_.end()) {
            return found->second;
        }
        const json use = {{"firstgid", next_}, {"source", source}};
        tilesets_.push_back(use);
        firstBySource_[source] = next_;
        next_ += TileCount(use);
        return use["firstgid"];
    }

    engine::AssetLibrary& assets_;
    std::filesystem::path folder_;
    json& tilesets_;
    std::map<std::string, std::uint32_t> firstBySource_;
    std::uint32_t next_ = 1;
    std::string lookTerrain_;
};

const json* LayerNamed(const json& map, const std::string& name) {
    for (const json& layer : ArrayOf(map, "layers")) {
        if (TextOf(layer, "name") == name) return &layer;
    }
    return nullptr;
}

// Puts the pieces between the frame's start and finish.
class Splicer {
  public:
    Splicer(engine::AssetLibrary& assets, const std::filesystem::path& folder, const json& frame)
        : assets_(assets),
          folder_(folder),
          made_(frame),
          numbers_(assets, folder, made_["tilesets"]) {
        for (const json& property : ArrayOf(frame, "properties")) {
            if (TextOf(property, "name") == "pieceSeam") seam_ = property.at("value");
        }
        height_ = frame.at("height");
        nextId_ = frame.at("nextobjectid");
        for (json& layer : made_["layers"]) {
            if (TextOf(layer, "type") == "tilelayer") columns_[TextOf(layer, "name")] = {};
        }
        made_.erase("properties");
    }

    void Add(const std::string& file) {
        const auto path = folder_ / file;
        const json& piece = assets_.Json(path);
        if (piece.value("height", 0) != height_) {
            throw engine::LoadError(assets_.Display(path) +
                                    ": a piece must be as high as the frame");
        }
        const int width = piece.at("width");
        for (auto& [name, columns] : columns_) AddColumns(piece, name, width, columns);
        AddObjects(piece);
        for (float mark : RouteMarks(piece)) route_.push_back(mark + static_cast<float>(added_));
        added_ += width;
    }

    EndlessLevel::Made Finish() {
        const int frameWidth = made_.at("width");
        made_["width"] = frameWidth + added_;
        json layers = json::array();
        for (json& layer : made_["layers"]) {
            const std::string name = TextOf(layer, "name");
            if (name == kRouteLayer) continue;
            if (TextOf(layer, "type") == "tilelayer") FinishTiles(layer, frameWidth);
            // The interface keeps to the screen.
            if (TextOf(layer, "type") == "objectgroup" && name != "Interface") {
                FinishObjects(layer, name == "World");
            }
            layers.push_back(std::move(layer));
        }
        made_["layers"] = std::move(layers);
        made_["nextobjectid"] = nextId_;
        for (float& mark : route_) mark += static_cast<float>(seam_);
        return {std::move(made_), std::move(route_)};
    }

  private:
    void AddColumns(const json& piece, const std::string& name, int width,
                    std::vector<std::vector<std::uint32_t>>& columns) {
        const json* layer = LayerNamed(piece, name);
        for (int c = 0; c < width; ++c) {
            std::vector<std::uint32_t> column(static_cast<std::size_t>(height_), 0u);
            for (int r = 0; layer && r < height_; ++r) {
                const std::uint32_t gid = layer->at("data").at(r * width + c);
                column[static_cast<std::size_t>(r)] = numbers_.Carry(piece.at("tilesets"), gid);
            }
            columns.push_back(std::move(column));
        }
    }

    void AddObjects(const json& piece) {
        const json* world = LayerNamed(piece, "World");
        if (!world) return;
        for (json object : ArrayOf(*world, "objects")) {
            object["id"] = nextId_++;
            object["x"] = object.value("x", 0.0f) + static_cast<float>(added_) * kTile;
            pieceObjects_.push_back(std::move(object));
        }
    }

    void FinishTiles(json& layer, int frameWidth) {
        const auto& columns = columns_[TextOf(layer, "name")];
        const json& old = layer["data"];
        const int width = frameWidth + added_;
        json data = json::array();
        for (int r = 0; r < height_; ++r) {
            for (int c = 0; c < width; ++c) {
                if (c < seam_) {
                    data.push_back(old.at(r * frameWidth + c));
                } else if (c < seam_ + added_) {
                    data.push_back(
                        columns[static_cast<std::size_t>(c - seam_)][static_cast<std::size_t>(r)]);
                } else {
                    data.push_back(old.at(r * frameWidth + c - added_));
                }
            }
        }
        layer["data"] = std::move(data);
        layer["width"] = width;
    }

    // The frame's finish moves right past the pieces; what spans the seam (the pit's kill
    // area, the camera's reach) stretches over them.
    void FinishObjects(json& layer, bool world) {
        const float seamPx = static_cast<float>(seam_) * kTile;
        const float addedPx = static_cast<float>(added_) * kTile;
        for (json& object : layer["objects"]) {
            const float x = object.value("x", 0.0f);
            const float width = object.value("width", 0.0f);
            if (x >= seamPx) {
                object["x"] = x + addedPx;
            } else if (x + width > seamPx) {
                object["width"] = width + addedPx;
            }
            for (json& property : object["properties"]) {
                if (TextOf(property, "name") == "CameraFollow") {
                    property["value"]["xMax"] =
                        property["value"].value("xMax", 0.0f) + static_cast<float>(added_);
                }
            }
        }
        if (!world) return;
        for (json& object : pieceObjects_) {
            object["x"] = object.value("x", 0.0f) + seamPx;
            layer["objects"].push_back(std::move(object));
        }
        pieceObjects_.clear();
    }

    engine::AssetLibrary& assets_;
    std::filesystem::path folder_;
    json made_;
    TileNumbers numbers_;
    int seam_ = 0;
    int height_ = 0;
    int added_ = 0;
    int nextId_ = 1;
    std::map<std::string, std::vector<std::vector<std::uint32_t>>> columns_;
    std::vector<json> pieceObjects_;
    std::vector<float> route_;
};

}  // namespace

std::filesystem::path EndlessLevel::File(const std::filesystem::path& assetsRoot) {
    return assetsRoot / "scenes" / "endless.tmj";
}

int EndlessLevel::FrameOf(int level, int frameCount) {
    engine::SeededRandom random(SeedOf(level));
    return PickFrame(random, frameCount);
}

EndlessLevel::Made EndlessLevel::Make(int level, engine::AssetLibrary& assets) {
    const Catalogue catalogue = ReadCatalogue(assets);
    engine::SeededRandom random(SeedOf(level));
    const auto folder = PiecesFolder(assets);
    const std::string& frame = catalogue.frames[static_cast<std::size_t>(
        PickFrame(random, static_cast<int>(catalogue.frames.size())))];
    try {
        Splicer splicer(assets, folder, assets.Json(folder / frame));
        for (const std::string& piece : ChoosePieces(level, catalogue, random)) splicer.Add(piece);
        return splicer.Finish();
    } catch (const json::exception& error) {
        throw engine::WrongTypeAt(assets.Display(folder / frame), error);
    }
}

}  // namespace game
