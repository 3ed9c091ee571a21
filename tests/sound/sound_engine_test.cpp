/*
 * Tests the sound engine under the offline mixer. It covers the mapping from linear levels to
 * buffer values in hundredths of a decibel, and loading files into static buffers or streamed
 * rings. It also covers volume, pan and frequency, master volume per mode, stream refilling as the
 * play cursor moves, fades, duplicates, the registry with its reusable holes, the service thread
 * and the default device. Fixture tests advance playback themselves through mix, tick and
 * SoundServicePass, so each refill and fade step can be checked between calls. The other tests
 * start and end sound on their own.
 */
#include "platform/audio_mixer.h"
#include "platform/message_box.h"
#include "sound/ogg_file.h"
#include "sound/sound.h"
#include "sound/sound_engine.h"
#include "sound/sound_lock.h"
#include "sound/sound_registry.h"
#include "sound/sound_volume.h"

#include "support/offline_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

TEST(ToDirectVolume, FollowsTheReferenceCurve)
{
    // Levels are steps of 1/255 mapped to buffer units, where 0 is full and −10000 silent. Level
    // 128 and 0.5 both give −512, and FromDirectVolume must undo the mapping within 1e-6 at each
    // of the 256 steps.
    const std::pair<int, long> levels[] = {{0, -10000}, {1, -6726}, {2, -5555}, {13, -2771}, {64, -1093},
                                           {128, -512}, {191, -208}, {254, -3},    {255, 0}};
    for (auto [level, expected] : levels)
        EXPECT_EQ(ToDirectVolume(static_cast<float>(level) / 255.0f), expected) << level;
    EXPECT_EQ(ToDirectVolume(0.5f), -512);
    for (int level = 0; level <= 255; ++level)
        EXPECT_NEAR(FromDirectVolume(ToDirectVolume(level / 255.0f)), level / 255.0f, 1e-6) << level;
}

TEST(SoundOff, EverySoundLoadsWithoutABuffer)
{
    TempFolder folder;
    folder.writeBytes("a.wav", wavFile({}, framePcm(100)));
    ASSERT_FALSE(SoundIsOn());
    // With sound off, a load still makes and registers a Sound. Playing it does nothing, while the
    // volume and pan set on it are kept and read back exactly.
    Sound* sound = SoundLoad("a.wav", 0);
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->lpDSBuffer);
    sound->Play(true);
    sound->SetVolume(0.5f);
    sound->SetPan(-0.5f);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(sound->GetVolume(), 0.5f);
    EXPECT_EQ(sound->GetPan(), -0.5f);
    // SoundDone removes the sound from the registry.
    SoundDone();
    EXPECT_EQ(SoundFind("a.wav"), nullptr);
}

using SoundEngine = OfflineSound;

TEST_F(SoundEngine, SoundLoadReusesARegisteredName)
{
    folder.writeBytes("a.wav", wavFile({}, framePcm(100)));
    Sound* first = SoundLoad("a.wav", SND_MODE_EFFECTS);
    ASSERT_TRUE(first && first->lpDSBuffer);
    // Names match regardless of case. A second load returns the first Sound unchanged, keeping the
    // effects mode it was loaded with.
    EXPECT_EQ(SoundLoad("A.WAV", SND_MODE_MUSIC), first);
    EXPECT_EQ(first->sndMode, unsigned(SND_MODE_EFFECTS));
    EXPECT_EQ(SoundFind("a.Wav"), first);
    EXPECT_EQ(SoundLoad("", 0), nullptr);
}

