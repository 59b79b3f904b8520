#pragma once
// An image scaled once to the exact pixel size it is drawn at, so that every frame copies it
// 1:1 (the renderers' cheapest path, with no stretching) and only where the screen shows it.
// It is cut once into pieces of a grid: wholly transparent cells are never drawn, and cells
// whose pixels share one alpha (opaque ones, the body of a cloud drawn a little translucent)
// are kept in the screen's pixel format and copied by rows, or blended at that alpha as a
// whole, which spares most of the pixels of a layer of clouds or of a mountain range's sky.
// Only cells whose pixels differ in alpha are blended pixel by pixel.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

class PrescaledPicture {
  public:
    static constexpr int kCellPixels = 16;
    static constexpr int kMixed = -1;
    // A rectangle of cells whose pixels all have the same alpha (255: opaque), or of cells
    // that mix alphas (`alpha` kMixed); transparent cells are left out.
    struct Piece {
        int x = 0, y = 0, w = 0, h = 0;
        int alpha = kMixed;
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    // The pieces of a 32-bit surface, on a grid of `cell` pixels: runs of like cells along
    // each row of cells, joined with the same run in the row above.
    static std::vector<Piece> Pieces(const SDL_Surface& surface, int cell);

    // The `from` rectangle of `source` (32 bits a pixel, with alpha) scaled with linear
    // filtering to width × height, mirrored left to right when `flipX`, and multiplied by
    // `tint` (so that it is drawn untinted: SDL blends a tinted copy of pixels with alpha
    // several times slower). Its cells of one alpha are kept in `screenFormat`, the
    // screen's own, so that they copy by rows, the others in ARGB8888, which SDL blends
    // fastest; null when the renderer cannot make the textures.
    static std::unique_ptr<PrescaledPicture> Make(SDL_Renderer* renderer, SDL_Surface& source,
                                                  const SDL_Rect& from, int width, int height,
                                                  bool flipX, Uint32 screenFormat, Color tint = {});
    ~PrescaledPicture();
    PrescaledPicture(const PrescaledPicture&) = delete;
    PrescaledPicture& operator=(const PrescaledPicture&) = delete;

    // Copies the picture with its top-left corner at `at`.
    void Draw(DrawList& list, SDL_Point at, Color tint) const;

  private:
    // The pieces of one kind, and the texture that holds the box around them.
    struct Part {
        SDL_Texture* texture = nullptr;
        SDL_Rect box{0, 0, 0, 0};
        std::vector<Piece> pieces;
    };
    PrescaledPicture(Part even, Part mixed) : even_(std::move(even)), mixed_(std::move(mixed)) {}
    static bool MakeTexture(SDL_Renderer* renderer, SDL_Surface& scaled, Uint32 format, Part& part);
    static void DrawPart(const Part& part, DrawList& list, SDL_Point at, Color tint);

    Part even_;  // the cells of one alpha, in the screen's format
    Part mixed_;
};

}  // namespace engine
