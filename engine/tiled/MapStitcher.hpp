#pragma once
// Stitches Tiled maps: the columns of piece maps, one after another, set into a frame map
// at a seam column. What lies right of the seam moves right past the pieces; an object
// that spans the seam (an area under the whole map, say) stretches over them. The pieces'
// tiles keep their pictures in the stitched map's tile sets, and their objects join the
// frame's layer of the same name. Layers laid out on the screen (`ui`) stay as they are.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class AssetLibrary;

class MapStitcher {
  public:
    // A component's field that holds an x position in world units, such as the right
    // edge of a camera's reach: moved like an object when it lies past the seam.
    struct XField {
        std::string component;
        std::string field;
    };
    struct Options {
        int seamColumn = 0;
        // A piece's tile set whose source contains this text draws with the frame's tile
        // set that contains it too (the frame's look); empty: none.
        std::string swappedTilesets;
        std::vector<XField> xFields;
    };

    // `frame` is read as if it lay at `frameFile`; the pieces' tile sets resolve from
    // beside it. Throws a LoadError naming the file when a map does not fit.
    MapStitcher(AssetLibrary& assets, std::filesystem::path frameFile, const nlohmann::json& frame,
                Options options);

    void Add(const std::filesystem::path& pieceFile);
    nlohmann::json Finish();

  private:
    using Column = std::vector<std::uint32_t>;

    void AddColumns(const nlohmann::json& piece, const std::string& where, const std::string& layer,
                    int width, std::vector<Column>& columns);
    void AddObjects(const nlohmann::json& piece);
    void FinishTiles(nlohmann::json& layer, int frameWidth);
    void FinishObjects(nlohmann::json& layer);
    void MoveXFields(nlohmann::json& object);
    std::uint32_t Carry(const nlohmann::json& pieceTilesets, std::uint32_t gid,
                        const std::string& where);
    std::uint32_t First(const std::string& source);
    std::uint32_t TileCount(const std::string& source);

    AssetLibrary& assets_;
    std::filesystem::path file_;
    Options options_;
    nlohmann::json made_;
    int height_ = 0;
    int added_ = 0;
    int nextId_ = 1;
    std::map<std::string, std::vector<Column>> columns_;
    std::map<std::string, std::vector<nlohmann::json>> pieceObjects_;
    std::map<std::string, std::uint32_t> firstBySource_;
    std::uint32_t nextGid_ = 1;
    std::string frameSwapped_;
};

}  // namespace engine
