#include "platform/display.h"

#include "platform/pixel_expand.h"
#include "platform/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {
namespace {

struct Display {
    Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    BufferFormat format = BufferFormat::Rgb565;
    bool wide = false;  // a 32-bit texture, filled by widening the rows here
};

Display display;

// True when an OpenGL renderer runs on a software rasteriser (no GPU, a
// virtual display): SDL's own software renderer shows the same picture for
// a fraction of the work.
bool rasterisedInSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view rasteriser : { "llvmpipe", "softpipe", "Software Rasterizer", "swrast" })
        if (text.find(rasteriser) != std::string_view::npos)
            return true;
    return false;
}

SDL_Renderer* createRenderer(SDL_Window* window)
{
    // Vsync where the renderer has it: the present then waits for the refresh.
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        // A renderer the player chose (SDL_RENDER_DRIVER) is kept as it is.
        if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !rasterisedInSoftware(renderer))
            return renderer;
        SDL_DestroyRenderer(renderer);
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Where the picture goes in the output: as large as fits with its aspect
// kept, centred (letterboxed).
SDL_Rect pictureTarget(int outputW, int outputH)
{
    const double scale = std::min(static_cast<double>(outputW) / display.width,
                                  static_cast<double>(outputH) / display.height);
    const int w = static_cast<int>(std::lround(display.width * scale));
    const int h = static_cast<int>(std::lround(display.height * scale));
    return { (outputW - w) / 2, (outputH - h) / 2, w, h };
}

// Sharp pixels at whole multiples of the picture, smooth between.
void chooseScaleMode(const SDL_Rect& target)
{
    const bool whole = target.w % display.width == 0 && target.w / display.width == target.h / display.height &&
                       target.h % display.height == 0;
    SDL_SetTextureScaleMode(display.texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

// The back buffer into the texture: widened row by row into a 32-bit one.
bool fillTexture(const void* pixels, int pitch)
{
    if (!display.wide)
        return SDL_UpdateTexture(display.texture, nullptr, pixels, pitch) == 0;
    void* texels = nullptr;
    int texturePitch = 0;
    if (SDL_LockTexture(display.texture, nullptr, &texels, &texturePitch) != 0)
        return false;
    const auto expand = display.format == BufferFormat::Rgb565 ? expandRow565 : expandRow555;
    for (int y = 0; y < display.height; ++y)
        expand(reinterpret_cast<const std::uint16_t*>(static_cast<const unsigned char*>(pixels) + std::ptrdiff_t(y) * pitch),
               reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(texels) + std::ptrdiff_t(y) * texturePitch),
               display.width);
    SDL_UnlockTexture(display.texture);
    return true;
}

SDL_DisplayMode desktopMode()
{
    SDL_DisplayMode mode {};
    if (videoAvailable())
        SDL_GetDesktopDisplayMode(0, &mode);
    return mode;
}

}  // namespace

bool displayOpen(Window* window, int width, int height, BufferFormat format)
{
    displayClose();
    SDL_Window* sdl = sdlWindow(window);
    if (!sdl)
        return false;
    display.renderer = createRenderer(sdl);
    if (!display.renderer)
        return false;
    // A 32-bit texture: the renderers copy it to the window without a
    // conversion of their own, which costs more than widening it here.
    // Where the window is 0xXXRRGGBB itself, its own format: a plain copy.
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(sdl);
    const Uint32 wide = windowFormat == SDL_PIXELFORMAT_RGB888 ? windowFormat : Uint32 { SDL_PIXELFORMAT_ARGB8888 };
    display.texture = SDL_CreateTexture(display.renderer, wide, SDL_TEXTUREACCESS_STREAMING, width, height);
    display.wide = display.texture != nullptr;
    if (!display.texture) {
        const Uint32 narrow = format == BufferFormat::Rgb565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB555;
        display.texture = SDL_CreateTexture(display.renderer, narrow, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!display.texture) {
        displayClose();
        return false;
    }
    display.window = window;
    display.width = width;
    display.height = height;
    display.format = format;
    return true;
}

bool displayPresent(const void* pixels, int pitch)
{
    if (!display.texture || !pixels)
        return false;
    if (!fillTexture(pixels, pitch))
        return false;
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(display.renderer, &outputW, &outputH);
    const SDL_Rect target = pictureTarget(outputW, outputH);
    chooseScaleMode(target);
    // The texture is opaque: where it covers the output, clearing first
    // would only be painted over.
    if (target.w != outputW || target.h != outputH) {
        SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
        SDL_RenderClear(display.renderer);
    }
    SDL_RenderCopy(display.renderer, display.texture, nullptr, &target);
    SDL_RenderPresent(display.renderer);
    return true;
}

int desktopBitsPerPixel()
{
    const SDL_DisplayMode mode = desktopMode();
    return mode.format ? static_cast<int>(SDL_BITSPERPIXEL(mode.format)) : 0;
}

unsigned desktopGreenMask()
{
    const SDL_DisplayMode mode = desktopMode();
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!mode.format || !SDL_PixelFormatEnumToMasks(mode.format, &bpp, &r, &g, &b, &a))
        return 0;
    return g;
}

void displayWindowToPicture(int& x, int& y)
{
    if (!display.renderer || !display.window)
        return;
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(display.window->sdl, &windowW, &windowH);
    SDL_GetRendererOutputSize(display.renderer, &outputW, &outputH);
    if (windowW <= 0 || windowH <= 0)
        return;
    const SDL_Rect target = pictureTarget(outputW, outputH);
    // The middle of the window pixel, in output pixels (HiDPI outputs have
    // more than the window), then into the picture.
    const double outX = (x + 0.5) * outputW / windowW, outY = (y + 0.5) * outputH / windowH;
    x = static_cast<int>(std::floor((outX - target.x) * display.width / target.w));
    y = static_cast<int>(std::floor((outY - target.y) * display.height / target.h));
}

void displayClose()
{
    if (display.texture)
        SDL_DestroyTexture(display.texture);
    if (display.renderer)
        SDL_DestroyRenderer(display.renderer);
    display = Display {};
}

}  // namespace platform
