#pragma once
// An image scaled once to the exact pixel size it is drawn at, so that every frame copies it
// 1:1 (the renderers' cheapest path, with no stretching) and only where the screen shows it.
// It is cut once into pieces of a grid: wholly transparent cells are never drawn and wholly
// opaque ones are copied without blending, which spares most of the pixels of a layer of
// clouds or of a mountain range's sky.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class PrescaledPicture {
  public:
    static constexpr int kCellPixels = 32;
    // A rectangle of cells that are all opaque, or that mix opacities; transparent cells
    // are left out.
    struct Piece {
        int x = 0, y = 0, w = 0, h = 0;
        bool opaque = false;
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    // The pieces of a 32-bit surface, on a grid of `cell` pixels: runs of like cells along
    // each row of cells, joined with the same run in the row above.
    static std::vector<Piece> Pieces(const SDL_Surface& surface, int cell);

    // `source` (ARGB8888) scaled with linear filtering to width × height; null when the
    // renderer cannot make the texture.
    static std::unique_ptr<PrescaledPicture> Make(SDL_Renderer* renderer, SDL_Surface& source,
                                                  int width, int height);
    ~PrescaledPicture();
    PrescaledPicture(const PrescaledPicture&) = delete;
    PrescaledPicture& operator=(const PrescaledPicture&) = delete;

    // Copies the picture with its top-left corner at `at`, clipped to `screen`.
    void Draw(SDL_Renderer* renderer, SDL_Point at, const SDL_Rect& screen, Color tint) const;
    // Whether it has no transparent or translucent pixel.
    bool opaque() const;

  private:
    PrescaledPicture(SDL_Texture* texture, int width, int height, std::vector<Piece> pieces)
        : texture_(texture), width_(width), height_(height), pieces_(std::move(pieces)) {}

    SDL_Texture* texture_;
    int width_;
    int height_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
