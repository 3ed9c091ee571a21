/*
 * Holds the music as two Sounds that the service thread also reaches, always under SoundLock:
 * curMusic plays and nextMusic waits. PlayMusic starts a track at once when nothing plays. When
 * another track plays, it queues the new one and fades the current one out, and switchTrack,
 * called when that fade ends, fades the queued one in. MusicPlayer picks the menu or game track
 * from MUSIC_LIST.
 */
#include "sound/music_player.h"

#include "foundation/binary_fields.h"
#include "foundation/ini.h"
#include "platform/text_compare.h"
#include "sound/sound.h"
#include "sound/sound_engine.h"
#include "sound/sound_lock.h"
#include "sound/sound_names.h"

#include <memory>

Sound* curMusic = nullptr;
Sound* nextMusic = nullptr;
bool nextMusicLoop = true;

namespace {

std::unique_ptr<MusicPlayer> player;

std::string trackPath(const char* key)
{
    std::string path = iniGetString(MUSIC_LIST, "main", key);
    // A missing file gives an empty path, for which Play records the kind but plays nothing.
    return fileExists(path) ? path : std::string();
}

// Runs on the service thread when the old track has faded out and stopped.
void switchTrack()
{
    if (!nextMusic)
        return;
    curMusic = nextMusic;
    nextMusic = nullptr;
    curMusic->Fade(FADE_IN, nullptr);
    curMusic->Play(nextMusicLoop);
}

void stopCurrentTrack()
{
    if (curMusic)
        curMusic->Stop();
}

}  // namespace

void MusicPlayer::Load()
{
    gamePath = trackPath("game");
    menuPath = trackPath("menu");
    kind = MUSIC_NONE;
}

void MusicPlayer::Play(int newKind)
{
    kind = newKind;
    if (kind == MUSIC_MENU && !menuPath.empty())
        PlayMusic(menuPath, true);
    else if (kind == MUSIC_GAME && !gamePath.empty())
        PlayMusic(gamePath, true);
}

void MusicPlayer::Stop()
{
    StopMusic(true);
    kind = MUSIC_NONE;
}

void PlayMusic(std::string_view name, bool bLoop)
{
    SoundLock lock;
    nextMusicLoop = bLoop;
    const bool playing = curMusic && curMusic->IsPlaying();
    const bool otherName = !name.empty() && curMusic && !sameTextIgnoringCase(name, curMusic->name);
    if (!curMusic || (!playing && otherName)) {
        curMusic = SoundLoad(name, SND_MODE_MUSIC);
        if (!curMusic)
            return;
        curMusic->Fade(FADE_IN, nullptr);
        curMusic->Play(bLoop);
        return;
    }
    if (playing) {
        // The same track asked for again keeps playing rather than restarting.
        if (!otherName)
            return;
        // A load that fails leaves nextMusic null, so switchTrack starts nothing after the fade.
        nextMusic = SoundLoad(name, SND_MODE_MUSIC);
        curMusic->Play(bLoop);
        curMusic->Fade(FADE_OUT, switchTrack);
        return;
    }
    // Stopped but with the same name, or with no name given: the current track starts again.
    curMusic->Play(bLoop);
}

void StopMusic(bool fade)
{
    SoundLock lock;
    if (!curMusic)
        return;
    if (fade)
        curMusic->Fade(FADE_OUT, stopCurrentTrack);
    else
        curMusic->Stop();
}

MusicPlayer* GetMusicPlayer() { return player.get(); }

void createMusicPlayer()
{
    SoundLock lock;
    if (player)
        return;
    player = std::make_unique<MusicPlayer>();
    player->Load();
}

void freeMusicPlayer()
{
    SoundLock lock;
    player.reset();
    curMusic = nextMusic = nullptr;
    nextMusicLoop = true;
}
