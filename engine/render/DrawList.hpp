#pragma once
// A frame's drawing, collected first and drawn at its end, so that what a later opaque
// copy or fill hides is never drawn: the screen is a grid of cells, and a cell that later
// opaque rectangles wholly cover is left out of everything drawn before them. A level's sky,
// mountains and hills lie mostly under the ground in front of them, a menu's backdrop
// under its picture.
#include <SDL.h>

#include <array>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class DrawList {
  public:
    static constexpr int kCellPixels = 16;

    struct Op {
        enum class Kind { Copy, Fill, Geometry };
        Kind kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        SDL_Rect from{0, 0, 0, 0};  // a copy's pixels in its texture
        SDL_Rect to{0, 0, 0, 0};    // on the screen; a copy of another size is stretched
        Color color;                // a copy's tint, a fill's colour
        bool covers = false;        // every pixel of `to` is drawn opaque
        bool blend = true;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    // Starts a frame on a screen of that size.
    void Begin(int width, int height);
    // `opaque`: every pixel of `from` is opaque, so at full alpha the copy covers `to`.
    void Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, Color tint,
              bool opaque);
    void Fill(const SDL_Rect& to, Color color);
    // Triangles, drawn as they are and hiding nothing.
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);

    // The ops to draw, in order, each cut to the parts that nothing after it hides.
    std::vector<Op> Visible() const;
    // Draws the visible ops and empties the list. Draws nothing and returns false when the
    // ops are those it drew last time (the picture on the screen would not change).
    bool Draw(SDL_Renderer* renderer);
    // The next Draw draws whatever it is given: the screen lost what was drawn on it, or a
    // texture drawn before may since hold other pixels.
    void Forget() { shownKnown_ = false; }
    bool empty() const { return ops_.empty(); }

    // Which cells of the screen later ops cover while the visible ops are sought (the
    // coverage in DrawList.cpp), kept from frame to frame so that seeking them allocates
    // nothing.
    using CellMask = std::array<Uint64, kCellPixels / 4>;  // a cell's pixels, 16 bits a row
    struct CoverageCells {
        std::vector<CellMask> masks;  // a cell's covered pixels
        std::vector<Uint64> covered;  // a bit a cell: every pixel covered
        std::vector<Uint64> partial;  // a bit a cell: its mask holds this frame's pixels
    };

  private:
    bool SameAsShown() const;

    SDL_Rect screen_{0, 0, 0, 0};
    std::vector<Op> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    mutable CoverageCells cells_;
    mutable std::vector<SDL_Rect> parts_;  // the parts of one op that are not hidden
    // What the last Draw drew.
    bool shownKnown_ = false;
    SDL_Rect shownScreen_{0, 0, 0, 0};
    std::vector<Op> shownOps_;
    std::vector<SDL_Vertex> shownVertices_;
    std::vector<int> shownIndices_;
};

}  // namespace engine
