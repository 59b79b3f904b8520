/*
 * Scales an image once into a texture and notes which parts of it need drawing, so that each later
 * draw touches only those. Make scales the source surface, uploads it and passes the scaled pixels
 * to Pieces, which sorts them cell by cell into rectangles. Draw walks these rectangles, clips
 * each to the screen and chooses blending or plain copying for it. Pieces are measured from the
 * picture's own corner, so one picture can be drawn at many positions. Draw sets the texture's
 * tint and blend mode itself, so nothing carries over from an earlier draw.
 */
#include "engine/render/PrescaledPicture.hpp"

#include <algorithm>

namespace engine {

namespace {

enum class CellKind { Transparent, Opaque, Mixed };

// A translucent pixel sets both flags: alpha 128 is neither zero nor full, so a single one makes
// its cell Mixed.
struct CellSeen {
    bool shown = false;  // some pixel is not fully transparent
    bool clear = false;  // some pixel is not fully opaque
    CellKind Kind() const {
        return shown && clear ? CellKind::Mixed : shown ? CellKind::Opaque : CellKind::Transparent;
    }
};

// What the cells of one row of cells hold: rows [top, bottom) of the surface.
std::vector<CellSeen> SeeCells(const SDL_Surface& surface, int top, int bottom, int cell) {
    // Rounded up so that a partial cell at the right edge gets an entry: a width of 70 with cells
    // of 32 gives 3 cells, the last 6 pixels wide.
    std::vector<CellSeen> cells((surface.w + cell - 1) / cell);
    const Uint32 alphaMask = surface.format->Amask;
    for (int y = top; y < bottom; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint32 pixel;
            SDL_memcpy(&pixel, row + x * 4, 4);
            const Uint32 alpha = pixel & alphaMask;
            CellSeen& seen = cells[x / cell];
            seen.shown = seen.shown || alpha != 0;
            seen.clear = seen.clear || alpha != alphaMask;
        }
    }
    return cells;
}

// Joins a run to the piece right above it when it has the same columns and kind.
void AddRun(std::vector<PrescaledPicture::Piece>& pieces, std::size_t rowAbove,
            PrescaledPicture::Piece run) {
    // Runs of the current row are in this range too; the test that the piece ends where the run
    // starts keeps them from being joined sideways.
    for (std::size_t i = rowAbove; i < pieces.size(); ++i) {
        PrescaledPicture::Piece& above = pieces[i];
        if (above.x == run.x && above.w == run.w && above.opaque == run.opaque &&
            above.y + above.h == run.y) {
            above.h += run.h;
            return;
        }
    }
    pieces.push_back(run);
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

std::vector<PrescaledPicture::Piece> PrescaledPicture::Pieces(const SDL_Surface& surface,
                                                              int cell) {
    // The scan reads four bytes per pixel, so any other format becomes one piece that is blended
    // as a whole.
    if (surface.format->BytesPerPixel != 4) return {{0, 0, surface.w, surface.h, false}};
    // Without an alpha channel every pixel is opaque. The scan would compare zero with a zero
    // mask, find every cell Transparent and leave the picture undrawn.
    if (surface.format->Amask == 0) return {{0, 0, surface.w, surface.h, true}};
    std::vector<Piece> pieces;
    std::size_t rowAbove = 0;  // pieces that may reach down to this row of cells
    for (int top = 0; top < surface.h; top += cell) {
        const int bottom = std::min(top + cell, surface.h);
        const std::vector<CellSeen> cells = SeeCells(surface, top, bottom, cell);
        std::size_t column = 0;
        while (column < cells.size()) {
            const CellKind kind = cells[column].Kind();
            std::size_t end = column + 1;
            while (end < cells.size() && cells[end].Kind() == kind) ++end;
            if (kind != CellKind::Transparent) {
                const int left = static_cast<int>(column) * cell;
                const int right = std::min(static_cast<int>(end) * cell, surface.w);
                AddRun(pieces, rowAbove,
                       {left, top, right - left, bottom - top, kind == CellKind::Opaque});
            }
            column = end;
        }
        // Only pieces that reach this row's bottom can grow into the next row.
        const auto growing = std::stable_partition(
            pieces.begin() + static_cast<std::ptrdiff_t>(rowAbove), pieces.end(),
            [bottom](const Piece& piece) { return piece.y + piece.h != bottom; });
        // Finished pieces now lie before rowAbove and are not compared again. A 64 × 64 opaque
        // surface with cells of 32 first yields a piece of 64 × 32, which the second row grows to
        // 64 × 64.
        rowAbove = static_cast<std::size_t>(growing - pieces.begin());
    }
    return pieces;
}

std::unique_ptr<PrescaledPicture> PrescaledPicture::Make(SDL_Renderer* renderer,
                                                         SDL_Surface& source, int width,
                                                         int height) {
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format),
                   SDL_FreeSurface);
    if (!scaled) return nullptr;
    const bool sameSize = source.w == width && source.h == height;
    // Without this the blit would blend the source over the empty surface instead of copying its
    // alpha. The mode stays set on the caller's surface.
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    if ((sameSize ? SDL_BlitSurface(&source, nullptr, scaled.get(), nullptr)
                  : SDL_SoftStretchLinear(&source, nullptr, scaled.get(), nullptr)) != 0) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled.get());
    if (!texture) return nullptr;
    // Copied 1:1 at whole pixels, nearest sampling gives the same pixels as linear, and a
    // renderer that samples in software (llvmpipe) does it much faster.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_LockSurface(scaled.get());
    std::vector<Piece> pieces = Pieces(*scaled, kCellPixels);
    SDL_UnlockSurface(scaled.get());
    // The new object owns the texture from here on, and its destructor frees it.
    return std::unique_ptr<PrescaledPicture>(
        new PrescaledPicture(texture, width, height, std::move(pieces)));
}

PrescaledPicture::~PrescaledPicture() {
    SDL_DestroyTexture(texture_);
}

// Relies on Pieces joining a fully opaque picture into a single piece; any gap or mixed cell
// leaves another list.
bool PrescaledPicture::opaque() const {
    return pieces_.size() == 1 && pieces_[0] == Piece{0, 0, width_, height_, true};
}

void PrescaledPicture::Draw(SDL_Renderer* renderer, SDL_Point at, const SDL_Rect& screen,
                            Color tint) const {
    SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture_, tint.a);
    for (const Piece& piece : pieces_) {
        const SDL_Rect whole{at.x + piece.x, at.y + piece.y, piece.w, piece.h};
        SDL_Rect shown;
        if (!SDL_IntersectRect(&whole, &screen, &shown)) continue;
        // Back to the texture's own pixels: with the picture at x = -10 and the screen starting at
        // 0, copying starts at texture column 10.
        const SDL_Rect from{shown.x - at.x, shown.y - at.y, shown.w, shown.h};
        // A tint alpha below 255 makes even opaque pieces translucent, so they must be blended.
        const bool copy = piece.opaque && tint.a == 255;
        SDL_SetTextureBlendMode(texture_, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture_, &from, &shown);
    }
}

}  // namespace engine
