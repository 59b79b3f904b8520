#include "engine/render/PrescaledPicture.hpp"

#include <algorithm>

namespace engine {

namespace {

enum class CellKind { Transparent, Opaque, Mixed };

struct CellSeen {
    bool shown = false;  // some pixel is not fully transparent
    bool clear = false;  // some pixel is not fully opaque
    CellKind Kind() const {
        return shown && clear ? CellKind::Mixed : shown ? CellKind::Opaque : CellKind::Transparent;
    }
};

// What the cells of one row of cells hold: rows [top, bottom) of the surface.
std::vector<CellSeen> SeeCells(const SDL_Surface& surface, int top, int bottom, int cell) {
    std::vector<CellSeen> cells((surface.w + cell - 1) / cell);
    const Uint32 alphaMask = surface.format->Amask;
    // The alpha of every pixel of a cell, or-ed and and-ed together.
    std::vector<Uint32> any(cells.size(), 0), all(cells.size(), alphaMask);
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const int left = static_cast<int>(c) * cell, right = std::min(left + cell, surface.w);
            Uint32 cellAny = any[c], cellAll = all[c];
            for (int x = left; x < right; ++x) {
                cellAny |= row[x];
                cellAll &= row[x];
            }
            any[c] = cellAny;
            all[c] = cellAll;
        }
    }
    for (std::size_t c = 0; c < cells.size(); ++c) {
        cells[c].shown = (any[c] & alphaMask) != 0;
        cells[c].clear = (all[c] & alphaMask) != alphaMask;
    }
    return cells;
}

// Joins a run to the piece right above it when it has the same columns and kind.
void AddRun(std::vector<PrescaledPicture::Piece>& pieces, std::size_t rowAbove,
            PrescaledPicture::Piece run) {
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
    if (surface.format->BytesPerPixel != 4) return {{0, 0, surface.w, surface.h, false}};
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
        rowAbove = static_cast<std::size_t>(growing - pieces.begin());
    }
    return pieces;
}

struct PrescaledPicture::Cut {
    struct Pixels {
        Part part;
        Surface surface{nullptr, SDL_FreeSurface};  // the part's box, in its format
    };
    Pixels opaque, mixed;
};

void PrescaledPicture::CutDeleter::operator()(Cut* cut) const {
    delete cut;
}

namespace {

// The box around the part's pieces copied out of `scaled` in `format`; false when it cannot be.
bool CopyBox(SDL_Surface& scaled, Uint32 format, PrescaledPicture::Cut::Pixels& pixels) {
    const auto& pieces = pixels.part.pieces;
    if (pieces.empty()) return true;
    SDL_Rect box{pieces[0].x, pieces[0].y, pieces[0].w, pieces[0].h};
    for (const PrescaledPicture::Piece& piece : pieces) {
        const SDL_Rect rect{piece.x, piece.y, piece.w, piece.h};
        SDL_UnionRect(&box, &rect, &box);
    }
    pixels.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, format));
    pixels.part.box = box;
    return pixels.surface && SDL_BlitSurface(&scaled, &box, pixels.surface.get(), nullptr) == 0;
}

}  // namespace

SDL_Surface* PrescaledPicture::Scale(SDL_Surface& source, const SDL_Rect& from, int width,
                                     int height, bool flipX) {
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
    return scaled.release();
}

PrescaledPicture::CutPtr PrescaledPicture::CutUp(SDL_Surface* scaled, Uint32 screenFormat) {
    const Surface owned(scaled, SDL_FreeSurface);
    if (!scaled) return nullptr;
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_NONE);
    CutPtr cut(new Cut);
    for (const Piece& piece : Pieces(*scaled, kCellPixels)) {
        (piece.opaque ? cut->opaque : cut->mixed).part.pieces.push_back(piece);
    }
    if (!CopyBox(*scaled, screenFormat, cut->opaque) ||
        !CopyBox(*scaled, SDL_PIXELFORMAT_ARGB8888, cut->mixed)) {
        return nullptr;
    }
    return cut;
}

std::unique_ptr<PrescaledPicture> PrescaledPicture::Upload(SDL_Renderer* renderer, Cut& cut) {
    if (!MakeTexture(renderer, cut.opaque.surface.get(), cut.opaque.part) ||
        !MakeTexture(renderer, cut.mixed.surface.get(), cut.mixed.part)) {
        SDL_DestroyTexture(cut.opaque.part.texture);
        SDL_DestroyTexture(cut.mixed.part.texture);
        return nullptr;
    }
    // The pixels are in the textures now.
    cut.opaque.surface.reset();
    cut.mixed.surface.reset();
    return std::unique_ptr<PrescaledPicture>(
        new PrescaledPicture(std::move(cut.opaque.part), std::move(cut.mixed.part)));
}

std::unique_ptr<PrescaledPicture> PrescaledPicture::Make(SDL_Renderer* renderer,
                                                         SDL_Surface& source, const SDL_Rect& from,
                                                         int width, int height, bool flipX,
                                                         Uint32 screenFormat) {
    const CutPtr cut = CutUp(Scale(source, from, width, height, flipX), screenFormat);
    return cut ? Upload(renderer, *cut) : nullptr;
}

// The part's texture, in its pixels' format.
bool PrescaledPicture::MakeTexture(SDL_Renderer* renderer, const SDL_Surface* pixels, Part& part) {
    if (part.pieces.empty()) return true;
    part.texture = SDL_CreateTexture(renderer, pixels->format->format, SDL_TEXTUREACCESS_STATIC,
                                     pixels->w, pixels->h);
    if (!part.texture ||
        SDL_UpdateTexture(part.texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        return false;
    }
    // Copied 1:1 at whole pixels, nearest sampling gives the same pixels as linear, and a
    // renderer that samples in software (llvmpipe) does it much faster.
    SDL_SetTextureScaleMode(part.texture, SDL_ScaleModeNearest);
    return true;
}

PrescaledPicture::~PrescaledPicture() {
    if (opaque_.texture) SDL_DestroyTexture(opaque_.texture);
    if (mixed_.texture) SDL_DestroyTexture(mixed_.texture);
}

bool PrescaledPicture::WhollyOpaque(int width, int height) const {
    long covered = 0;
    for (const Piece& piece : opaque_.pieces) covered += long{piece.w} * piece.h;
    return mixed_.pieces.empty() && covered == long{width} * height;
}

void PrescaledPicture::Draw(DrawList& list, SDL_Point at, Color tint) const {
    DrawPart(mixed_, list, at, tint);
    DrawPart(opaque_, list, at, tint);
}

void PrescaledPicture::DrawPart(const Part& part, DrawList& list, SDL_Point at, Color tint) {
    for (const Piece& piece : part.pieces) {
        const SDL_Rect from{piece.x - part.box.x, piece.y - part.box.y, piece.w, piece.h};
        list.Copy(part.texture, from, {at.x + piece.x, at.y + piece.y, piece.w, piece.h}, tint,
                  piece.opaque);
    }
}

}  // namespace engine
