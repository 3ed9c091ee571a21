/*
 * Holds a Sprite's pixel storage and change tracking. Pixels live either in a platform surface,
 * readable only between Lock and Unlock, or in a heap array that pPixels points at directly. The
 * alpha map is a separate byte array of nWidth × storedRows. Each make or release method first
 * calls markChanged, which takes a new stamp and, for a sprite the frame being recorded drew from,
 * calls frameSourceChanged while the old pixels still exist.
 */
#include "graphics/sprite.h"

#include "graphics/frame_record.h"
#include "graphics/graph.h"

#include <cstring>

Sprite::~Sprite()
{
    if (drawnInFrame && drawnInFrame == recordingFrame)
        frameSourceChanged(this);
    releaseImage();
}

std::uint64_t Sprite::nextChangeStamp()
{
    // One counter for all sprites, starting at 0, so the first stamp is 1.
    static std::uint64_t last = 0;
    return ++last;
}

void Sprite::Lock()
{
    // Heap pixels need no lock, and an already locked sprite is not locked twice.
    if (!lpSurface || pPixels)
        return;
    std::uint16_t* pixels = nullptr;
    int pitch = 0;
    if (GRAPH_CHECK(lpSurface->lock(pixels, pitch)) == 0) {
        pPixels = pixels;
        // The pitch is in bytes, since row() advances y × nPitch bytes.
        nPitch = static_cast<std::int16_t>(pitch);
    }
}

void Sprite::Unlock()
{
    if (!lpSurface || !pPixels)
        return;
    pPixels = nullptr;
    GRAPH_CHECK(lpSurface->unlock());
}

int Sprite::storedFrame(int frame) const
{
    const long long frames = nFrames > 0 ? nFrames : 1;
    // With nFrames 8 and nStored 4, frame 5 gives 5 × 4 / 8 = 2, and frame -1 becomes 7 and gives
    // 3.
    long long f = frame % frames;
    if (f < 0)
        f += frames;  // negative frames count back from the end
    const int stored = static_cast<int>(f * nStored / frames);
    return stored < nStored ? stored : nStored - 1;
}

void Sprite::releaseImage()
{
    markChanged();
    Unlock();
    // The surface is unlocked before it is destroyed.
    lpSurface.reset();
    heapPixels_.reset();
    pPixels = nullptr;
    pAlpha.reset();
    bMask = 0;
}

void Sprite::makeHeapPixels()
{
    markChanged();
    const std::size_t count = pixelCount();
    // make_unique value-initialises the array, so every pixel starts at 0.
    heapPixels_ = std::make_unique<std::uint16_t[]>(count);
    pPixels = heapPixels_.get();
    nPitch = static_cast<std::int16_t>(2 * nWidth);
}

bool Sprite::makeSurface()
{
    markChanged();
    lpSurface = graphCreateSurface(nWidth, storedRows());
    return lpSurface != nullptr;
}

void Sprite::makeAlphaMap(std::uint8_t value)
{
    markChanged();
    const std::size_t count = pixelCount();
    pAlpha = std::make_unique<std::uint8_t[]>(count);
    std::memset(pAlpha.get(), value, count);
}

std::size_t Sprite::pixelCount() const
{
    return nWidth > 0 && storedRows() > 0 ? static_cast<std::size_t>(nWidth) * storedRows() : 0;
}

void Sprite::setFullClip() { rcClip = { 0, 0, nWidth, nHeight }; }
