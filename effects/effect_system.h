#pragma once
// The effect system: the list of running effects, ten emitter slots, the
// pictures and sounds the effects use, and the spawn operations of every
// effect the game and the menus start. One system is current at a time,
// reached through Effects.

#include "effects/effect_list.h"
#include "effects/emitter.h"
#include "effects/field_effects.h"
#include "foundation/game_pictures.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class EffectsGame;
struct SoundGroup;

constexpr int EMITTER_SLOTS = 10;
constexpr int SPARK_COLOURS = 8;
constexpr int DIAMOND_KINDS = 4;
constexpr int CELL_PICTURES = 4;  // lower layer, upper layer, score cell, wand cell
constexpr int CELL_PICTURE_SIZE = 64;

class EffectSystem final : public EffectList, public FieldEffects {
public:
    // Loads the cell pictures, sound groups, sparks and diamonds.
    EffectSystem();
    ~EffectSystem() override;

    // Runs the emitters in slot order, then the effects.
    bool UpdateAll(int ms) override;
    bool settled() const override { return empty(); }
    // Removes every effect, then frees every emitter.
    void Clear() override;

    // The game screen that owns the board; none restores the null game.
    void setGame(EffectsGame* owner);
    EffectsGame& game() const { return *game_; }

    // The catalogue: the board's effects, and the menus' spark.
#define GIFTFALL_OVERRIDE_SPAWN(Name, spawnName, parameters, arguments) void Spawn##Name parameters override;
    GIFTFALL_FIELD_EFFECTS(GIFTFALL_OVERRIDE_SPAWN)
#undef GIFTFALL_OVERRIDE_SPAWN
    void SpawnSpark(int x, int y);
    void playFlycell() override;
    void creditGemsInFlight() override;

    // Emitters: AddEmitter returns the slot 0..9, or -1 when all are
    // taken. RemoveEmitter frees a slot and returns -1; -1 and slots out
    // of range give -1, an empty slot gives the slot back.
    int AddEmitter(const EmitterSettings& settings);
    int RemoveEmitter(int slot);
    void MoveEmitter(int slot, int x, int y);
    // The emitter in a slot, or none.
    const Emitter* emitterAt(int slot) const;
    int freeEmitterSlots() const;

    Sprite* spark(int colour) const { return sparks_[static_cast<std::size_t>(colour)]; }
    Sprite* cellPicture(int index) const { return cellPictures_[static_cast<std::size_t>(index)]; }
    Sprite* smallDiamond(int index) const { return smallDiamonds_[static_cast<std::size_t>(index)]; }
    Sprite* bigDiamond(int index) const { return bigDiamonds_[static_cast<std::size_t>(index)]; }
    // A picture loaded on its first use (the splash, the pieces, the glows),
    // made a strip of its frames.
    Sprite* picture(GamePicture which);
    const SoundGroup* line4() const { return line4_; }
    const SoundGroup* line5() const { return line5_; }
    const SoundGroup* collectGemSound() const { return collectGem_; }

private:
    void loadCellPictures();
    void loadSounds();
    void loadSparksAndDiamonds();
    void freeEmitters();
    // An emitter's picture: loaded only when its file exists, remembered
    // so that starting a trail opens no file.
    Sprite* emitterPicture(const char* image, int frames);

    EffectsGame* game_;
    std::array<std::optional<Emitter>, EMITTER_SLOTS> emitters_;  // in place: no allocation
    std::uint32_t nextSerial_ = 1;
    std::array<Sprite*, SPARK_COLOURS> sparks_ {};
    std::array<Sprite*, DIAMOND_KINDS> smallDiamonds_ {};
    std::array<Sprite*, DIAMOND_KINDS> bigDiamonds_ {};
    std::array<Sprite*, CELL_PICTURES> cellPictures_ {};
    std::array<Sprite*, GAME_PICTURES.size()> pictures_ {};
    std::array<bool, GAME_PICTURES.size()> pictureLoaded_ {};
    struct EmitterPicture {
        std::string name;
        Sprite* sprite = nullptr;
    };
    std::array<EmitterPicture, 16> emitterPictures_;
    const SoundGroup* line4_ = nullptr;
    const SoundGroup* line5_ = nullptr;
    const SoundGroup* flycell_ = nullptr;
    const SoundGroup* collectGem_ = nullptr;
};

// The current effect system; none before the start-up and after the
// shut-down.
extern EffectSystem* Effects;

// Makes a system current (or none) and lets the menus' delayed controls
// spawn their sparkle through it.
void makeEffectsCurrent(EffectSystem* system);