TEST_F(SoundEngine, BadFilesLeaveTheSoundWithoutABuffer)
{
    // Each file fails differently: it is empty, random bytes, a RIFF with a format chunk but no
    // data, a non-PCM format, random bytes named as Ogg, or an Ogg cut in half.
    folder.writeBytes("empty.wav", {});
    folder.writeBytes("garbage.wav", Bytes(3000, 0x33));
    folder.writeBytes("nodata.wav", riffWave({fmtChunk({})}));
    folder.writeBytes("adpcm.wav", [] {
        Bytes file = wavFile({}, framePcm(100));
        file[20] = 2;  // not PCM
        return file;
    }());
    folder.writeBytes("garbage.ogg", Bytes(3000, 0x33));
    folder.writeBytes("half.ogg", [] {
        Bytes ogg = oggTone(2, 44100, 20000);
        ogg.resize(ogg.size() / 2);
        return ogg;
    }());
    std::vector<std::string> boxes;
    platform::setMessageBoxObserver([&boxes](const std::string& text, const std::string& caption) {
        boxes.push_back(caption + ": " + text);
    });
    // Every bad file still yields a registered Sound, with neither a buffer nor a decoder.
    for (const char* name : {"missing.wav", "empty.wav", "garbage.wav", "nodata.wav", "adpcm.wav", "garbage.ogg",
                             "x.mp3"}) {
        Sound* sound = SoundLoad(name, 0);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_FALSE(sound->lpDSBuffer) << name;
        EXPECT_FALSE(sound->fsnd) << name;
        EXPECT_EQ(SoundFind(name), sound);
    }
    platform::setMessageBoxObserver({});
    // A missing file and an unknown extension each raise a box reading "sound file is bad:"
    // followed by the name.
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "sound file is bad: missing.wav"), boxes.end());
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "sound file is bad: x.mp3"), boxes.end());
    // The halved Ogg loads as music, and forty ticks of looped play must run through its cut end.
    Sound* half = SoundLoad("half.ogg", SND_MODE_MUSIC);
    half->Play(true);
    for (int i = 0; i < 40; ++i)
        tick();
}

TEST_F(SoundEngine, StaticUpToOneMebibyteAndStreamedBeyond)
{
    // At 4 bytes per frame, frames × 4 is exactly SND_STATIC_MAX bytes; more.wav adds one byte to
    // that.
    const std::uint32_t frames = SND_STATIC_MAX / 4;
    folder.writeBytes("exact.wav", wavFile({}, framePcm(frames)));
    Bytes pcm = framePcm(frames);
    pcm.push_back(0);
    folder.writeBytes("more.wav", wavFile({}, pcm));
    folder.writeBytes("short.wav", wavFile({}, framePcm(100)));
    Sound* exact = SoundLoad("exact.wav", SND_MODE_EFFECTS);
    Sound* more = SoundLoad("more.wav", SND_MODE_EFFECTS);
    Sound* music = SoundLoad("short.wav", SND_MODE_MUSIC);
    EXPECT_FALSE(exact->fsnd);
    // Exactly SND_STATIC_MAX bytes still fit a static buffer of that size, written in full.
    EXPECT_EQ(platform::audioBufferSize(*exact->lpDSBuffer), SND_STATIC_MAX);
    EXPECT_EQ(exact->dwWritten, SND_STATIC_MAX);
    // One byte more, or music mode at any length, gives a ring of SND_STREAM_SIZE, filled at load.
    for (Sound* streamed : {more, music}) {
        EXPECT_TRUE(streamed->fsnd);
        EXPECT_EQ(platform::audioBufferSize(*streamed->lpDSBuffer), SND_STREAM_SIZE);
        EXPECT_EQ(streamed->dwWritten, SND_STREAM_SIZE);
    }
    // A streamed sound reports bytes / (44100 × 4) seconds, here (SND_STATIC_MAX + 1) / 176400. A
    // static sound reports 0.
    EXPECT_FLOAT_EQ(more->GetLength(), (SND_STATIC_MAX + 1) / (44100.0f * 4));
    EXPECT_EQ(exact->GetLength(), 0.0f);
}

