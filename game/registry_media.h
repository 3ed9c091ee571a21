#pragma once
// The field's pictures from the sprite registry and its sounds from the
// sound bank, for the game screen.

#include "game/board/field_media.h"

#include <array>

class Sound;
struct SoundGroup;

class RegistryMedia final : public FieldMedia {
public:
    // Reads the bank's sound groups and the birth sound.
    RegistryMedia();

    Sprite* loadPicture(const char* name, int frames, int periodMs) override;
    void playSound(GameSound sound, int x1, int y1, int x2, int y2) override;
    // Growing gifts ask for it every frame: it starts again only once it
    // has ended.
    void playBirth() override;
    void frameSize(const Sprite* picture, int& width, int& height) override;

private:
    std::array<const SoundGroup*, GAME_SOUND_NAMES.size()> groups_ {};
    Sound* birth_ = nullptr;
};
