#include "platform/display.h"

#include "platform/pixel_expand.h"
#include "platform/sdl_window.h"
#include "platform/shown_picture.h"
#include "platform/smooth_stretch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform {
namespace {

struct Display {
    Window* window = nullptr;
    int width = 0, height = 0;
    BufferFormat format = BufferFormat::Rgb565;
    // With a GPU: a streaming texture that the renderer scales to the window.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool wide = false;  // a 32-bit texture, filled by widening the rows here
    // Without one (no renderer): the window's own surface, written directly
    // at 1:1, or through a widened copy of the picture that is stretched.
    SDL_Surface* picture = nullptr;
    std::vector<std::uint32_t> wideRow;  // a run widened, before it is scaled
    const SDL_Surface* surface = nullptr;  // the window's surface last drawn, and its size
    int surfaceW = 0, surfaceH = 0;
    ShownPicture shown;
    // The window must be drawn whole at the next present: it was exposed,
    // resized or switched, or the display is new.
    bool redrawWhole = true;
};

Display display;

// True when an OpenGL renderer runs on a software rasteriser (no GPU, a
// virtual display): drawing to the window directly does the same for a
// fraction of the work.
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

// An accelerated renderer, or none where the window is better written
// directly (its surface is then made): no GPU, or the player chose
// SDL_RENDER_DRIVER=software. Any other renderer the player chose is kept as
// it is, and a window without a surface of its own takes any renderer.
SDL_Renderer* createRenderer(SDL_Window* window)
{
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool direct = chosen && SDL_strcasecmp(chosen, "software") == 0;
    if (!direct) {
        // Vsync where the renderer has it: the present then waits for the refresh.
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer && (chosen || !rasterisedInSoftware(renderer)))
            return renderer;
        if (renderer)
            SDL_DestroyRenderer(renderer);
    }
    if (SDL_GetWindowSurface(window))
        return nullptr;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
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
bool wholeMultiple(const SDL_Rect& target)
{
    return target.w >= display.width && target.w % display.width == 0 && target.h % display.height == 0 &&
           target.w / display.width == target.h / display.height;
}

using ExpandRow = void (*)(const std::uint16_t*, std::uint32_t*, int);

ExpandRow expandRow() { return display.format == BufferFormat::Rgb565 ? expandRow565 : expandRow555; }

// The changed runs, widened into 32-bit pixels whose picture origin is at
// origin (rows pitch bytes apart), each pixel a block of scale x scale.
void widenRuns(const std::vector<ChangedRun>& runs, const void* pixels, int pitch, void* origin, int targetPitch,
               int scale = 1)
{
    const ExpandRow expand = expandRow();
    const auto targetRow = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(origin) + std::ptrdiff_t(y) * targetPitch);
    };
    for (const ChangedRun& run : runs) {
        const auto* from = reinterpret_cast<const std::uint16_t*>(static_cast<const unsigned char*>(pixels) +
                                                                  std::ptrdiff_t(run.y) * pitch) + run.x;
        std::uint32_t* to = targetRow(run.y * scale) + run.x * scale;
        if (scale == 1) {
            expand(from, to, run.count);
            continue;
        }
        display.wideRow.resize(static_cast<std::size_t>(run.count));
        expand(from, display.wideRow.data(), run.count);
        for (int i = 0; i < run.count; ++i)
            std::fill_n(to + i * scale, scale, display.wideRow[static_cast<std::size_t>(i)]);
        for (int r = 1; r < scale; ++r)
            std::memcpy(targetRow(run.y * scale + r) + run.x * scale, to,
                        static_cast<std::size_t>(run.count) * scale * sizeof *to);
    }
}

// The rows from the first to the last changed one.
SDL_Rect changedBand(const std::vector<ChangedRun>& runs)
{
    return { 0, runs.front().y, display.width, runs.back().y - runs.front().y + 1 };
}

// The changed runs into the texture; a 32-bit texture takes them widened.
bool fillTexture(const void* pixels, int pitch, const std::vector<ChangedRun>& runs)
{
    if (!display.wide) {
        const SDL_Rect band = changedBand(runs);
        const auto* first = static_cast<const unsigned char*>(pixels) + std::ptrdiff_t(band.y) * pitch;
        return SDL_UpdateTexture(display.texture, &band, first, pitch) == 0;
    }
    // A streaming texture keeps its pixels: what did not change stays.
    void* texels = nullptr;
    int texturePitch = 0;
    if (SDL_LockTexture(display.texture, nullptr, &texels, &texturePitch) != 0)
        return false;
    widenRuns(runs, pixels, pitch, texels, texturePitch);
    SDL_UnlockTexture(display.texture);
    return true;
}

