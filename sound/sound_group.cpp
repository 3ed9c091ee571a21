/*
 * Reads ini sections into groups kept in a forward_list that exists only between createSoundGroups
 * and freeSoundGroups. Playing a group picks one member at random and hands it to PlaySoundAt,
 * which plays a one-shot copy of a bank sound with volume and pan set by distance. The list is
 * newest first, so a returned group's address holds until the list is freed.
 */
#include "sound/sound_group.h"

#include "foundation/ini.h"
#include "sound/bank_sound.h"
#include "sound/sound_engine.h"
#include "sound/sound_lock.h"

#include <algorithm>
#include <cstdio>
#include <forward_list>
#include <optional>

GameRandom sndRandom;

namespace {

// Newest first; absent while sound is off.
std::optional<std::forward_list<SoundGroup>> groups;

int signOf(int value) { return (value > 0) - (value < 0); }

}  // namespace

void createSoundGroups()
{
    SoundLock lock;
    if (!groups)
        groups.emplace();
}

void freeSoundGroups()
{
    SoundLock lock;
    groups.reset();
}

SoundGroup* LoadSoundGroup(const char* path, const char* section)
{
    SoundGroup group;
    for (int i = 0; i < SoundGroup::kMaxNames; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "name%d", i);
        const std::string_view name = iniGetString(path, section, key);
        if (name.empty())
            break;
        // Longer names are cut to kMaxNameLength, and the first missing or empty key ends the
        // group.
        group.names.emplace_back(name.substr(0, SoundGroup::kMaxNameLength));
    }
    group.count = static_cast<std::int16_t>(group.names.size());
    SoundLock lock;
    if (group.count == 0 || !groups)
        return nullptr;
    groups->push_front(std::move(group));
    return &groups->front();
}

SoundGroup* LoadSoundGroup(GameSound sound) { return LoadSoundGroup(SOUND_BANK, std::string(soundName(sound)).c_str()); }

void PlaySoundGroup(const SoundGroup* group, int x1, int y1, int x2, int y2)
{
    if (!group || group->count == 0)
        return;
    int pick = 0;
    if (group->count > 1) {
        SoundLock lock;
        pick = group->count * sndRandom.nextUnsigned() / 32768;
    }
    PlaySoundAt(x1, y1, group->names[static_cast<std::size_t>(pick)], x2, y2, 1.0f);
}

Sound* PlaySoundAt(int x1, int y1, std::string_view name, int x2, int y2, float k)
{
    SoundLock lock;
    ReapSounds();
    if (name.empty() || GetSoundVolume(SND_MODE_EFFECTS) < 0.01f)
        return nullptr;
    auto* bank = dynamic_cast<BankSound*>(SoundFind(name));
    if (!bank || k <= 0.0f)
        return nullptr;
    k = std::min(k, 1.0f);
    const long long dx = x1 - x2, dy = y1 - y2;
    // a is r2 less the squared distance. With r2 10000, a listener at (0,0) and a source at
    // (30,40), a is 7500, so the volume is minVolume plus 0.75 of the span times k. At (60,80) a
    // is 0 and nothing plays.
    const long long a = bank->r2 - dx * dx - dy * dy;
    if (a <= 0)
        return nullptr;
    const float r2 = static_cast<float>(bank->r2);
    BankSound* copy = bank->Duplicate();
    copy->SetVolume(bank->minVolume + (bank->maxVolume - bank->minVolume) * static_cast<float>(a) * k / r2);
    // For that source dx is -30 and a - r2 is -2500, so pan is 0.25 * panRange.
    copy->SetPan(bank->panRange * static_cast<float>(a - bank->r2) * static_cast<float>(signOf(static_cast<int>(dx))) / r2);
    copy->bOneShot = true;
    copy->Play(false);
    return copy;
}
