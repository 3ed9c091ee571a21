#include "sound/bank_sound.h"

#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "platform/message_box.h"
#include "platform/text_compare.h"
#include "sound/sound_engine.h"
#include "sound/sound_lock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kMaxFilesPerEvent = 10;
// Eight times what the game ships; a damaged bank stops there.
constexpr int kMaxBankSounds = 512;

// The section's value, or the value of "main" when the section's is empty;
// kept within lo..hi (not-a-number reads as 0), since every parameter ends
// in arithmetic.
float bankParameter(const char* path, const char* section, const char* key, float lo, float hi)
{
    const char* own = iniGetString(path, section, key);
    const float value = *own ? std::strtof(own, nullptr) : iniGetFloat(path, "main", key);
    return std::isnan(value) ? 0.0f : std::clamp(value, lo, hi);
}

void readParameters(BankSound& sound, const char* path, const char* section)
{
    sound.panRange = bankParameter(path, section, "pan", -1.0f, 1.0f);
    sound.maxVolume = bankParameter(path, section, "maxvolume", 0.0f, 1.0f);
    sound.minVolume = bankParameter(path, section, "minvolume", 0.0f, 1.0f);
    sound.maxFrq = bankParameter(path, section, "maxfrq", 0.0f, 100.0f);
    sound.minFrq = bankParameter(path, section, "minfrq", 0.0f, 100.0f);
    if (sound.maxFrq == 0.0f)
        sound.minFrq = sound.maxFrq = 1.0f;
    // Kept within the range whose square fits the 32-bit r2.
    const int radius = static_cast<int>(bankParameter(path, section, "r", -46340.0f, 46340.0f));
    sound.r2 = radius * radius;
}

}  // namespace

BankSound* BankSound::Duplicate()
{
    SoundLock lock;
    auto* copy = new BankSound(fileName, static_cast<int>(sndMode));
    copy->name = name;
    copy->Volume = Volume;
    copy->bLoop = bLoop;
    copy->r2 = r2;
    copy->minVolume = minVolume;
    copy->maxVolume = maxVolume;
    copy->minFrq = minFrq;
    copy->maxFrq = maxFrq;
    copy->panRange = panRange;
    shareBufferWith(*copy);
    return copy;
}

namespace {

// A new bank sound for the file: a file named again shares the samples
// loaded for it first, so memory follows the files, not the mentions.
BankSound* bankSoundFor(const std::string& file, std::vector<std::string>& bad)
{
    if (auto* earlier = dynamic_cast<BankSound*>(SoundFind(file)))
        return earlier->Duplicate();
    auto* sound = new BankSound(file, SND_MODE_EFFECTS);
    sound->reportBadFile = false;
    sound->Load();
    if (sound->badFile)
        bad.push_back(file);
    return sound;
}

// One box for all the bad files of the bank, however many there are.
void reportBadFiles(const std::vector<std::string>& bad)
{
    if (bad.empty())
        return;
    constexpr std::size_t kNamed = 5;
    std::string text;
    for (std::size_t i = 0; i < std::min(bad.size(), kNamed); ++i)
        text += bad[i] + "\n";
    if (bad.size() > kNamed)
        text += "and " + std::to_string(bad.size() - kNamed) + " more";
    platform::showMessageBox(text.c_str(), "sound file is bad");
}

}  // namespace

void LoadSoundBank(const char* path)
{
    SoundLock lock;
    std::vector<std::string> bad;
    int sounds = 0;
    for (const std::string& section : iniListSections(path)) {
        if (section.empty())
            break;
        if (sameTextIgnoringCase(section, "main"))
            continue;
        for (int i = 0; i < kMaxFilesPerEvent; ++i) {
            char key[16];
            std::snprintf(key, sizeof key, "name%d", i);
            const std::string file = iniGetString(path, section.c_str(), key);
            if (file.empty())
                break;
            if (++sounds > kMaxBankSounds) {
                const std::string line = std::string(path) + ": more than " + std::to_string(kMaxBankSounds) +
                                         " sounds; the rest are not loaded";
                GERR_REPORT(line.c_str());
                reportBadFiles(bad);
                return;
            }
            BankSound* sound = bankSoundFor(file, bad);
            readParameters(*sound, path, section.c_str());
            sound->SetVolume(sound->maxVolume);
        }
    }
    reportBadFiles(bad);
}