bool presentThroughRenderer(const void* pixels, int pitch, const std::vector<ChangedRun>& runs)
{
    if (!runs.empty() && !fillTexture(pixels, pitch, runs))
        return false;
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(display.renderer, &outputW, &outputH);
    const SDL_Rect target = pictureTarget(outputW, outputH);
    SDL_SetTextureScaleMode(display.texture, wholeMultiple(target) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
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

bool thirtyTwoBitXrgb(const SDL_Surface* surface)
{
    const Uint32 f = surface->format->format;
    return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888;
}

// The widened picture for stretching: of the window's format where that is
// 32-bit, so the stretch is a plain one.
SDL_Surface* widenedPicture(const SDL_Surface* window)
{
    const Uint32 format = thirtyTwoBitXrgb(window) ? window->format->format : Uint32 { SDL_PIXELFORMAT_ARGB8888 };
    if (display.picture && display.picture->format->format == format)
        return display.picture;
    if (display.picture)
        SDL_FreeSurface(display.picture);
    display.picture = SDL_CreateRGBSurfaceWithFormat(0, display.width, display.height, 32, format);
    if (display.picture)
        SDL_SetSurfaceBlendMode(display.picture, SDL_BLENDMODE_NONE);
    return display.picture;
}

// Changed rows bounded in bands of 16: few rectangles, little outside
// them. The whole picture when there would be more than fit.
int bandRects(const std::vector<ChangedRun>& runs, const SDL_Rect& target, int scale, SDL_Rect* rects, int most)
{
    constexpr int kBand = 16;
    int count = 0;
    for (std::size_t i = 0; i < runs.size();) {
        if (count == most) {
            rects[0] = target;
            return 1;
        }
        const int band = runs[i].y / kBand, top = runs[i].y;
        int left = runs[i].x, right = runs[i].x + runs[i].count, bottom = top + 1;
        for (; i < runs.size() && runs[i].y / kBand == band; ++i) {
            left = std::min(left, runs[i].x);
            right = std::max(right, runs[i].x + runs[i].count);
            bottom = runs[i].y + 1;
        }
        rects[count++] = { target.x + left * scale, target.y + top * scale, (right - left) * scale,
                           (bottom - top) * scale };
    }
    return count;
}

// Smooth between whole multiples: the bands of the widened picture that
// changed are stretched into the window, and only they are sent.
bool stretchChanged(SDL_Surface* out, SDL_Surface* picture, const SDL_Rect& target, const std::vector<ChangedRun>& runs,
                    bool whole)
{
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0)
        return false;
    const PixelBlock from { static_cast<std::uint32_t*>(picture->pixels), picture->w, picture->h, picture->pitch };
    const PixelBlock to { static_cast<std::uint32_t*>(out->pixels), out->w, out->h, out->pitch };
    const Rect place { target.x, target.y, target.x + target.w, target.y + target.h };
    SDL_Rect rects[64];
    const int count = whole ? 0 : bandRects(runs, { 0, 0, display.width, display.height }, 1, rects, 64);
    if (whole)
        stretchSmooth(from, to, place, place);
    for (int i = 0; i < count; ++i) {
        const Rect band { rects[i].x, rects[i].y, rects[i].x + rects[i].w, rects[i].y + rects[i].h };
        const Rect reach = stretchedReach(display.width, display.height, place, band);
        stretchSmooth(from, to, place, reach);
        rects[i] = { reach.left, reach.top, reach.width(), reach.height() };
    }
    if (SDL_MUSTLOCK(out))
        SDL_UnlockSurface(out);
    SDL_Window* sdl = sdlWindow(display.window);
    return whole ? SDL_UpdateWindowSurface(sdl) == 0 : SDL_UpdateWindowSurfaceRects(sdl, rects, count) == 0;
}

// True when the window's surface is not the one last drawn (new, or of
// another size): what it shows is lost.
bool windowSurfaceChanged(SDL_Surface* out)
{
    const bool changed = out != display.surface || out->w != display.surfaceW || out->h != display.surfaceH;
    display.surface = out;
    display.surfaceW = out->w;
    display.surfaceH = out->h;
    return changed;
}

bool presentToWindow(SDL_Surface* out, const void* pixels, int pitch, const std::vector<ChangedRun>& runs,
                     bool whole)
{
    SDL_Window* sdl = sdlWindow(display.window);
    const SDL_Rect target = pictureTarget(out->w, out->h);
    if (whole)
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    // Whole multiples on a 32-bit window: the changed runs go straight into
    // it, each pixel as a block, and only their bands are sent on.
    if (wholeMultiple(target) && thirtyTwoBitXrgb(out)) {
        if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0)
            return false;
        const int scale = target.w / display.width;
        auto* origin = static_cast<unsigned char*>(out->pixels) + std::ptrdiff_t(target.y) * out->pitch + target.x * 4;
        widenRuns(runs, pixels, pitch, origin, out->pitch, scale);
        if (SDL_MUSTLOCK(out))
            SDL_UnlockSurface(out);
        if (whole)
            return SDL_UpdateWindowSurface(sdl) == 0;
        SDL_Rect rects[64];
        return SDL_UpdateWindowSurfaceRects(sdl, rects, bandRects(runs, target, scale, rects, 64)) == 0;
    }
    SDL_Surface* picture = widenedPicture(out);
    if (!picture)
        return false;
    widenRuns(runs, pixels, pitch, picture->pixels, picture->pitch);
    if (!wholeMultiple(target) && picture->format->format == out->format->format)
        return stretchChanged(out, picture, target, runs, whole);
    // A window of another format takes the picture converted (and sharp).
    SDL_Rect to = target;
    if (SDL_BlitScaled(picture, nullptr, out, &to) != 0)
        return false;
    return whole ? SDL_UpdateWindowSurface(sdl) == 0 : SDL_UpdateWindowSurfaceRects(sdl, &target, 1) == 0;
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
    display.window = window;
    display.width = width;
    display.height = height;
    display.format = format;
    display.shown.reset(width, height);
    display.redrawWhole = true;
    display.renderer = createRenderer(sdl);
    if (!display.renderer) {
        if (SDL_GetWindowSurface(sdl))
            return true;  // written directly
        displayClose();
        return false;
    }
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
    return true;
}

