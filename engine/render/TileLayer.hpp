#pragma once
// A tile layer of a scene map: draws its tiles and, on a physics layer, becomes solid
// ground made of as few boxes as the tiles allow.
#include <box2d/box2d.h>

#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/tiled/SceneDescription.hpp"

namespace engine {

class TileLayer : public Component {
  public:
    ~TileLayer() override;

    void SetTiles(std::shared_ptr<const TileLayerData> tiles) { tiles_ = std::move(tiles); }
    const TileLayerData* tiles() const { return tiles_.get(); }
    void Prepare() override;
    // A hidden layer is no ground.
    void OnActiveChanged(bool active) override;

    struct Box {
        int column, row, width, height;  // in tiles, rows from the top
    };
    // The solid tiles merged into rectangles: runs along each row, then equal runs of
    // neighbouring rows together, so the player slides over no seams.
    static std::vector<Box> MergeSolidTiles(const TileLayerData& tiles);

  private:
    std::shared_ptr<const TileLayerData> tiles_;
    b2Body* body_ = nullptr;
};

}  // namespace engine
