#pragma once
// An image scaled once to the exact pixel size it is drawn at, so that every frame copies it
// 1:1 (the renderers' cheapest path, with no stretching) and only where the screen shows it.
// It is cut once into pieces of a grid: wholly transparent cells are never drawn, and cells
// whose pixels share one alpha (opaque ones, the body of a cloud drawn a little translucent)
// are kept in the screen's pixel format and copied by rows, or blended at that alpha as a
// whole, which spares most of the pixels of a layer of clouds or of a mountain range's sky.
// Only cells whose pixels differ in alpha are blended pixel by pixel, each run of them cut to
// the box around its pixels that are not clear.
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

    // A picture scaled and cut on the CPU, its textures not made yet; it holds the pixels of
    // each part in that part's format.
    struct Cut;
    struct CutDeleter {
        void operator()(Cut* cut) const;
    };
    using CutPtr = std::unique_ptr<Cut, CutDeleter>;
    // The `from` rectangle of `source` (32 bits a pixel, with alpha) scaled with linear
    // filtering to width × height, mirrored left to right when `flipX`, in the source's
    // format; null when it cannot be. Safe on any thread.
    static SDL_Surface* Scale(SDL_Surface& source, const SDL_Rect& from, int width, int height,
                              bool flipX);
    // Cuts a scaled picture into its parts: cells of one alpha in `screenFormat`, the
    // screen's own, so that they copy by rows, the others in ARGB8888, which SDL blends
    // fastest, its pixels first multiplied by `tint` (so that the picture is drawn untinted:
    // SDL blends a tinted copy of pixels with alpha several times slower). Frees `scaled`;
    // null when the parts cannot be made. Safe on any thread.
    static CutPtr CutUp(SDL_Surface* scaled, Uint32 screenFormat, Color tint = {});
    // The picture's textures, made from a cut (on the renderer's thread); null when the
    // renderer cannot make them.
    static std::unique_ptr<PrescaledPicture> Upload(SDL_Renderer* renderer, Cut& cut);
    // Scale, CutUp and Upload at once.
    static std::unique_ptr<PrescaledPicture> Make(SDL_Renderer* renderer, SDL_Surface& source,
                                                  const SDL_Rect& from, int width, int height,
                                                  bool flipX, Uint32 screenFormat, Color tint = {});
    ~PrescaledPicture();
    PrescaledPicture(const PrescaledPicture&) = delete;
    PrescaledPicture& operator=(const PrescaledPicture&) = delete;

    // Whether the picture, width × height pixels, has no transparent or translucent pixel.
    bool WhollyOpaque(int width, int height) const;

    // Copies the picture with its top-left corner at `at`.
    void Draw(DrawList& list, SDL_Point at, Color tint) const;

  private:
    // The pieces of one kind, and the texture that holds them: each piece's pixels at its
    // `from` there.
    struct Part {
        SDL_Texture* texture = nullptr;
        std::vector<Piece> pieces;
        std::vector<SDL_Point> from;
    };
    PrescaledPicture(Part even, Part mixed) : even_(std::move(even)), mixed_(std::move(mixed)) {}
    static bool MakeTexture(SDL_Renderer* renderer, const SDL_Surface* pixels, Part& part);
    static void DrawPart(const Part& part, DrawList& list, SDL_Point at, Color tint);

    Part even_;  // the cells of one alpha, in the screen's format
    Part mixed_;
};

}  // namespace engine
