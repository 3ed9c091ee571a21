/*
 * Loads the game screen's sounds once, in the constructor: one group for each GameSound, indexed
 * by its value, plus the birth sound from the bank. Pictures come from the sprite registry, and a
 * picture of several frames is turned into a strip.
 */
#include "game/registry_media.h"

#include "foundation/ini.h"
#include "graphics/graph.h"
#include "graphics/sprite_strip.h"
#include "sound/sound.h"
#include "sound/sound_engine.h"
#include "sound/sound_group.h"

#include <string>

RegistryMedia::RegistryMedia()
{
    for (std::size_t i = 0; i < GAME_SOUND_NAMES.size(); ++i)
        groups_[i] = LoadSoundGroup(static_cast<GameSound>(i));
    // With no name0 entry, birth_ stays null and playBirth does nothing.
    const std::string_view birth = iniGetString(SOUND_BANK, std::string(soundName(GameSound::Birth)).c_str(), "name0");
    if (!birth.empty())
        birth_ = SoundLoad(birth, 0);
}

Sprite* RegistryMedia::loadPicture(const char* name, int frames, int periodMs)
{
    Sprite* picture = graphLoadSprite(name, nullptr, 0);
    if (frames > 1)
        makeStrip(picture, frames, periodMs);
    return picture;
}

void RegistryMedia::playSound(GameSound sound, int x1, int y1, int x2, int y2)
{
    PlaySoundGroup(groups_[static_cast<std::size_t>(sound)], x1, y1, x2, y2);
}

void RegistryMedia::playBirth()
{
    if (birth_ && !birth_->IsPlaying())
        birth_->Play(false);
}

void RegistryMedia::frameSize(const Sprite* picture, int& width, int& height)
{
    // A picture without a positive width takes FieldMedia's size instead.
    if (picture && picture->nWidth > 0) {
        width = picture->nWidth;
        height = picture->nHeight;
        return;
    }
    FieldMedia::frameSize(picture, width, height);
}
