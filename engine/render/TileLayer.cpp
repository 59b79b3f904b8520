#include "engine/render/TileLayer.hpp"

#include <map>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

TileLayer::~TileLayer() {
    if (body_) PhysicsWorld::Of(scene()).world().DestroyBody(body_);
}

std::vector<TileLayer::Box> TileLayer::MergeSolidTiles(const TileLayerData& tiles) {
    std::vector<Box> done;
    std::map<std::pair<int, int>, Box> open;  // (first column, width) → box growing downward
    auto solid = [&tiles](int row, int column) {
        return (tiles.gids[row * tiles.width + column] & TileLayerData::kGidMask) != 0;
    };
    for (int row = 0; row < tiles.height; ++row) {
        std::map<std::pair<int, int>, Box> next;
        int column = 0;
        while (column < tiles.width) {
            if (!solid(row, column)) {
                ++column;
                continue;
            }
            int end = column;
            while (end < tiles.width && solid(row, end)) ++end;
            const std::pair<int, int> key{column, end - column};
            auto above = open.find(key);
            if (above != open.end()) {
                Box grown = above->second;
                ++grown.height;
                next.emplace(key, grown);
                open.erase(above);
            } else {
                next.emplace(key, Box{column, row, end - column, 1});
            }
            column = end;
        }
        // Whatever is still open found no equal run in this row and is finished. With rows "##",
        // "##", "#.", the third row closes a box 2 wide and 2 high and opens one of 1 × 1.
        for (const auto& [key, box] : open) done.push_back(box);
        open = std::move(next);
    }
    for (const auto& [key, box] : open) done.push_back(box);
    return done;
}

void TileLayer::Prepare() {
    if (!tiles_ || tiles_->physicsLayer.empty()) return;
    b2BodyDef definition;
    definition.type = b2_staticBody;
    const Vec3 at = object().position();
    definition.position.Set(at.x, at.y);
    body_ = PhysicsWorld::Of(scene()).world().CreateBody(&definition);
    for (const Box& box : MergeSolidTiles(*tiles_)) {
        b2PolygonShape shape;
        const float halfW = box.width * 0.5f;
        const float halfH = box.height * 0.5f;
        // Rows count from the top of the map; world y grows upward.
        const b2Vec2 center(box.column + halfW, tiles_->height - box.row - halfH);
        shape.SetAsBox(halfW, halfH, center, 0.0f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0.0f;
        fixture.filter.categoryBits = static_cast<uint16>(1u << object().layer());
        body_->CreateFixture(&fixture);
    }
    if (!object().activeInHierarchy()) body_->SetEnabled(false);
}

void TileLayer::OnActiveChanged(bool active) {
    if (body_) body_->SetEnabled(active);
}

}  // namespace engine
