// Any text as the sound bank and the music list: the sounds load with
// their parameters, every event plays, both tracks start and the mixer
// runs a few passes, all in bounded time.
#include "fuzz_fresh_state.h"
#include "foundation/ini.h"
#include "fuzz_scratch_file.h"
#include "platform/audio.h"
#include "sound/bank_sound.h"
#include "sound/music_player.h"
#include "sound/sound.h"
#include "sound/sound_engine.h"
#include "sound/sound_group.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The bank's path in the form handed to the ini reader and the sound loaders.
constexpr const char* kBank = "data\\sound\\sound.ini";

// Two short sounds the bank may name: data\sound\a.wav (mono, 8-bit) and
// data\sound\b.wav (stereo, 16-bit).
bool writeSounds()
{
    // Builds a canonical 44-byte PCM WAV: "fmt " of size 16 with format tag 1, then a 4000-byte
    // data chunk, so the RIFF size is 36 + 4000 = 4036. For b.wav, align = 2 * 16 / 8 = 4 and the
    // byte rate is 22050 * 4 = 88200; for a.wav, align is 1.
    auto wave = [](const char* path, std::uint16_t channels, std::uint16_t bits) {
        const std::uint32_t rate = 22050, dataSize = 4000;
        const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
        std::vector<std::uint8_t> file;
        auto text = [&](const char* four) { file.insert(file.end(), four, four + 4); };
        auto number = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        };
        text("RIFF"), number(36 + dataSize, 4), text("WAVE"), text("fmt "), number(16, 4), number(1, 2);
        number(channels, 2), number(rate, 4), number(rate * align, 4), number(align, 2), number(bits, 2);
        text("data"), number(dataSize, 4);
        // A ramp cut to 8 bits, so the samples are not silent.
        for (std::uint32_t i = 0; i < dataSize; ++i)
            file.push_back(static_cast<std::uint8_t>(i * 7));
        return writeScratchFile(path, file.data(), file.size());
    };
    std::filesystem::create_directories("data/sound");
    return wave("data/sound/a.wav", 1, 8) && wave("data/sound/b.wav", 2, 16);
}

void mixPasses(int count)
{
    // Two samples per frame, 2205 frames per pass.
    std::vector<std::int16_t> out(2 * 2205);
    for (int i = 0; i < count; ++i) {
        platform::audioMixOffline(out.data(), 2205);
        SoundServicePass();
        ReapSounds();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    // Static, so the two waves are written once per process and every later input reuses them.
    static const bool ready = writeSounds();
    // The same bytes serve as both the sound bank and the music list.
    if (!ready || !writeScratchFile("data/sound/sound.ini", data, size) ||
        !writeScratchFile("data/sound/music.ini", data, size))
        return 0;
    // Drops any cached ini contents, so the files just written are the ones read.
    iniRelease();
    SoundInit(nullptr, platform::AudioOutput::Offline, SoundService::Manual);
    SetSoundVolume(1.0f, SND_MODE_EFFECTS);
    SetSoundVolume(1.0f, SND_MODE_MUSIC);
    LoadSoundBank(kBank);
    int played = 0;
    for (const std::string& section : iniListSections(kBank)) {
        // Stops at the first empty section name or after 16 sections, bounding the work per input.
        if (section.empty() || ++played > 16)
            break;
        // Each section plays at a different offset: the third gets 300 and 150.
        PlaySoundGroup(LoadSoundGroup(kBank, section.c_str()), 400, 300, 100 * played, 50 * played);
        PlaySoundAt(400, 300, iniGetString(kBank, section.c_str(), "name0"), 0, 0, 1.0f);
    }
    // Both tracks are played, with four mixer passes between them, only when a music player
    // exists.
    if (MusicPlayer* music = GetMusicPlayer()) {
        music->Play(MUSIC_MENU);
        mixPasses(4);
        music->Play(MUSIC_GAME);
    }
    mixPasses(8);
    SoundDone();
    iniRelease();
    return 0;
}
