#include "engine/render/PrescaledPicture.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The alpha that every pixel of each cell of one row of cells (rows [top, bottom) of the
// surface) has (0: the cell is transparent), or kMixed where the cell's pixels differ in it.
std::vector<int> SeeCells(const SDL_Surface& surface, int top, int bottom, int cell) {
    const std::size_t count = static_cast<std::size_t>((surface.w + cell - 1) / cell);
    const Uint32 alphaMask = surface.format->Amask;
    // The alpha of every pixel of a cell, or-ed and and-ed together: equal when all are equal.
    std::vector<Uint32> any(count, 0), all(count, alphaMask);
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (std::size_t c = 0; c < count; ++c) {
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
    std::vector<int> alphas(count);
    for (std::size_t c = 0; c < count; ++c) {
        const Uint32 anyAlpha = any[c] & alphaMask;
        alphas[c] = anyAlpha == (all[c] & alphaMask)
                        ? static_cast<int>(anyAlpha >> surface.format->Ashift)
                        : PrescaledPicture::kMixed;
    }
    return alphas;
}

// Joins a run to the piece right above it when it has the same columns and alpha.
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

// Shrinks a piece of a 32-bit surface with alpha to the box around its pixels that are not
// wholly clear: the cells along an edge of a mountain range or a cloud are blended pixel by
// pixel, and their clear rows and columns cost as much as the others.
void TrimClear(const SDL_Surface& surface, PrescaledPicture::Piece& piece) {
    const Uint32 alpha = surface.format->Amask;
    int left = piece.x + piece.w, right = piece.x, top = piece.y + piece.h, bottom = piece.y;
    for (int y = piece.y; y < piece.y + piece.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = piece.x; x < piece.x + piece.w; ++x) {
            if ((row[x] & alpha) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    // A piece of mixed cells has pixels that are not clear.
    piece = {left, top, right - left, bottom - top, piece.alpha};
}

// Calls `each(begin, end)` with the pixels of every row of a 32-bit surface.
template <typename Each>
void ForEachRow(SDL_Surface& surface, const Each& each) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        each(row, row + surface.w);
    }
}

// Multiplies every pixel of a 32-bit surface with alpha by `tint`, rounding down as SDL does
// when it tints a copy.
void Tint(SDL_Surface& surface, Color tint) {
    const SDL_PixelFormat& format = *surface.format;
    const std::pair<Uint8, Uint8> channels[] = {{format.Rshift, tint.r},
                                                {format.Gshift, tint.g},
                                                {format.Bshift, tint.b},
                                                {format.Ashift, tint.a}};
    ForEachRow(surface, [&channels](Uint32* begin, Uint32* end) {
        for (Uint32* pixel = begin; pixel != end; ++pixel) {
            Uint32 tinted = 0;
            for (const auto& [shift, factor] : channels) {
                tinted |= (((*pixel >> shift) & 0xffu) * factor / 255u) << shift;
            }
            *pixel = tinted;
        }
    });
}

// Sets the alpha of every pixel of a 32-bit surface to opaque.
void MakeOpaque(SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0) return;
    ForEachRow(surface, [alpha](Uint32* begin, Uint32* end) {
        for (Uint32* pixel = begin; pixel != end; ++pixel) *pixel |= alpha;
    });
}

// Mirrors a 32-bit surface left to right.
void Mirror(SDL_Surface& surface) {
    ForEachRow(surface, [](Uint32* begin, Uint32* end) { std::reverse(begin, end); });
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
        const std::vector<int> cells = SeeCells(surface, top, bottom, cell);
        std::size_t column = 0;
        while (column < cells.size()) {
            const int alpha = cells[column];
            std::size_t end = column + 1;
            while (end < cells.size() && cells[end] == alpha) ++end;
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

struct PrescaledPicture::Cut {
    struct Pixels {
        Part part;
        Surface surface{nullptr, SDL_FreeSurface};  // the part's pieces, in its format
    };
    Pixels even, mixed;
};

void PrescaledPicture::CutDeleter::operator()(Cut* cut) const {
    delete cut;
}

namespace {

// Where each piece goes in its part's texture, and the texture's size: side by side in rows
// as wide as the picture, tallest first, or where they are in the box around them when that
// is smaller. A part's texture then holds its pieces' pixels and little else: the box around
// a layer of clouds' bodies is most of the picture, and so is the box around their edges.
SDL_Point Pack(const std::vector<PrescaledPicture::Piece>& pieces, SDL_Point picture,
               std::vector<SDL_Point>& from) {
    const int width = picture.x;
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pieces[a].h > pieces[b].h; });
    from.assign(pieces.size(), {0, 0});
    SDL_Point size{0, 0}, next{0, 0};
    int rowHeight = 0;
    for (const std::size_t i : order) {
        if (next.x + pieces[i].w > width) {
            next = {0, next.y + rowHeight};
            rowHeight = 0;
        }
        from[i] = next;
        next.x += pieces[i].w;
        rowHeight = std::max(rowHeight, pieces[i].h);
        size = {std::max(size.x, next.x), next.y + rowHeight};
    }
    SDL_Rect box{pieces[0].x, pieces[0].y, pieces[0].w, pieces[0].h};
    for (const PrescaledPicture::Piece& piece : pieces) {
        const SDL_Rect rect{piece.x, piece.y, piece.w, piece.h};
        SDL_UnionRect(&box, &rect, &box);
    }
    // No taller than the picture, so that it fits in a texture wherever the picture does.
    if (long{size.x} * size.y < long{box.w} * box.h && size.y <= picture.y) return size;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        from[i] = {pieces[i].x - box.x, pieces[i].y - box.y};
    }
    return {box.w, box.h};
}