TEST_F(SoundEngine, VolumePanAndFrequencyValues)
{
    folder.writeBytes("a.wav", wavFile({}, framePcm(100)));
    Sound* sound = SoundLoad("a.wav", 0);
    // The factor scales 44100 Hz and is clamped to 100..100000. For example, 0.001 gives 44.1,
    // raised to 100, and 3.0 gives 132300, cut to 100000.
    const std::pair<float, long> frequencies[] = {{0.001f, 100}, {3.0f, 100000}, {0.5f, 22050}, {1.0f, 44100}};
    for (auto [factor, hz] : frequencies) {
        sound->SetFrequency(factor);
        EXPECT_EQ(bufferFrequency(*sound), hz) << factor;
    }
    // The last factor set in the loop was 1.0.
    EXPECT_FLOAT_EQ(sound->GetFrequency(), 1.0f);
    // The pairs fit sign(p) × −ToDirectVolume(1 − |p|): pan 0.5 leaves 0.5 and gives 512, the
    // mirror of the −512 for volume 0.5. GetPan reads back within 0.003.
    const std::pair<float, long> pans[] = {{-1.0f, -10000}, {1.0f, 10000}, {0.25f, 208}, {0.5f, 512}, {-0.5f, -512}, {0.0f, 0}};
    for (auto [pan, value] : pans) {
        sound->SetPan(pan);
        EXPECT_EQ(bufferPan(*sound), value) << pan;
        EXPECT_NEAR(sound->GetPan(), pan, 0.003f) << pan;
    }
    sound->SetVolume(0.5f);
    EXPECT_EQ(bufferVolume(*sound), -512);
    EXPECT_NEAR(sound->GetVolume(), 0.5f, 0.003f);
}

TEST_F(SoundEngine, MasterVolumeScalesEveryBufferOfItsMode)
{
    folder.writeBytes("a.wav", wavFile({}, framePcm(100)));
    folder.writeBytes("b.wav", wavFile({}, framePcm(100)));
    Sound* effect = SoundLoad("a.wav", SND_MODE_EFFECTS);
    Sound* music = SoundLoad("b.wav", SND_MODE_MUSIC);
    effect->SetVolume(0.5f);
    // The effects master at 0 silences the effect's buffer and leaves the music buffer alone.
    SetSoundVolume(0.0f, SND_MODE_EFFECTS);
    EXPECT_EQ(bufferVolume(*effect), -10000);
    EXPECT_EQ(bufferVolume(*music), 0);
    EXPECT_EQ(GetSoundVolume(SND_MODE_EFFECTS), 0.0f);
    // Back at 1, the effect returns to its own 0.5, which is −512; the master never changed its
    // Volume field.
    SetSoundVolume(1.0f, SND_MODE_EFFECTS);
    EXPECT_EQ(bufferVolume(*effect), -512);
    EXPECT_EQ(effect->Volume, 0.5f);
}

TEST_F(SoundEngine, StreamRefillsWhatThePlayCursorPassed)
{
    const std::uint32_t frames = 100000;
    folder.writeBytes("long.wav", wavFile({}, framePcm(frames)));
    Sound* sound = SoundLoad("long.wav", SND_MODE_MUSIC);
    ASSERT_TRUE(sound->fsnd);
    // 131072 bytes is the ring filled in full at load. Starting play with the cursor at the ring's
    // start leaves it full.
    EXPECT_EQ(sound->dwWritten, 131072u);
    sound->Play(true);
    EXPECT_EQ(sound->dwWritten, 131072u) << "the cursor at the ring position: full";
    // Mixing 2205 frames moves the cursor 2205 × 4 = 8820 bytes, and one service pass writes that
    // much again: 131072 + 8820 = 139892. A second pass finds nothing newly passed and writes
    // nothing.
    mix(2205);
    EXPECT_EQ(playCursor(*sound), 8820u);
    SoundServicePass();
    EXPECT_EQ(sound->dwWritten, 139892u);
    SoundServicePass();
    EXPECT_EQ(sound->dwWritten, 139892u);

    // Played on through two turns of the ring and the end of the file, the
    // output is the file's frames without a gap.
    std::vector<std::int16_t> out;
    // Sixty ticks of 2205 frames, 132300 in all, pass the 100000-frame end and go round the
    // 32768-frame ring several times.
    for (int i = 0; i < 60; ++i) {
        const auto step = tick();
        out.insert(out.end(), step.begin(), step.end());
    }
    // Output frame i is file frame (2205 + i) mod 100000, since 2205 frames were mixed before. The
    // check takes framePcm's left sample of frame f to be f % 30000.
    for (std::uint32_t i = 0; i < out.size() / 2; ++i) {
        const std::uint32_t frame = (2205 + i) % frames;
        ASSERT_EQ(out[2 * i], static_cast<std::int16_t>(frame % 30000)) << i;
    }
}

