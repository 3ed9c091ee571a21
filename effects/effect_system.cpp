/*
 * Owns the pictures, sounds and emitter slots the effects use, and starts every effect.
 * makeEffectsCurrent makes one system current and also wires the menus' sparkle hook to it. The
 * constructor loads cell pictures, sounds, sparks and diamonds at once, while picture() loads
 * other game pictures on first use and emitterPicture() caches emitter images by name. Each update
 * runs the emitters before the effect list, so particles spawned in a tick are advanced in that
 * same pass.
 */
#include "effects/effect_system.h"

#include "effects/collect_gem.h"
#include "effects/effects_game.h"
#include "foundation/binary_fields.h"
#include "graphics/graph.h"
#include "graphics/sprite_strip.h"
#include "menu/sparkle.h"
#include "platform/text_compare.h"
#include "sound/sound_group.h"
#include "sound/sound_names.h"


EffectSystem* Effects = nullptr;

namespace {

// The fallback game is used whenever no game screen is set, so game() never dereferences null.
NoEffectsGame noGame;

// Spawns through whichever system is current at call time, not the one that installed the hook.
void spawnSparkleOfCurrent(int x, int y)
{
    if (Effects)
        Effects->SpawnSparkle(x, y);
}

// A 64 x 64 picture with a transparent surround and the file's picture
// centred in it, so that every cell piece turns about the same centre.
Sprite* centredCellPicture(GamePicture file)
{
    // The loaded file is drawn into the middle of the 64 x 64 cell and then deleted. For example,
    // a 48 x 40 picture lands at 8, 12. If either sprite is missing, the cell comes back without
    // the picture or as null.
    Sprite* loaded = graphLoadSprite(pictureName(file), nullptr, 0);
    Sprite* cell = graphCreateAlphaSprite(CELL_PICTURE_SIZE, CELL_PICTURE_SIZE, "", 0);
    if (cell && loaded)
        cell->Draw(CELL_PICTURE_SIZE / 2 - loaded->nWidth / 2, CELL_PICTURE_SIZE / 2 - loaded->nHeight / 2, loaded,
                   OP_ALPHA, 0);
    graphDeleteSprite(loaded);
    return cell;
}

}  // namespace

void makeEffectsCurrent(EffectSystem* system)
{
    Effects = system;
    spawnSparkle = system ? spawnSparkleOfCurrent : nullptr;
}

EffectSystem::EffectSystem() : game_(&noGame)
{
    loadCellPictures();
    loadSounds();
    loadSparksAndDiamonds();
}

EffectSystem::~EffectSystem()
{
    Clear();
    // Only the current system clears the global, so destroying another system leaves the current
    // one in place.
    if (Effects == this)
        makeEffectsCurrent(nullptr);
    for (Sprite* cell : cellPictures_)
        graphDeleteSprite(cell);
}

void EffectSystem::loadCellPictures()
{
    for (int i = 0; i < CELL_PICTURES; ++i)
        cellPictures_[static_cast<std::size_t>(i)] = centredCellPicture(pictureAfter(GamePicture::FlyingCell0, i));
}

void EffectSystem::loadSounds()
{
    line4_ = LoadSoundGroup(GameSound::Line4);
    line5_ = LoadSoundGroup(GameSound::Line5);
    flycell_ = LoadSoundGroup(GameSound::FlyCell);
    collectGem_ = LoadSoundGroup(GameSound::CollectGem);
}

// These checks tie the array sizes to the picture catalogue, so a change there fails to compile
// instead of indexing past the arrays.
static_assert(static_cast<int>(GamePicture::Spark7) - static_cast<int>(GamePicture::Spark0) + 1 == SPARK_COLOURS);
static_assert(pictureGroup(PictureGroup::SmallDiamond).count == DIAMOND_KINDS);

void EffectSystem::loadSparksAndDiamonds()
{
    for (int i = 0; i < SPARK_COLOURS; ++i) {
        const GamePicture file = pictureAfter(GamePicture::Spark0, i);
        Sprite* spark = graphLoadSprite(pictureName(file), nullptr, 0);
        // The 1000 here is the same scale as lifeFrame's elapsed x 1000 / lifetime, so a spark's
        // strip plays once over its lifetime.
        makeStrip(spark, pictureFile(file).frames, 1000);
        sparks_[static_cast<std::size_t>(i)] = spark;
    }
    for (int i = 0; i < DIAMOND_KINDS; ++i) {
        // Diamond pictures are numbered from 1 within their group, hence i + 1.
        smallDiamonds_[static_cast<std::size_t>(i)] =
            graphLoadSprite(groupPictureName(PictureGroup::SmallDiamond, i + 1).c_str(), nullptr, 0);
        bigDiamonds_[static_cast<std::size_t>(i)] =
            graphLoadSprite(groupPictureName(PictureGroup::BigDiamond, i + 1).c_str(), nullptr, 0);
    }
}

