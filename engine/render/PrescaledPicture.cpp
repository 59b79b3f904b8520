#include "engine/render/PrescaledPicture.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// What the pixels of a cell have in alpha: one alpha for all (0: the cell is transparent),
// or kMixed.
class CellSeen {
  public:
    void See(Uint32 alpha) {
        if (!seen_) alpha_ = alpha;
        even_ = even_ && alpha == alpha_;
        seen_ = true;
    }
    int Kind(int alphaShift) const {
        return even_ ? static_cast<int>(alpha_ >> alphaShift) : PrescaledPicture::kMixed;
    }

  private:
    bool seen_ = false;
    bool even_ = true;
    Uint32 alpha_ = 0;
};

// What the cells of one row of cells hold: rows [top, bottom) of the surface.
std::vector<CellSeen> SeeCells(const SDL_Surface& surface, int top, int bottom, int cell) {
    std::vector<CellSeen> cells((surface.w + cell - 1) / cell);
    const Uint32 alphaMask = surface.format->Amask;
    for (int y = top; y < bottom; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint32 pixel;
            SDL_memcpy(&pixel, row + x * 4, 4);
            cells[x / cell].See(pixel & alphaMask);
        }
    }
    return cells;
}

// Joins a run to the piece right above it when it has the same columns and kind.
void AddRun(std::vector<PrescaledPicture::Piece>& pieces, std::size_t rowAbove,
            PrescaledPicture::Piece run) {
    for (std::size_t i = rowAbove; i < pieces.size(); ++i) {
        PrescaledPicture::Piece& above = pieces[i];
        if (above.x == run.x && above.w == run.w && above.alpha == run.alpha &&
            above.y + above.h == run.y) {
            above.h += run.h;
            return;
        }
    }
    pieces.push_back(run);
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Multiplies every pixel of a 32-bit surface with alpha by `tint`, rounding down as SDL does
// when it tints a copy.
void Tint(SDL_Surface& surface, Color tint) {
    const SDL_PixelFormat& format = *surface.format;
    const std::pair<Uint8, Uint8> channels[] = {{format.Rshift, tint.r},
                                                {format.Gshift, tint.g},
                                                {format.Bshift, tint.b},
                                                {format.Ashift, tint.a}};
    for (int y = 0; y < surface.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (Uint32* pixel = row; pixel != row + surface.w; ++pixel) {
            Uint32 tinted = 0;
            for (const auto& [shift, factor] : channels) {
                tinted |= (((*pixel >> shift) & 0xffu) * factor / 255u) << shift;
            }
            *pixel = tinted;
        }
    }
}

// Sets the alpha of every pixel of a 32-bit surface to opaque.
void MakeOpaque(SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0) return;
    for (int y = 0; y < surface.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (Uint32* pixel = row; pixel != row + surface.w; ++pixel) *pixel |= alpha;
    }
}

// Mirrors a 32-bit surface left to right.
void Mirror(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        std::reverse(row, row + surface.w);
    }
}

}  // namespace

std::vector<PrescaledPicture::Piece> PrescaledPicture::Pieces(const SDL_Surface& surface,
                                                              int cell) {
    if (surface.format->BytesPerPixel != 4) return {{0, 0, surface.w, surface.h, kMixed}};
    if (surface.format->Amask == 0) return {{0, 0, surface.w, surface.h, 255}};
    std::vector<Piece> pieces;
    std::size_t rowAbove = 0;  // pieces that may reach down to this row of cells
    for (int top = 0; top < surface.h; top += cell) {
        const int bottom = std::min(top + cell, surface.h);
        const std::vector<CellSeen> cells = SeeCells(surface, top, bottom, cell);
        std::size_t column = 0;
        while (column < cells.size()) {
            const int alpha = cells[column].Kind(surface.format->Ashift);
            std::size_t end = column + 1;
            while (end < cells.size() && cells[end].Kind(surface.format->Ashift) == alpha) ++end;
            if (alpha != 0) {
                const int left = static_cast<int>(column) * cell;
                const int right = std::min(static_cast<int>(end) * cell, surface.w);
                AddRun(pieces, rowAbove, {left, top, right - left, bottom - top, alpha});
            }
            column = end;
        }
        // Only pieces that reach this row's bottom can grow into the next row.
        const auto growing = std::stable_partition(
            pieces.begin() + static_cast<std::ptrdiff_t>(rowAbove), pieces.end(),
            [bottom](const Piece& piece) { return piece.y + piece.h != bottom; });
        rowAbove = static_cast<std::size_t>(growing - pieces.begin());
    }
    return pieces;
}