TEST_F(SoundEngine, NonLoopingStreamStopsNearItsEndAndRewinds)
{
    const std::uint32_t frames = 80000;
    folder.writeBytes("long.wav", wavFile({}, framePcm(frames)));
    Sound* sound = SoundLoad("long.wav", SND_MODE_MUSIC);
    sound->Play(false);
    std::uint32_t played = 0;
    // Each tick mixes 2205 frames. The bound 2 × frames ends the loop if the sound never stops.
    while (sound->IsPlaying() && played < 2 * frames) {
        tick();
        played += 2205;
    }
    // The stream stops no later than the file's end and within three ticks, 6615 frames, of it.
    EXPECT_LE(played, frames);
    EXPECT_GT(played, frames - 3 * 2205);
    // Once stopped, the stream leaves service with its ring refilled from the start and its cursor
    // at 0, ready to play again.
    EXPECT_FALSE(sound->bService);
    EXPECT_EQ(sound->dwWritten, SND_STREAM_SIZE);
    EXPECT_EQ(playCursor(*sound), 0u);
    mix(300);  // the stop's short fade-out
    sound->Play(false);
    const auto out = mix(2205);
    // Sample 2000 is the left channel of frame 1000.
    EXPECT_EQ(out[2 * 1000], 1000) << "starts again from the first frame";
}

TEST_F(SoundEngine, LoopingOggPlaysOnWithoutAGap)
{
    for (long frames : {40000L, 20000L}) {  // longer and shorter than the ring
        folder.writeBytes("loop.ogg", oggTone(2, 44100, frames));
        Sound* sound = SoundLoad("loop.ogg", SND_MODE_MUSIC);
        ASSERT_TRUE(sound->fsnd);
        OggFile reference;
        // A separate decoder of the same file gives the reference samples, one full pass without
        // looping.
        ASSERT_EQ(reference.Open("loop.ogg"), 0);
        std::vector<std::int16_t> decoded(std::size_t(frames) * 2);
        ASSERT_EQ(reference.Read(decoded.data(), std::uint32_t(frames) * 4, false), std::uint32_t(frames) * 4);
        sound->Play(true);
        std::vector<std::int16_t> out;
        for (int i = 0; i < 50; ++i) {
            const auto step = tick();
            out.insert(out.end(), step.begin(), step.end());
        }
        // From sample 200 on, the output must repeat the decoded track exactly, index modulo its
        // length, so the loop point adds no gap.
        for (std::size_t i = 200; i < out.size(); ++i)
            ASSERT_EQ(out[i], decoded[i % decoded.size()]) << frames << " " << i;
        // Deleting the sound frees its registry entry, so the next SoundLoad of loop.ogg reads the
        // rewritten file instead of reusing this Sound. mix(300) runs past the stop's short
        // fade-out.
        delete sound;
        mix(300);
    }
}

namespace {
// Counts callback calls and is reset before each fade.
int fadeCalls = 0;
void countFade() { ++fadeCalls; }
}  // namespace