Sprite* EffectSystem::picture(GamePicture which)
{
    const auto i = static_cast<std::size_t>(which);
    if (!pictureLoaded_[i]) {
        // Loaded once, even when missing, so a missing file is reported once.
        pictures_[i] = graphLoadSprite(pictureName(which), nullptr, 0);
        if (pictureFile(which).frames > 1)
            makeStrip(pictures_[i], pictureFile(which).frames, 1000);
        pictureLoaded_[i] = true;
    }
    return pictures_[i];
}

// Passing null restores noGame, so game() stays valid after the owning screen goes away.
void EffectSystem::setGame(EffectsGame* owner) { game_ = owner ? owner : &noGame; }

bool EffectSystem::UpdateAll(int ms)
{
    // Empty slots are skipped.
    for (auto& emitter : emitters_)
        if (emitter)
            emitter->update(ms);
    return updateEffects(ms);
}

void EffectSystem::Clear()
{
    // The effects first: flying cells and gems free their own trails.
    removeAll();
    freeEmitters();
}

void EffectSystem::freeEmitters()
{
    for (auto& emitter : emitters_)
        emitter.reset();
}

void EffectSystem::playFlycell() { PlaySoundGroup(flycell_, 10, 10, 10, 10); }

int EffectSystem::AddEmitter(const EmitterSettings& settings)
{
    // The first free slot wins, and nothing is loaded when all ten are taken. The serial only
    // grows, so an emitter that reuses a freed slot gets a new serial.
    for (int slot = 0; slot < EMITTER_SLOTS; ++slot) {
        auto& emitter = emitters_[static_cast<std::size_t>(slot)];
        if (emitter)
            continue;
        emitter.emplace(*this, settings, emitterPicture(settings.image, settings.frames), nextSerial_++);
        return slot;
    }
    return -1;
}

// Names match case-insensitively, and an empty name marks a free cache entry. A missing file is
// cached with a null sprite, so it is not looked up again. Once all 16 entries are taken, a new
// image is loaded on each call.
Sprite* EffectSystem::emitterPicture(const char* image, int frames)
{
    if (!image || !*image)
        return nullptr;
    for (const EmitterPicture& known : emitterPictures_)
        if (!known.name.empty() && sameTextIgnoringCase(known.name, image))
            return known.sprite;
    Sprite* sprite = fileExists(image) ? graphLoadSprite(image, nullptr, 0) : nullptr;
    if (frames > 1)
        makeStrip(sprite, frames, 1000);
    for (EmitterPicture& free : emitterPictures_)
        if (free.name.empty()) {
            // The name is copied into a std::string, so the caller's image text need not outlive
            // the call.
            free = { image, sprite };
            break;
        }
    return sprite;
}

// Returning -1 on success lets a caller write handle = RemoveEmitter(handle) and be left holding
// no slot.
int EffectSystem::RemoveEmitter(int slot)
{
    if (slot < 0 || slot >= EMITTER_SLOTS)
        return -1;
    auto& emitter = emitters_[static_cast<std::size_t>(slot)];
    if (!emitter)
        return slot;
    emitter.reset();
    return -1;
}

void EffectSystem::MoveEmitter(int slot, int x, int y)
{
    if (slot >= 0 && slot < EMITTER_SLOTS && emitters_[static_cast<std::size_t>(slot)])
        emitters_[static_cast<std::size_t>(slot)]->moveTo(x, y);
}

const Emitter* EffectSystem::emitterAt(int slot) const
{
    if (slot < 0 || slot >= EMITTER_SLOTS || !emitters_[static_cast<std::size_t>(slot)])
        return nullptr;
    // The pointer refers into the slot array and is valid only until that slot is freed or reused.
    return &*emitters_[static_cast<std::size_t>(slot)];
}

int EffectSystem::freeEmitterSlots() const
{
    int n = 0;
    for (const auto& emitter : emitters_)
        n += emitter ? 0 : 1;
    return n;
}

// The successor is saved because Remove deletes the gem. Each CollectGem adds its points (250
// small, 1000 big) at once and is removed without finishing its bounces, while every other effect
// stays.
void EffectSystem::creditGemsInFlight()
{
    for (Effect* effect = head(); effect;) {
        Effect* next = effect->next;
        if (auto* gem = dynamic_cast<CollectGem*>(effect)) {
            game().addScore(gem->points());
            Remove(gem);
        }
        effect = next;
    }
}
