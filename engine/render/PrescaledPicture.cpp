#include "engine/render/PrescaledPicture.hpp"

#include <algorithm>

namespace engine {

namespace {

enum class RowKind { Transparent, Opaque, Mixed };

RowKind KindOfRow(const SDL_Surface& surface, int row) {
    const auto* pixels = static_cast<const Uint8*>(surface.pixels) + row * surface.pitch;
    const Uint32 alphaMask = surface.format->Amask;
    bool anyShown = false, anyClear = false;
    for (int x = 0; x < surface.w; ++x) {
        Uint32 pixel;
        SDL_memcpy(&pixel, pixels + x * 4, 4);
        const Uint32 alpha = pixel & alphaMask;
        anyShown = anyShown || alpha != 0;
        anyClear = anyClear || alpha != alphaMask;
        if (anyShown && anyClear) return RowKind::Mixed;
    }
    return anyShown ? RowKind::Opaque : RowKind::Transparent;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

std::vector<PrescaledPicture::Band> PrescaledPicture::RowBands(const SDL_Surface& surface) {
    std::vector<Band> bands;
    if (surface.format->BytesPerPixel != 4) return {{0, surface.h, false}};
    if (surface.format->Amask == 0) return {{0, surface.h, true}};
    for (int row = 0; row < surface.h; ++row) {
        const RowKind kind = KindOfRow(surface, row);
        if (kind == RowKind::Transparent) continue;
        const bool opaque = kind == RowKind::Opaque;
        if (!bands.empty() && bands.back().bottom == row && bands.back().opaque == opaque) {
            bands.back().bottom = row + 1;
        } else {
            bands.push_back({row, row + 1, opaque});
        }
    }
    return bands;
}

std::unique_ptr<PrescaledPicture> PrescaledPicture::Make(SDL_Renderer* renderer,
                                                         SDL_Surface& source, int width,
                                                         int height) {
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format),
                   SDL_FreeSurface);
    if (!scaled) return nullptr;
    const bool sameSize = source.w == width && source.h == height;
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    if ((sameSize ? SDL_BlitSurface(&source, nullptr, scaled.get(), nullptr)
                  : SDL_SoftStretchLinear(&source, nullptr, scaled.get(), nullptr)) != 0) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled.get());
    if (!texture) return nullptr;
    SDL_LockSurface(scaled.get());
    std::vector<Band> bands = RowBands(*scaled);
    SDL_UnlockSurface(scaled.get());
    return std::unique_ptr<PrescaledPicture>(
        new PrescaledPicture(texture, width, height, std::move(bands)));
}

PrescaledPicture::~PrescaledPicture() {
    SDL_DestroyTexture(texture_);
}

bool PrescaledPicture::opaque() const {
    return bands_.size() == 1 && bands_[0].opaque && bands_[0].top == 0 &&
           bands_[0].bottom == height_;
}

void PrescaledPicture::Draw(SDL_Renderer* renderer, SDL_Point at, const SDL_Rect& screen,
                            Color tint) const {
    SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture_, tint.a);
    for (const Band& band : bands_) {
        const SDL_Rect whole{at.x, at.y + band.top, width_, band.bottom - band.top};
        SDL_Rect shown;
        if (!SDL_IntersectRect(&whole, &screen, &shown)) continue;
        const SDL_Rect from{shown.x - at.x, shown.y - at.y, shown.w, shown.h};
        const bool copy = band.opaque && tint.a == 255;
        SDL_SetTextureBlendMode(texture_, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture_, &from, &shown);
    }
}

}  // namespace engine