TEST_F(SoundEngine, FadeOutOverTwentyPassesStopsAndCallsBackOnce)
{
    folder.writeBytes("a.wav", wavFile({}, framePcm(44100)));
    Sound* sound = SoundLoad("a.wav", 0);
    sound->SetVolume(0.8f);
    sound->Play(true);
    fadeCalls = 0;
    sound->Fade(FADE_OUT, countFade);
    // Each pass removes 5% of the starting level: pass 1 gives 0.8 × 950/1000 = 0.76 and pass 19
    // gives 0.8 × 50/1000 = 0.04, with the sound still playing.
    for (int pass = 1; pass < 20; ++pass) {
        tick();
        EXPECT_EQ(bufferVolume(*sound), ToDirectVolume(0.8f * (1000 - 50 * pass) / 1000.0f)) << pass;
        EXPECT_TRUE(sound->IsPlaying());
    }
    EXPECT_EQ(fadeCalls, 0);
    // The twentieth pass stops the sound, calls back once, rewinds it to 0, restores the 0.8 level
    // and takes it out of service. A further tick calls nothing.
    tick();
    EXPECT_EQ(fadeCalls, 1);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(playCursor(*sound), 0u);
    EXPECT_EQ(bufferVolume(*sound), ToDirectVolume(0.8f));
    EXPECT_FALSE(sound->bService);
    tick();
    EXPECT_EQ(fadeCalls, 1);
}

TEST_F(SoundEngine, FadeInStartsAtMinusTenDecibelsAndFollowsTheCurve)
{
    folder.writeBytes("a.ogg", oggTone(2, 44100, 100000));
    Sound* sound = SoundLoad("a.ogg", SND_MODE_MUSIC);
    sound->Fade(FADE_IN, nullptr);
    // A fade-in set before play puts the buffer at −1000, ten decibels down.
    EXPECT_EQ(bufferVolume(*sound), -1000);
    sound->Play(true);  // one service step of its own
    // Play's own service step is pass 1, giving 50 × 1/1000 = 0.05. Pass k gives 0.05 × k, until
    // pass 20 reaches full level, 0.
    EXPECT_EQ(bufferVolume(*sound), ToDirectVolume(0.05f));
    for (int pass = 2; pass < 20; ++pass) {
        tick();
        EXPECT_EQ(bufferVolume(*sound), ToDirectVolume(50 * pass / 1000.0f)) << pass;
    }
    tick();
    EXPECT_EQ(bufferVolume(*sound), 0);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(sound->bService) << "a stream stays in service";
}

TEST_F(SoundEngine, DuplicatesShareStaticSamplesAndStreamOnTheirOwn)
{
    folder.writeBytes("a.wav", wavFile({}, framePcm(1000)));
    folder.writeBytes("m.ogg", oggTone(1, 22050, 30000));
    Sound* original = SoundLoad("a.wav", 0);
    original->SetPan(0.5f);
    // A duplicate is a new Sound that takes the name and pan of its original.
    Sound* copy = original->Duplicate();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->name, "a.wav");
    EXPECT_EQ(copy->pan, 0.5f);
    // Static duplicates point at the same samples, while a streamed duplicate gets a decoder of
    // its own.
    EXPECT_EQ(copy->lpDSBuffer->samples, original->lpDSBuffer->samples);
    Sound* music = SoundLoad("m.ogg", SND_MODE_MUSIC);
    Sound* second = music->Duplicate();
    EXPECT_TRUE(second->fsnd);
    EXPECT_NE(second->fsnd.get(), music->fsnd.get());
    // The registry still finds the original under the shared name.
    EXPECT_EQ(SoundFind("a.wav"), original);
    delete copy;
}

TEST_F(SoundEngine, OneShotCopiesAreReapedOnceStopped)
{
    folder.writeBytes("a.wav", wavFile({}, framePcm(1000)));
    // The checks below expect the original at entry 0 and the copy at entry 1.
    Sound* original = SoundLoad("a.wav", 0);
    Sound* copy = original->Duplicate();
    copy->bOneShot = true;
    copy->Play(false);
    // A one-shot copy that is still playing survives reaping.
    ReapSounds();
    EXPECT_EQ(sndList.at(1), copy);
    // 2000 frames outlast the 1000-frame file, so the copy stops and the next reap empties its
    // entry.
    mix(2000);
    ReapSounds();
    EXPECT_EQ(sndList.at(1), nullptr);
    EXPECT_EQ(sndList.at(0), original);
    Sound* next = original->Duplicate();
    EXPECT_EQ(sndList.at(1), next) << "the empty entry is reused";
}

