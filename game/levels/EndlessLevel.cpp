#include "game/levels/EndlessLevel.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SeededRandom.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/JsonFields.hpp"
#include "engine/tiled/LoadError.hpp"
#include "engine/tiled/MapStitcher.hpp"
#include "game/levels/RouteMarks.hpp"

namespace game {

using engine::json_fields::ArrayOf;
using engine::json_fields::TextOf;
using nlohmann::json;

namespace {

// How the levels grow, from a little past level 13 on: more pieces and harder ones, until
// the plateau.
constexpr int kFirstPieceCount = 20;
constexpr int kMostPieces = 26;
constexpr int kLevelsPerMorePieces = 2;
constexpr int kPiecesPerCheckpoint = 10;
constexpr int kMostFlatBetween = 3;
// The difficulties a level draws from: the band's top rises first, then its bottom.
constexpr int kEasiestAtFirst = 2;
constexpr int kEasiestAtPlateau = 4;
constexpr int kLevelsPerEasierStep = 6;
constexpr int kHardestAtFirst = 5;
constexpr int kHardestAtPlateau = 7;
constexpr int kLevelsPerHarderStep = 5;
constexpr int kHighestDifficulty = 10;
// A bag of at least two, so that a piece never follows itself.
constexpr std::size_t kFewestInBand = 2;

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

std::filesystem::path CatalogueFile(engine::AssetLibrary& assets) {
    return assets.root() / "config" / "endless_pieces.json";
}

std::filesystem::path PiecesFolder(engine::AssetLibrary& assets) {
    return assets.root() / "scenes";
}

int DifficultyOf(const json& piece, const std::string& where) {
    const json& value = piece.at("difficulty");
    const bool whole = value.is_number() && std::trunc(value.get<double>()) == value.get<double>();
    if (!whole || !(value.get<double>() >= 1 && value.get<double>() <= kHighestDifficulty)) {
        throw engine::LoadError(where + ": the difficulty of " + TextOf(piece, "file") +
                                " must be a whole number from 1 to " +
                                std::to_string(kHighestDifficulty) + ", got " +
                                engine::json_fields::ShownValue(value));
    }
    return static_cast<int>(value.get<double>());
}

Catalogue ReadCatalogue(engine::AssetLibrary& assets) {
    const auto file = CatalogueFile(assets);
    const std::string where = assets.Display(file);
    const json& data = assets.Json(file);
    Catalogue catalogue;
    try {
        for (const json& frame : ArrayOf(data, "frames")) catalogue.frames.push_back(frame);
        for (const json& piece : ArrayOf(data, "pieces")) {
            catalogue.pieces.push_back({piece.at("file"), DifficultyOf(piece, where)});
        }
        catalogue.opener = data.at("opener");
        catalogue.checkpoint = data.at("checkpoint");
        catalogue.flat = data.at("flat");
    } catch (const json::exception& error) {
        throw engine::WrongTypeAt(where, error);
    }
    if (catalogue.frames.empty() || catalogue.pieces.empty()) {
        throw engine::LoadError(where + ": needs frames and pieces");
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

// Levels past the plateau all count as its first; the steps below never overflow.
int StepsIn(int level, int levelsPerStep) {
    const int plateau = EndlessLevel::kFirstLevel + kLevelsPerMorePieces * kMostPieces;
    return (std::min(level, plateau) - EndlessLevel::kFirstLevel) / levelsPerStep;
}

// The pieces a level draws from: those whose difficulty lies in its band.
std::vector<const Catalogue::Piece*> Band(int level, const Catalogue& catalogue,
                                          const std::string& where) {
    const int easiest =
        std::min(kEasiestAtPlateau, kEasiestAtFirst + StepsIn(level, kLevelsPerEasierStep));
    const int hardest =
        std::min(kHardestAtPlateau, kHardestAtFirst + StepsIn(level, kLevelsPerHarderStep));
    std::vector<const Catalogue::Piece*> band;
    for (const Catalogue::Piece& piece : catalogue.pieces) {
        if (piece.difficulty >= easiest && piece.difficulty <= hardest) band.push_back(&piece);
    }
    if (band.size() < kFewestInBand) {
        throw engine::LoadError(where + ": level " + std::to_string(level) +
                                " needs at least two pieces of difficulty " +
                                std::to_string(easiest) + " to " + std::to_string(hardest));
    }
    return band;
}

// Draws every piece of the band once, in an order of its own, before any comes again; a
// fresh round never starts with the piece the last one ended on.
class PieceBag {
  public:
    PieceBag(std::vector<const Catalogue::Piece*> band, engine::Random& random)
        : band_(std::move(band)), random_(random) {}

    const Catalogue::Piece* Next() {
        if (drawn_ == round_.size()) Refill();
        last_ = round_[drawn_++];
        return last_;
    }

  private:
    void Refill() {
        round_ = band_;
        for (std::size_t i = round_.size() - 1; i > 0; --i) {
            std::swap(round_[i],
                      round_[static_cast<std::size_t>(Pick(random_, static_cast<int>(i + 1)))]);
        }
        if (round_.front() == last_) std::swap(round_.front(), round_.back());
        drawn_ = 0;
    }

    std::vector<const Catalogue::Piece*> band_;
    engine::Random& random_;
    std::vector<const Catalogue::Piece*> round_;
    std::size_t drawn_ = 0;
    const Catalogue::Piece* last_ = nullptr;
};

// The files, left to right, between the frame's start and finish; `drawn` gets the pieces
// drawn from the bag.
std::vector<std::string> ChoosePieces(int level, const Catalogue& catalogue, engine::Random& random,
                                      const std::string& where,
                                      std::vector<std::pair<std::string, int>>& drawn) {
    const int count =
        std::min(kMostPieces, kFirstPieceCount + StepsIn(level, kLevelsPerMorePieces));
    PieceBag bag(Band(level, catalogue, where), random);
    std::vector<std::string> files{catalogue.opener};
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % kPiecesPerCheckpoint == 0) files.push_back(catalogue.checkpoint);
        for (int flat = Pick(random, kMostFlatBetween + 1); flat > 0; --flat) {
            files.push_back(catalogue.flat);
        }
        const Catalogue::Piece* piece = bag.Next();
        files.push_back(piece->file);
        drawn.emplace_back(piece->file, piece->difficulty);
    }
    files.push_back(catalogue.flat);
    return files;
}

int SeamOf(const json& frame) {
    for (const json& property : ArrayOf(frame, "properties")) {
        if (TextOf(property, "name") == "pieceSeam") return property.at("value");
    }
    return 0;
}

// The route's marks leave the map with their layer: the game itself has no use for them.
std::vector<float> TakeRoute(json& map) {
    std::vector<float> route = RouteMarks(map);
    json layers = json::array();
    for (json& layer : map["layers"]) {
        if (TextOf(layer, "name") != kRouteLayer) layers.push_back(std::move(layer));
    }
    map["layers"] = std::move(layers);
    return route;
}

}  // namespace

std::filesystem::path EndlessLevel::File(const std::filesystem::path& assetsRoot) {
    return assetsRoot / "scenes" / "endless.tmj";
}

int EndlessLevel::FrameOf(int level, int frameCount) {
    engine::SeededRandom random(SeedOf(level));
    return Pick(random, frameCount);
}

namespace {

// What the generator chooses for a level: the frame and the files set into it.
struct Choice {
    std::string frame;
    std::vector<std::string> files;
    std::vector<std::pair<std::string, int>> drawn;
};

Choice Choose(int level, engine::AssetLibrary& assets) {
    const Catalogue catalogue = ReadCatalogue(assets);
    engine::SeededRandom random(SeedOf(level));
    Choice choice;
    choice.frame = catalogue.frames[static_cast<std::size_t>(
        Pick(random, static_cast<int>(catalogue.frames.size())))];
    choice.files =
        ChoosePieces(level, catalogue, random, assets.Display(CatalogueFile(assets)), choice.drawn);
    return choice;
}

}  // namespace

std::vector<std::pair<std::string, int>> EndlessLevel::Pieces(int level,
                                                              engine::AssetLibrary& assets) {
    return Choose(level, assets).drawn;
}

EndlessLevel::Made EndlessLevel::Make(int level, engine::AssetLibrary& assets) {
    Choice choice = Choose(level, assets);
    const auto folder = PiecesFolder(assets);
    const auto frameFile = folder / choice.frame;
    const json& frame = assets.Json(frameFile);
    engine::MapStitcher::Options options;
    try {
        options.seamColumn = SeamOf(frame);
    } catch (const json::exception& error) {
        throw engine::WrongTypeAt(assets.Display(frameFile), error);
    }
    options.swappedTilesets = "/terrain";
    options.xFields = {{"CameraFollow", "xMax"}};
    engine::MapStitcher stitcher(assets, File(assets.root()), frame, options);
    for (const std::string& file : choice.files) stitcher.Add(folder / file);
    Made made;
    made.map = stitcher.Finish();
    made.map.erase("properties");
    made.route = TakeRoute(made.map);
    made.pieces = std::move(choice.drawn);
    return made;
}

}  // namespace game