bool displayPresent(const void* pixels, int pitch, const std::vector<Rect>* regions)
{
    if (!display.window || !pixels || (display.renderer && !display.texture))
        return false;
    // Without a renderer the window's own surface; a new one shows nothing yet.
    SDL_Surface* out = display.renderer ? nullptr : SDL_GetWindowSurface(sdlWindow(display.window));
    if (!display.renderer && !out) {
        display.redrawWhole = true;
        return false;
    }
    const bool whole = (!display.renderer && windowSurfaceChanged(out)) || display.redrawWhole;
    if (regions && regions->empty() && !whole)
        return true;
    if (whole)
        display.shown.reset(display.width, display.height);
    // A frame that changes nothing is already on the screen.
    const std::vector<ChangedRun>& runs =
        regions && !whole ? display.shown.takeRegions(*regions) : display.shown.takeFrame(pixels, pitch);
    if (runs.empty() && !whole)
        return true;
    const bool shown = display.renderer ? presentThroughRenderer(pixels, pitch, runs)
                                        : presentToWindow(out, pixels, pitch, runs, whole);
    // What failed to reach the window is sent whole the next time.
    display.redrawWhole = !shown;
    return shown;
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
    if (!display.window)
        return;
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(display.window->sdl, &windowW, &windowH);
    if (display.renderer)
        SDL_GetRendererOutputSize(display.renderer, &outputW, &outputH);
    else
        SDL_GetWindowSizeInPixels(display.window->sdl, &outputW, &outputH);
    if (windowW <= 0 || windowH <= 0)
        return;
    const SDL_Rect target = pictureTarget(outputW, outputH);
    // The middle of the window pixel, in output pixels (HiDPI outputs have
    // more than the window), then into the picture.
    const double outX = (x + 0.5) * outputW / windowW, outY = (y + 0.5) * outputH / windowH;
    x = static_cast<int>(std::floor((outX - target.x) * display.width / target.w));
    y = static_cast<int>(std::floor((outY - target.y) * display.height / target.h));
}

void displayRedrawWhole() { display.redrawWhole = true; }

std::vector<std::uint32_t> displayWindowPixels(int& width, int& height)
{
    width = height = 0;
    if (!display.window || display.renderer)
        return {};
    SDL_Surface* out = SDL_GetWindowSurface(sdlWindow(display.window));
    if (!out || (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0))
        return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(out->w) * out->h);
    SDL_ConvertPixels(out->w, out->h, out->format->format, out->pixels, out->pitch, SDL_PIXELFORMAT_RGB888,
                      pixels.data(), out->w * 4);
    if (SDL_MUSTLOCK(out))
        SDL_UnlockSurface(out);
    width = out->w;
    height = out->h;
    return pixels;
}

void displayClose()
{
    if (display.texture)
        SDL_DestroyTexture(display.texture);
    if (display.renderer)
        SDL_DestroyRenderer(display.renderer);
    if (display.picture)
        SDL_FreeSurface(display.picture);
    display = Display {};
}

}  // namespace platform
