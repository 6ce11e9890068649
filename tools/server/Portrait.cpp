/*
 * Paints a two-coloured picture into memory and has SDL_image pack it into a PNG, in memory as
 * well, so that no file is needed.
 */
#include "server/Portrait.h"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

constexpr int kSide = 128;
// In bytes. The memory file cannot grow, so a PNG that needs more makes the saving fail.
constexpr size_t kRoomForFile = 64 << 10;
constexpr uint32_t kFigure = 0xe8eeff;
constexpr std::array<uint32_t, 6> kBackgrounds{0x2a8fe0, 0x2fae66, 0xe08a2a, 0xd9486e, 0x8a55d9, 0x1fa7a7};

// The shoulders are a disc centred on the bottom edge, of which the upper half shows. At x = 64
// the head ends at y = 74 and the shoulders begin at y = 83.
bool IsInFigure(int x, int y) {
    const auto isInDisc = [&](int centreY, int radius) { return std::hypot(x - kSide / 2, y - centreY) < radius; };
    return isInDisc(50, 25) || isInDisc(kSide, 46);
}

}  // namespace

std::string DrawPortrait(std::string_view id) {
    const uint32_t background = kBackgrounds[std::hash<std::string_view>()(id) % kBackgrounds.size()];
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) pixels.push_back(IsInFigure(x, y) ? kFigure : background);
    }

    // The surface borrows the pixels without copying them, so they must outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    std::string png(kRoomForFile, '\0');
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromMem(png.data(), png.size()), SDL_RWclose);
    // The 0 leaves the file open, since its position is still needed for the length.
    if (!surface || !file || IMG_SavePNG_RW(surface.get(), file.get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    png.resize(SDL_RWtell(file.get()));
    return png;
}

}  // namespace server