// The part's pieces copied out of `scaled` in `format`, packed; false when they cannot be.
bool CopyPieces(SDL_Surface& scaled, Uint32 format, PrescaledPicture::Cut::Pixels& pixels) {
    auto& part = pixels.part;
    if (part.pieces.empty()) return true;
    const SDL_Point size = Pack(part.pieces, {scaled.w, scaled.h}, part.from);
    pixels.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format));
    if (!pixels.surface) return false;
    for (std::size_t i = 0; i < part.pieces.size(); ++i) {
        const PrescaledPicture::Piece& piece = part.pieces[i];
        SDL_Rect in{piece.x, piece.y, piece.w, piece.h};
        SDL_Rect to{part.from[i].x, part.from[i].y, piece.w, piece.h};
        if (SDL_BlitSurface(&scaled, &in, pixels.surface.get(), &to) != 0) return false;
    }
    // Pieces of one alpha are given it as they are drawn; a screen's format with alpha must
    // not apply it a second time.
    if (part.pieces[0].alpha != PrescaledPicture::kMixed) MakeOpaque(*pixels.surface);
    return true;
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

PrescaledPicture::CutPtr PrescaledPicture::CutUp(SDL_Surface* scaled, Uint32 screenFormat,
                                                 Color tint) {
    const Surface owned(scaled, SDL_FreeSurface);
    if (!scaled) return nullptr;
    if (tint != Color{}) Tint(*scaled, tint);
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_NONE);
    CutPtr cut(new Cut);
    for (Piece piece : Pieces(*scaled, kCellPixels)) {
        if (piece.alpha == kMixed && scaled->format->BytesPerPixel == 4 &&
            scaled->format->Amask != 0) {
            TrimClear(*scaled, piece);
        }
        (piece.alpha == kMixed ? cut->mixed : cut->even).part.pieces.push_back(piece);
    }
    if (!CopyPieces(*scaled, screenFormat, cut->even) ||
        !CopyPieces(*scaled, SDL_PIXELFORMAT_ARGB8888, cut->mixed)) {
        return nullptr;
    }
    return cut;
}

std::unique_ptr<PrescaledPicture> PrescaledPicture::Upload(SDL_Renderer* renderer, Cut& cut) {
    if (!MakeTexture(renderer, cut.even.surface.get(), cut.even.part) ||
        !MakeTexture(renderer, cut.mixed.surface.get(), cut.mixed.part)) {
        SDL_DestroyTexture(cut.even.part.texture);
        SDL_DestroyTexture(cut.mixed.part.texture);
        return nullptr;
    }
    // The pixels are in the textures now.
    cut.even.surface.reset();
    cut.mixed.surface.reset();
    return std::unique_ptr<PrescaledPicture>(
        new PrescaledPicture(std::move(cut.even.part), std::move(cut.mixed.part)));
}

std::unique_ptr<PrescaledPicture> PrescaledPicture::Make(SDL_Renderer* renderer,
                                                         SDL_Surface& source, const SDL_Rect& from,
                                                         int width, int height, bool flipX,
                                                         Uint32 screenFormat, Color tint) {
    const CutPtr cut = CutUp(Scale(source, from, width, height, flipX), screenFormat, tint);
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
    if (even_.texture) SDL_DestroyTexture(even_.texture);
    if (mixed_.texture) SDL_DestroyTexture(mixed_.texture);
}

bool PrescaledPicture::WhollyOpaque(int width, int height) const {
    long covered = 0;
    for (const Piece& piece : even_.pieces) {
        if (piece.alpha == 255) covered += long{piece.w} * piece.h;
    }
    return mixed_.pieces.empty() && covered == long{width} * height;
}

void PrescaledPicture::Draw(DrawList& list, SDL_Point at, Color tint) const {
    DrawPart(mixed_, list, at, tint);
    DrawPart(even_, list, at, tint);
}

void PrescaledPicture::DrawPart(const Part& part, DrawList& list, SDL_Point at, Color tint) {
    for (std::size_t i = 0; i < part.pieces.size(); ++i) {
        const Piece& piece = part.pieces[i];
        const SDL_Rect from{part.from[i].x, part.from[i].y, piece.w, piece.h};
        Color shown = tint;
        // A piece of one alpha has lost it to the screen's format: it is given as the tint's.
        if (piece.alpha != kMixed) shown.a = static_cast<Uint8>(tint.a * piece.alpha / 255);
        list.Copy(part.texture, from, {at.x + piece.x, at.y + piece.y, piece.w, piece.h}, shown,
                  piece.alpha == 255);
    }
}

}  // namespace engine