TEST(SoundRegistry, GrowsByHalfAndKeepsHoles)
{
    TempFolder folder;
    // Whatever earlier sounds left: only empty entries, then one sound more than fits.
    SoundDone();
    // SoundDone leaves only empty entries. One sound past the capacity forces growth by half, for
    // example from 16 to 24.
    const std::size_t capacity = sndList.capacity();
    std::vector<Sound*> sounds;
    for (std::size_t i = 0; i <= capacity; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "s%zu", i);
        // Each new Sound registers itself, as the counts below show.
        sounds.push_back(new Sound(name, 0));
    }
    EXPECT_EQ(sndList.capacity(), capacity + capacity / 2);
    EXPECT_EQ(sndList.count(), capacity + 1);
    // Deleting leaves a hole: the count still includes entry 5, now null, and the next new Sound
    // fills it.
    delete sounds[5];
    EXPECT_EQ(sndList.count(), capacity + 1);
    EXPECT_EQ(sndList.at(5), nullptr);
    sounds[5] = new Sound("again", 0);
    EXPECT_EQ(sndList.at(5), sounds[5]);
    // SoundDone empties the registry, so s7 is no longer found.
    SoundDone();
    EXPECT_EQ(SoundFind("s7"), nullptr);
}

TEST(SoundThread, RefillsStreamsOnItsOwn)
{
    TempFolder folder;
    folder.writeBytes("long.wav", wavFile({}, framePcm(100000)));
    // Thread service refills streams without any SoundServicePass calls.
    SoundInit(nullptr, platform::AudioOutput::Offline, SoundService::Thread);
    SetSoundVolume(1.0f, SND_MODE_MUSIC);
    Sound* sound = SoundLoad("long.wav", SND_MODE_MUSIC);
    sound->Play(true);
    std::vector<std::int16_t> out(2205 * 2);
    // Mixing 2205 frames moves the cursor 8820 bytes, after which the thread should bring
    // dwWritten to 131072 + 8820 = 139892.
    platform::audioMixOffline(out.data(), 2205);
    bool refilled = false;
    // Polls for about a second in 10 ms steps. dwWritten is read under SoundLock because the
    // service thread changes it.
    for (int i = 0; i < 100 && !refilled; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        SoundLock lock;
        refilled = sound->dwWritten == 139892u;
    }
    EXPECT_TRUE(refilled);
    SoundDone();
    EXPECT_FALSE(SoundIsOn());
    SetSoundVolume(0.0f, SND_MODE_MUSIC);
}

TEST(SoundDevice, TheDefaultOutputPlaysOrTheGameRunsSilent)
{
    // Under the dummy driver SDL either opens its silent device or refuses;
    // both must leave a working, or a silent, sound system.
    TempFolder folder;
    folder.writeBytes("a.wav", wavFile({}, framePcm(4410)));
    SoundInit(nullptr);
    SetSoundVolume(1.0f, SND_MODE_EFFECTS);
    Sound* sound = SoundLoad("a.wav", SND_MODE_EFFECTS);
    ASSERT_NE(sound, nullptr);
    // The sound has a buffer exactly when sound came on.
    EXPECT_EQ(static_cast<bool>(sound->lpDSBuffer), SoundIsOn());
    sound->Play(false);
    // The 60 ms wait lets an open device play part of the 4410-frame sound before shutdown.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    SoundDone();
    // SoundDone closes the device as well.
    EXPECT_FALSE(platform::audioIsOpen());
    SetSoundVolume(0.0f, SND_MODE_EFFECTS);
}
