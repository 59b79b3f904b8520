#pragma once
// An image scaled once to the exact pixel size it is drawn at, so that every frame copies it
// 1:1 (the renderers' cheapest path, with no stretching) and only where the screen shows it.
// Its rows are sorted once into bands: wholly transparent rows are never drawn and wholly
// opaque ones are copied without blending.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class PrescaledPicture {
  public:
    // Rows [top, bottom) that are all opaque, or that mix opacities; transparent rows are
    // left out.
    struct Band {
        int top = 0;
        int bottom = 0;
        bool opaque = false;
        friend bool operator==(const Band&, const Band&) = default;
    };
    // The bands of a 32-bit surface with an alpha channel.
    static std::vector<Band> RowBands(const SDL_Surface& surface);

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
    const std::vector<Band>& bands() const { return bands_; }

  private:
    PrescaledPicture(SDL_Texture* texture, int width, int height, std::vector<Band> bands)
        : texture_(texture), width_(width), height_(height), bands_(std::move(bands)) {}

    SDL_Texture* texture_;
    int width_;
    int height_;
    std::vector<Band> bands_;
};

}  // namespace engine
