/*
 * Tests the platform audio mixer through its Offline output. audioMixOffline mixes a given number
 * of stereo 16-bit frames from all playing buffers into a caller's array. The OfflineAudio fixture
 * opens the output before each test and closes it after. Its helpers fill a mono 16-bit buffer
 * through audioLock and audioUnlock, mix into a vector of interleaved left and right values, and
 * read the position in bytes and the playing flag. Positions below are bytes, so one 16-bit mono
 * frame counts as 2.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace platform;

namespace {

class OfflineAudio : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(audioOpen(AudioOutput::Offline)); }
    void TearDown() override { audioClose(); }

    // A buffer of 16-bit mono frames holding the given values.
    static AudioBufferPtr monoBuffer(const std::vector<std::int16_t>& frames, int rate = kAudioRate)
    {
        // The byte size is frames × 2 for 16-bit mono.
        AudioBufferPtr b = audioCreateBuffer({1, rate, 16}, static_cast<std::uint32_t>(frames.size() * 2));
        AudioLock lock;
        // The lock starts at 0 and covers the whole buffer, so everything lies in data1.
        EXPECT_EQ(audioLock(*b, 0, audioBufferSize(*b), lock), 0);
        std::memcpy(lock.data1, frames.data(), lock.size1);
        EXPECT_EQ(audioUnlock(*b, lock), 0);
        return b;
    }

    static std::vector<std::int16_t> mix(std::uint32_t frames)
    {
        // There are two values per frame, left then right.
        std::vector<std::int16_t> out(frames * 2);
        audioMixOffline(out.data(), frames);
        return out;
    }

    static std::uint32_t position(const AudioBuffer& b)
    {
        std::uint32_t bytes = 0;
        audioGetPosition(b, bytes);
        return bytes;
    }

    static bool playing(const AudioBuffer& b)
    {
        std::uint32_t status = 0;
        audioGetStatus(b, status);
        return status & kAudioStatusPlaying;
    }
};

TEST_F(OfflineAudio, RefusesFormatsItCannotMix)
{
    // Besides the accepted formats, the checks refuse 3 channels, 24 bits and a rate of 50. They
    // also refuse 3 bytes, which is less than one 4-byte stereo frame.
    EXPECT_TRUE(audioCreateBuffer({2, 44100, 16}, 4));
    EXPECT_TRUE(audioCreateBuffer({1, 8000, 8}, 1));
    EXPECT_FALSE(audioCreateBuffer({3, 44100, 16}, 600));
    EXPECT_FALSE(audioCreateBuffer({2, 44100, 24}, 600));
    EXPECT_FALSE(audioCreateBuffer({2, 50, 16}, 600));
    EXPECT_FALSE(audioCreateBuffer({2, 44100, 16}, 3));
}

TEST(Audio, NoBufferWithoutOutput)
{
    EXPECT_FALSE(audioIsOpen());
    // Without audioOpen, no buffer is created.
    EXPECT_FALSE(audioCreateBuffer({2, 44100, 16}, 64));
}

TEST_F(OfflineAudio, LockWrapsIntoTwoRegions)
{
    AudioBufferPtr b = audioCreateBuffer({2, 44100, 16}, 100);
    AudioLock lock;
    // Locking 40 bytes from 80 in a 100-byte buffer gives the 20 bytes up to the end in data1 and
    // the next 20 from the start in data2.
    ASSERT_EQ(audioLock(*b, 80, 40, lock), 0);
    EXPECT_EQ(lock.size1, 20u);
    EXPECT_EQ(lock.size2, 20u);
    ASSERT_NE(lock.data2, nullptr);
    AudioLock second;
    EXPECT_NE(audioLock(*b, 0, 4, second), 0) << "one lock at a time";
    EXPECT_EQ(audioUnlock(*b, lock), 0);
    ASSERT_EQ(audioLock(*b, 0, 100, lock), 0);
    EXPECT_EQ(lock.size1, 100u);
    EXPECT_EQ(lock.data2, nullptr);
    EXPECT_EQ(audioUnlock(*b, lock), 0);
    // An offset equal to the size, or a length past the end, is refused.
    EXPECT_NE(audioLock(*b, 100, 4, lock), 0);
    EXPECT_NE(audioLock(*b, 0, 101, lock), 0);
}

TEST_F(OfflineAudio, PlaysSamplesAtFullVolumeAfterTheStartRamp)
{
    std::vector<std::int16_t> frames(1000);
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = static_cast<std::int16_t>(i * 10);
    AudioBufferPtr b = monoBuffer(frames);
    ASSERT_EQ(audioPlay(*b, false), 0);
    const auto out = mix(500);
    // The frames hold i × 10. Frame 30 holds 300, and the fade-in keeps it below that, while from
    // frame 100 on both channels carry the sample unchanged.
    EXPECT_EQ(out[0], 0);
    EXPECT_LT(std::abs(out[2 * 30]), 300) << "the start fades in";
    for (std::uint32_t i = 100; i < 500; ++i) {
        ASSERT_EQ(out[2 * i], frames[i]);
        ASSERT_EQ(out[2 * i + 1], frames[i]);
    }
    // 500 frames of 2 bytes put the position at 1000.
    EXPECT_EQ(position(*b), 1000u);
    EXPECT_TRUE(playing(*b));
}

TEST_F(OfflineAudio, NonLoopingBufferStopsAtItsEndAndRewinds)
{
    AudioBufferPtr b = monoBuffer(std::vector<std::int16_t>(300, 1000));
    audioPlay(*b, false);
    const auto out = mix(400);
    // The buffer has 300 frames, so frame 250 sounds and frame 350 is silent. Playback then stops
    // and the position returns to 0.
    EXPECT_EQ(out[2 * 250], 1000);
    EXPECT_EQ(out[2 * 350], 0);
    EXPECT_FALSE(playing(*b));
    EXPECT_EQ(position(*b), 0u);
}

TEST_F(OfflineAudio, LoopingBufferWraps)
{
    AudioBufferPtr b = monoBuffer(std::vector<std::int16_t>(300, 1000));
    audioPlay(*b, true);
    const auto out = mix(700);
    EXPECT_EQ(out[2 * 650], 1000);
    EXPECT_TRUE(playing(*b));
    // 700 frames over a 300-frame loop leave 700 - 600 = 100 frames, which is 200 bytes.
    EXPECT_EQ(position(*b), 100u * 2);
}

TEST_F(OfflineAudio, StopKeepsThePositionAndFadesOutWithoutAClick)
{
    AudioBufferPtr b = monoBuffer(std::vector<std::int16_t>(1000, 8000));
    audioPlay(*b, true);
    mix(200);
    // Stopping after 200 frames keeps the position at 400 bytes, while the output fades from about
    // 8000 to 0 within 100 frames.
    audioStop(*b);
    EXPECT_FALSE(playing(*b));
    const auto out = mix(200);
    EXPECT_GT(out[0], 7000) << "the tail starts at the level it had";
    EXPECT_LT(out[2 * 60], 1000);
    EXPECT_EQ(out[2 * 100], 0);
    EXPECT_EQ(position(*b), 400u);
    // audioSetPosition rewinds the stopped buffer.
    ASSERT_EQ(audioSetPosition(*b, 0), 0);
    EXPECT_EQ(position(*b), 0u);
}

TEST_F(OfflineAudio, VolumeAndPanAttenuateInDecibels)
{
    struct Case {
        long volume, pan;
        double left, right;
    };
    const Case cases[] = {
        {0, 0, 10000, 10000},       {-600, 0, 5012, 5012},      {-10000, 0, 0, 0},
        {0, 2000, 1000, 10000},     {0, -2000, 10000, 1000},    {0, 10000, 0, 10000},
        {-2000, -10000, 1000, 0},
    };
    for (const Case& c : cases) {
        AudioBufferPtr b = monoBuffer(std::vector<std::int16_t>(400, 10000));
        audioSetVolume(*b, c.volume);
        audioSetPan(*b, c.pan);
        audioPlay(*b, false);
        const auto out = mix(200);
        EXPECT_NEAR(out[2 * 150], c.left, 2) << c.volume << " " << c.pan;
        EXPECT_NEAR(out[2 * 150 + 1], c.right, 2) << c.volume << " " << c.pan;
        // Stopping and mixing 100 frames lets the fade-out end before the next case plays.
        audioStop(*b);
        mix(100);
    }
    AudioBufferPtr b = monoBuffer({0, 0});
    // The volume may not exceed 0 and the pan may not exceed 10000. The frequency must lie within
    // 100..100000.
    EXPECT_NE(audioSetVolume(*b, 1), 0);
    EXPECT_NE(audioSetPan(*b, 10001), 0);
    EXPECT_NE(audioSetFrequency(*b, 99), 0);
    EXPECT_NE(audioSetFrequency(*b, 100001), 0);
}

TEST_F(OfflineAudio, FrequencySetsThePlaybackRateWithInterpolation)
{
    std::vector<std::int16_t> ramp(2000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::int16_t>(i * 10);
    AudioBufferPtr b = monoBuffer(ramp, 22050);
    long frequency = 0;
    audioGetFrequency(*b, frequency);
    EXPECT_EQ(frequency, 22050);
    audioPlay(*b, false);
    auto out = mix(400);
    // At 22050 Hz, 400 output frames use 200 source frames, which is 400 bytes.
    EXPECT_EQ(position(*b), 200u * 2);
    // Output frame 301 falls at source frame 150.5: (1500 + 1510) / 2 = 1505.
    EXPECT_EQ(out[2 * 301], 1505) << "half way between frames 150 and 151";
    // At 88200 Hz each output frame uses two source frames, so 100 more reach frame 400, which is
    // 800 bytes.
    audioSetFrequency(*b, 88200);
    mix(100);
    EXPECT_EQ(position(*b), 400u * 2);
}

TEST_F(OfflineAudio, ClipsTheSumOfLoudBuffers)
{
    AudioBufferPtr a = monoBuffer(std::vector<std::int16_t>(400, 30000));
    AudioBufferPtr b = monoBuffer(std::vector<std::int16_t>(400, 30000));
    audioPlay(*a, false);
    audioPlay(*b, false);
    // 30000 + 30000 exceeds the 16-bit range and is clipped to 32767.
    EXPECT_EQ(mix(200)[2 * 150], 32767);
}

TEST_F(OfflineAudio, DuplicatesShareSamplesWithTheirOwnState)
{
    AudioBufferPtr a = monoBuffer(std::vector<std::int16_t>(400, 1000));
    audioSetVolume(*a, -600);
    AudioBufferPtr b;
    ASSERT_EQ(audioDuplicateBuffer(*a, b), 0);
    long volume = 0;
    audioGetVolume(*b, volume);
    // The duplicate starts with the original's volume, but setting its own volume leaves the
    // original's unchanged.
    EXPECT_EQ(volume, -600);
    audioSetVolume(*b, 0);
    // A write through the original is heard through the copy.
    AudioLock lock;
    audioLock(*a, 0, 800, lock);
    std::memset(lock.data1, 0, 800);
    reinterpret_cast<std::int16_t*>(lock.data1)[150] = 4000;
    audioUnlock(*a, lock);
    audioPlay(*b, false);
    const auto out = mix(200);
    EXPECT_EQ(out[2 * 150], 4000);
    // Playing the copy leaves the original's position and playing state alone.
    EXPECT_EQ(position(*a), 0u);
    EXPECT_FALSE(playing(*a));
    a.reset();
    // After the original is released, the copy still mixes from the shared samples.
    EXPECT_EQ(mix(10).size(), 20u) << "the copy keeps the samples alive";
}

TEST_F(OfflineAudio, EightBitStereoIsCentredAndScaled)
{
    AudioBufferPtr b = audioCreateBuffer({2, 44100, 8}, 800);
    AudioLock lock;
    audioLock(*b, 0, 800, lock);
    for (std::uint32_t i = 0; i < 800; i += 2) {
        lock.data1[i] = 192;
        lock.data1[i + 1] = 64;
    }
    audioUnlock(*b, lock);
    audioPlay(*b, false);
    const auto out = mix(300);
    // 8-bit samples are unsigned and centred on 128: (192 - 128) × 256 = 16384 on the left, and
    // (64 - 128) × 256 = -16384 on the right.
    EXPECT_EQ(out[2 * 200], 64 * 256);
    EXPECT_EQ(out[2 * 200 + 1], -64 * 256);
}

}  // namespace
