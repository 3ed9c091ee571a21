/*
 * Sits between a Sound and its decoder. Open keeps the track only when it opens, fits
 * kMaxKeptBytes and its space can be reserved. Read then copies from pcm_ through copyOut, which
 * first has decodeUpTo extend the kept bytes, and Rewind only moves dwPos. Without keeping, every
 * call passes straight to the decoder.
 */
#include "sound/kept_track.h"

#include "foundation/gerr.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

KeptTrack::KeptTrack(std::unique_ptr<SoundFile> decoder) : decoder_(std::move(decoder)) {}

int KeptTrack::Open(std::string_view path)
{
    // Drops any earlier track's bytes and whole_ before the decoder is reused.
    Close(SOUNDFILE_CANNOT_OPEN);
    const int result = decoder_->Open(path);
    format = decoder_->format;
    dwLength = decoder_->dwLength;
    dwPos = 0;
    if (result != SOUNDFILE_OK || dwLength > kMaxKeptBytes)
        return result;
    try {
        pcm_.reserve(dwLength);
        keeping_ = true;
    } catch (const std::bad_alloc&) {
        keeping_ = false;  // plays straight from the decoder
        GERR_REPORT_FILE("no memory to keep the music decoded; it is decoded as it plays", std::string(path).c_str());
    }
    return result;
}

int KeptTrack::Close(int code)
{
    pcm_.clear();
    pcm_.shrink_to_fit();
    keeping_ = whole_ = false;
    return decoder_->Close(code);
}

void KeptTrack::Rewind()
{
    dwPos = 0;
    if (!keeping_)
        decoder_->Rewind();
}

// Decodes on from the end of what is kept; a decoder that delivers less
// than asked has ended, and what it gave is the whole track.
void KeptTrack::decodeUpTo(std::uint64_t end)
{
    end = std::min<std::uint64_t>(end, dwLength);
    while (!whole_ && pcm_.size() < end) {
        // Fits 32 bits: end is capped at dwLength, which keeping holds within kMaxKeptBytes.
        const auto asked = static_cast<std::uint32_t>(end - pcm_.size());
        const std::size_t from = pcm_.size();
        pcm_.resize(from + asked);
        const std::uint32_t got = decoder_->Read(pcm_.data() + from, asked, false);
        pcm_.resize(from + got);
        whole_ = got < asked || pcm_.size() >= dwLength;
    }
}

std::uint32_t KeptTrack::copyOut(unsigned char* out, std::uint32_t bytes)
{
    // Each read decodes to its own end or kAheadBytes past what is kept, whichever is further.
    // Reading 4096 bytes at 0 from an empty store decodes 65536, and the next read, at 4096,
    // decodes to 131072.
    decodeUpTo(std::max<std::uint64_t>(std::uint64_t {dwPos} + bytes, pcm_.size() + kAheadBytes));
    const std::size_t left = pcm_.size() - std::min<std::size_t>(dwPos, pcm_.size());
    const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(bytes, left));
    if (n > 0)
        std::memcpy(out, pcm_.data() + dwPos, n);
    dwPos += n;
    return n;
}

std::uint32_t KeptTrack::Read(void* buffer, std::uint32_t bytes, bool bLoop)
{
    if (!keeping_) {
        const std::uint32_t got = decoder_->Read(buffer, bytes, bLoop);
        dwPos = decoder_->dwPos;
        return got;
    }
    auto* out = static_cast<unsigned char*>(buffer);
    std::uint32_t done = copyOut(out, bytes);
    // As the decoder's own loop: on from the first byte; an empty track ends it.
    while (done < bytes && bLoop && !pcm_.empty()) {
        dwPos = 0;
        done += copyOut(out + done, bytes - done);
    }
    // Silence fills the rest, yet the count returned is only the real bytes.
    if (done < bytes)
        std::memset(out + done, 0, bytes - done);
    return done;
}
