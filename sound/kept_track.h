#pragma once
// A music track decoded once: every PCM byte its decoder delivers is kept,
// and each read decodes a little ahead, so the whole track is in memory a
// few seconds after it starts and from then on, through every loop and
// every return to it, playing it costs a copy instead of a decode. A
// track too long to keep plays straight from its decoder.

#include "sound/sound_file.h"

#include <cstdint>
#include <memory>
#include <vector>

class KeptTrack : public SoundFile {
public:
    // The longest PCM kept: over three minutes of 44.1 kHz stereo.
    static constexpr std::uint32_t kMaxKeptBytes = 32u << 20;
    // Bytes decoded ahead per read until the track is whole.
    static constexpr std::uint32_t kAheadBytes = 64u << 10;

    explicit KeptTrack(std::unique_ptr<SoundFile> decoder);

    int Open(std::string_view path) override;
    void Rewind() override;
    std::uint32_t Read(void* buffer, std::uint32_t bytes, bool bLoop) override;
    int Close(int code) override;

    // True once the decoder has delivered the whole track and is not read again.
    bool whole() const { return whole_; }

private:
    void decodeUpTo(std::uint64_t end);
    std::uint32_t copyOut(unsigned char* out, std::uint32_t bytes);

    std::unique_ptr<SoundFile> decoder_;
    std::vector<unsigned char> pcm_;
    bool keeping_ = false;
    bool whole_ = false;
};
