// A window taller than wide cannot hold the screens' layout: every scene then shows only a
// card asking to turn the phone, a light card on a dark screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

int Brightness(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    const int bytes = surface->format->BytesPerPixel;
    std::memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes,
                bytes);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return r + g + b;
}

TEST(PortraitCard, AnUprightScreenShowsTheTurnCardInsteadOfTheLevel) {
    test::TempFolder folder;
    const std::string dir = folder.path().string();
    const test::ProgramRun run =
        test::RunGame("--headless --scene 1 --frames 2 --size 360x640 --store " + dir +
                      "/store --screenshot " + dir + "/up.png");
    ASSERT_EQ(run.status, 0) << run.output;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        IMG_Load((dir + "/up.png").c_str()), SDL_FreeSurface);
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 360);
    EXPECT_EQ(picture->h, 640);
    EXPECT_GT(Brightness(picture.get(), 180, 320), 650);  // the card
    EXPECT_LT(Brightness(picture.get(), 10, 10), 200);    // the dark screen around it
    EXPECT_LT(Brightness(picture.get(), 350, 630), 200);
}

}  // namespace