std::unique_ptr<PrescaledPicture> PrescaledPicture::Make(SDL_Renderer* renderer,
                                                         SDL_Surface& source, const SDL_Rect& from,
                                                         int width, int height, bool flipX,
                                                         Uint32 screenFormat, Color tint) {
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format),
                   SDL_FreeSurface);
    if (!scaled) return nullptr;
    const bool sameSize = from.w == width && from.h == height;
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    if ((sameSize ? SDL_BlitSurface(&source, &from, scaled.get(), nullptr)
                  : SDL_SoftStretchLinear(&source, &from, scaled.get(), nullptr)) != 0) {
        return nullptr;
    }
    if (flipX) Mirror(*scaled);
    if (tint != Color{}) Tint(*scaled, tint);
    SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
    Part even, mixed;
    for (const Piece& piece : Pieces(*scaled, kCellPixels)) {
        (piece.alpha == kMixed ? mixed : even).pieces.push_back(piece);
    }
    if (!MakeTexture(renderer, *scaled, screenFormat, even) ||
        !MakeTexture(renderer, *scaled, SDL_PIXELFORMAT_ARGB8888, mixed)) {
        SDL_DestroyTexture(even.texture);
        return nullptr;
    }
    return std::unique_ptr<PrescaledPicture>(
        new PrescaledPicture(std::move(even), std::move(mixed)));
}

// The texture of the box around the part's pieces, in `format`.
bool PrescaledPicture::MakeTexture(SDL_Renderer* renderer, SDL_Surface& scaled, Uint32 format,
                                   Part& part) {
    if (part.pieces.empty()) return true;
    SDL_Rect box{part.pieces[0].x, part.pieces[0].y, part.pieces[0].w, part.pieces[0].h};
    for (const Piece& piece : part.pieces) {
        const SDL_Rect rect{piece.x, piece.y, piece.w, piece.h};
        SDL_UnionRect(&box, &rect, &box);
    }
    Surface inBox(SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, format), SDL_FreeSurface);
    if (!inBox || SDL_BlitSurface(&scaled, &box, inBox.get(), nullptr) != 0) return false;
    // Pieces of one alpha are given it as they are drawn; a screen's format with alpha must
    // not apply it a second time.
    if (part.pieces[0].alpha != kMixed) MakeOpaque(*inBox);
    part.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, box.w, box.h);
    if (!part.texture ||
        SDL_UpdateTexture(part.texture, nullptr, inBox->pixels, inBox->pitch) != 0) {
        return false;
    }
    // Copied 1:1 at whole pixels, nearest sampling gives the same pixels as linear, and a
    // renderer that samples in software (llvmpipe) does it much faster.
    SDL_SetTextureScaleMode(part.texture, SDL_ScaleModeNearest);
    part.box = box;
    return true;
}

PrescaledPicture::~PrescaledPicture() {
    if (even_.texture) SDL_DestroyTexture(even_.texture);
    if (mixed_.texture) SDL_DestroyTexture(mixed_.texture);
}

void PrescaledPicture::Draw(DrawList& list, SDL_Point at, Color tint) const {
    DrawPart(mixed_, list, at, tint);
    DrawPart(even_, list, at, tint);
}

void PrescaledPicture::DrawPart(const Part& part, DrawList& list, SDL_Point at, Color tint) {
    for (const Piece& piece : part.pieces) {
        const SDL_Rect from{piece.x - part.box.x, piece.y - part.box.y, piece.w, piece.h};
        Color shown = tint;
        // A piece of one alpha has lost it to the screen's format: it is given as the tint's.
        if (piece.alpha != kMixed) shown.a = static_cast<Uint8>(tint.a * piece.alpha / 255);
        list.Copy(part.texture, from, {at.x + piece.x, at.y + piece.y, piece.w, piece.h}, shown,
                  piece.alpha == 255);
    }
}

}  // namespace engine
