/*
 * Exercises the sound bank read from sound.ini, the sound groups built from its sections,
 * positional playing of bank sounds and the music player. The OfflineSound fixtures run the mixer
 * without a device and advance it only through mix and tick, so each test drives playback steps
 * itself. sndRandom is seeded so that group picks repeat. A bank text is written into the temp
 * folder and loaded. Its BankSound parameters, group lists, the volume and pan of each played
 * copy, and the reaping and reuse of registry entries are then checked against numbers worked from
 * that text.
 */
#include "sound/bank_sound.h"
#include "sound/music_player.h"
#include "sound/sound_group.h"
#include "sound/sound_registry.h"
#include "sound/sound_volume.h"

#include "foundation/gerr.h"
#include "platform/audio_mixer.h"
#include "platform/message_box.h"
#include "support/offline_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The two paths differ in case, and both name the file writeBank writes, so loading the bank and
// reading groups find it under either spelling.
constexpr const char* kBank = "DATA\\SOUND\\sound.ini";
constexpr const char* kGroups = "data\\sound\\sound.ini";

class SoundBank : public OfflineSound {
protected:
    void SetUp() override
    {
        OfflineSound::SetUp();
        // Eleven 4000-frame files, a to k, give every bank name a real file. Each ends within one
        // mix(5000), which the reaping checks rely on.
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"})
            folder.writeBytes(std::string("data/sound/") + name + ".wav", wavFile({}, framePcm(4000)));
        // Resetting the generator to its start state gives the same group picks in every test.
        sndRandom.seed(GameRandom::kStartState);
    }

    void writeBank(const std::string& text)
    {
        folder.write("data/sound/sound.ini", text);
        LoadSoundBank(kBank);
    }

    // Looks up a registered name and casts it, reporting a name that is missing or is not a
    // BankSound.
    static BankSound& bank(const char* name)
    {
        auto* sound = dynamic_cast<BankSound*>(SoundFind(name));
        EXPECT_NE(sound, nullptr) << name;
        return *sound;
    }
};

// main sets the defaults, and r=100 gives r2 = 100 × 100 = 10000. Section one overrides most
// values but leaves pan empty. ten lists ten names, deaf sets radius 0, and gap skips name1.
constexpr const char* kStandardBank =
    "[main]\npan=0.5\nmaxvolume=1\nminvolume=0\nr=100\n"
    "[two]\nname0=data\\sound\\a.wav\nname1=data\\sound\\b.wav\n"
    "[one]\nname0=data\\sound\\c.wav\nmaxvolume=0.8\nminvolume=0.2\npan=\nmaxfrq=1.5\nminfrq=0.5\n"
    "[ten]\nname0=data\\sound\\a.wav\nname1=data\\sound\\b.wav\nname2=data\\sound\\c.wav\n"
    "name3=data\\sound\\d.wav\nname4=data\\sound\\e.wav\nname5=data\\sound\\f.wav\nname6=data\\sound\\g.wav\n"
    "name7=data\\sound\\h.wav\nname8=data\\sound\\i.wav\nname9=data\\sound\\j.wav\n"
    "[deaf]\nname0=data\\sound\\k.wav\nr=0\n"
    "[gap]\nname0=data\\sound\\e.wav\nname2=data\\sound\\f.wav\n";

TEST_F(SoundBank, ParametersFallBackToMainAndTheFirstSectionWins)
{
    writeBank(kStandardBank);
    const BankSound& c = bank("data\\sound\\c.wav");
    EXPECT_TRUE(c.lpDSBuffer);
    EXPECT_FLOAT_EQ(c.maxVolume, 0.8f);
    EXPECT_FLOAT_EQ(c.minVolume, 0.2f);
    EXPECT_FLOAT_EQ(c.panRange, 0.5f) << "an empty value falls back to main";
    EXPECT_FLOAT_EQ(c.maxFrq, 1.5f);
    EXPECT_FLOAT_EQ(c.minFrq, 0.5f);
    EXPECT_EQ(c.r2, 10000);
    // A freshly loaded bank sound starts at its maxVolume.
    EXPECT_FLOAT_EQ(c.Volume, 0.8f);
    const BankSound& a = bank("data\\sound\\a.wav");
    EXPECT_FLOAT_EQ(a.maxVolume, 1.0f);
    EXPECT_FLOAT_EQ(a.minFrq, 1.0f) << "no maxfrq anywhere: both 1";
    EXPECT_FLOAT_EQ(a.maxFrq, 1.0f);
    EXPECT_EQ(bank("data\\sound\\d.wav").r2, 10000) << "the first section naming d.wav wins";
    EXPECT_EQ(SoundFind("data\\sound\\f.wav")->name, "data\\sound\\f.wav");
    EXPECT_EQ(SoundFind("data\\sound\\e.wav")->name, "data\\sound\\e.wav");
}

TEST_F(SoundBank, ListStopsAtTheFirstMissingName)
{
    writeBank(kStandardBank);
    // gap has name0 and name2 but no name1, so reading the list stops after one name.
    const SoundGroup* gap = LoadSoundGroup(kGroups, "gap");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->count, 1);
    EXPECT_EQ(LoadSoundGroup(kGroups, "ten")->count, 10);
    EXPECT_EQ(LoadSoundGroup(kGroups, "two")->count, 2);
    // An absent section and main itself yield no group.
    EXPECT_EQ(LoadSoundGroup(kGroups, "absent"), nullptr);
    EXPECT_EQ(LoadSoundGroup(kGroups, "main"), nullptr);
    EXPECT_NE(LoadSoundGroup(kGroups, "two"), LoadSoundGroup(kGroups, "two")) << "each user its own group";
}

TEST_F(SoundBank, GroupPicksFollowTheFixedSequence)
{
    writeBank(kStandardBank);
    const SoundGroup* one = LoadSoundGroup(kGroups, "one");
    PlaySoundGroup(one, 10, 10, 10, 10);
    EXPECT_EQ(sndRandom.state(), GameRandom::kStartState) << "one name: no draw";
    const SoundGroup* ten = LoadSoundGroup(kGroups, "ten");
    GameRandom expected;
    for (int play = 0; play < 8; ++play) {
        PlaySoundGroup(ten, 10, 10, 10, 10);
        // The expected pick scales a draw below 32768 into 0..9. A draw of 16384 gives 10 × 16384
        // / 32768 = 5, which is name5, f.wav.
        const int pick = 10 * expected.nextUnsigned() / 32768;
        const std::string name = ten->names[static_cast<std::size_t>(pick)];
        bool found = false;
        // The picked name must belong to a playing one-shot copy in the registry.
        for (std::size_t i = 0; i < sndList.count(); ++i)
            if (Sound* s = sndList.at(i); s && s->bOneShot && s->IsPlaying() && s->name == name)
                found = true;
        EXPECT_TRUE(found) << play << " " << name;
        // Reaping and then mixing 5000 frames finishes each 4000-frame copy, so the next search
        // sees only the new one.
        ReapSounds();
        mix(5000);
    }
    // A null group is passed as well, so the call has to cope with it.
    PlaySoundGroup(nullptr, 0, 0, 0, 0);
}

TEST_F(SoundBank, VolumeAndPanFollowTheDistance)
{
    writeBank(kStandardBank);
    struct Case {
        int x1, y1, x2, y2;
        bool plays;
        float volume, pan;
    };
    // With r2 10000 the cases fit volume = 1 − d²/r2 and pan = panRange × dx × |dx| / r2, where dx
    // = x2 − x1. dx = −50 gives 1 − 2500/10000 = 0.75 and −0.5 × 2500/10000 = −0.125. dx = −89
    // gives 1 − 7921/10000 = 0.2079 and −0.39605. dy moves only the volume, and distances of 100
    // and 200 are not played.
    const Case cases[] = {
        {100, 100, 100, 100, true, 1.0f, 0.0f},   {100, 100, 50, 100, true, 0.75f, -0.125f},
        {100, 100, 150, 100, true, 0.75f, 0.125f}, {100, 100, 100, 150, true, 0.75f, 0.0f},
        {100, 100, 0, 100, false, 0, 0},           {100, 100, 100, 300, false, 0, 0},
        {100, 100, 11, 100, true, 0.2079f, -0.39605f},
    };
    for (const Case& c : cases) {
        Sound* copy = PlaySoundAt(c.x1, c.y1, "data\\sound\\a.wav", c.x2, c.y2, 1.0f);
        ASSERT_EQ(copy != nullptr, c.plays) << c.x2 << "," << c.y2;
        if (!copy)
            continue;
        EXPECT_NEAR(copy->Volume, c.volume, 1e-4) << c.x2 << "," << c.y2;
        EXPECT_NEAR(copy->pan, c.pan, 1e-4) << c.x2 << "," << c.y2;
        // The buffer carries the same level, converted through ToDirectVolume.
        EXPECT_EQ(bufferVolume(*copy), ToDirectVolume(c.volume));
        EXPECT_TRUE(copy->bOneShot);
        EXPECT_TRUE(copy->IsPlaying());
    }
    // The last argument scales the volume: 0.5 halves it, 7 is capped at 1, and 0 plays nothing.
    Sound* half = PlaySoundAt(1, 1, "data\\sound\\a.wav", 1, 1, 0.5f);
    EXPECT_FLOAT_EQ(half->Volume, 0.5f);
    EXPECT_FLOAT_EQ(PlaySoundAt(1, 1, "data\\sound\\a.wav", 1, 1, 7.0f)->Volume, 1.0f);
    EXPECT_EQ(PlaySoundAt(1, 1, "data\\sound\\a.wav", 1, 1, 0.0f), nullptr);
    EXPECT_EQ(PlaySoundAt(1, 1, "data\\sound\\k.wav", 1, 1, 1.0f), nullptr) << "radius 0: inaudible";
    // An unregistered name and an empty name play nothing.
    EXPECT_EQ(PlaySoundAt(1, 1, "data\\sound\\none.wav", 1, 1, 1.0f), nullptr);
    EXPECT_EQ(PlaySoundAt(1, 1, "", 1, 1, 1.0f), nullptr);
}

TEST_F(SoundBank, NoRadiusAnywhereIsInaudible)
{
    writeBank("[main]\nmaxvolume=1\n[x]\nname0=data\\sound\\a.wav\n");
    // With no r in the section or in main, r2 is 0, so even a sound at the listener's own spot is
    // not played.
    EXPECT_EQ(bank("data\\sound\\a.wav").r2, 0);
    EXPECT_EQ(PlaySoundAt(5, 5, "data\\sound\\a.wav", 5, 5, 1.0f), nullptr);
}

TEST_F(SoundBank, MutedEffectsMakeNoCopies)
{
    writeBank(kStandardBank);
    // An effects level of 0.005 skips making a copy and 0.01 does not, which puts the cut-off
    // between them.
    SetSoundVolume(0.005f, SND_MODE_EFFECTS);
    EXPECT_EQ(PlaySoundAt(1, 1, "data\\sound\\a.wav", 1, 1, 1.0f), nullptr);
    SetSoundVolume(0.01f, SND_MODE_EFFECTS);
    EXPECT_NE(PlaySoundAt(1, 1, "data\\sound\\a.wav", 1, 1, 1.0f), nullptr);
}

TEST_F(SoundBank, FinishedCopiesAreReapedByTheNextPlay)
{
    writeBank(kStandardBank);
    // Finds the registry entry the first copy took.
    Sound* first = PlaySoundAt(1, 1, "data\\sound\\a.wav", 1, 1, 1.0f);
    std::size_t entry = 0;
    while (sndList.at(entry) != first)
        ++entry;
    const std::size_t count = sndList.count();
    // 5000 frames outlast the 4000-frame file, so the first copy ends before the second play.
    mix(5000);
    Sound* second = PlaySoundAt(1, 1, "data\\sound\\a.wav", 1, 1, 1.0f);
    EXPECT_EQ(sndList.at(entry), second) << "the finished copy's entry is reused";
    EXPECT_EQ(sndList.count(), count);
}

// Values of a hand-edited bank end in arithmetic: each is kept within its
// range, not-a-number reads as 0, and a play stays defined.
TEST_F(SoundBank, ParametersOutsideTheirRangeAreKeptWithinIt)
{
    // main's r=nan reaches the deaf section, so b.wav ends with r2 0. Each value of odd lands at
    // an end of its range.
    writeBank("[main]\nr=nan\n[odd]\nname0=data\\sound\\a.wav\nmaxvolume=nan\nminvolume=-3\npan=7\n"
              "maxfrq=inf\nminfrq=-1\nr=1e30\n[deaf]\nname0=data\\sound\\b.wav\n");
    const BankSound& odd = bank("data\\sound\\a.wav");
    EXPECT_FLOAT_EQ(odd.maxVolume, 0.0f);
    EXPECT_FLOAT_EQ(odd.minVolume, 0.0f);
    EXPECT_FLOAT_EQ(odd.panRange, 1.0f);
    EXPECT_FLOAT_EQ(odd.maxFrq, 100.0f);
    EXPECT_FLOAT_EQ(odd.minFrq, 0.0f);
    // r=1e30 is held to 46340, whose square 2147395600 fits a 32-bit int; 46341² would exceed
    // INT32_MAX.
    EXPECT_EQ(odd.r2, 46340 * 46340);
    EXPECT_EQ(bank("data\\sound\\b.wav").r2, 0);
    // The point (30000, 20000) has a squared distance of 1300000000, inside that radius, so the
    // copy plays.
    EXPECT_NE(PlaySoundAt(0, 0, "data\\sound\\a.wav", 30000, 20000, 1.0f), nullptr);
    // Not-a-number and negative levels give the silent buffer value, and levels above 1 give the
    // full one.
    for (float volume : { std::nanf(""), -1.0f, -1e30f })
        EXPECT_EQ(ToDirectVolume(volume), ToDirectVolume(0.0f)) << volume;
    EXPECT_EQ(ToDirectVolume(1e30f), ToDirectVolume(1.0f));
}

// A bank of thousands of sections loads in bounded memory: a file named
// again shares the samples loaded for it, and the bank stops at a limit,
// with one line in the error log; its bad files make one box.
TEST_F(SoundBank, AHugeBankIsBoundedAndItsBadFilesMakeOneBox)
{
    // Each of 3000 sections names a.wav and one of fifty missing files, missing0 to missing49.
    std::string text = "[main]\nr=100\n";
    for (int i = 0; i < 3000; ++i)
        text += "[e" + std::to_string(i) + "]\nname0=data\\sound\\a.wav\nname1=data\\sound\\missing" +
                std::to_string(i % 50) + ".wav\n";
    std::vector<std::string> boxes;
    // Collects each message box as caption then body instead of showing it.
    platform::setMessageBoxObserver([&boxes](const std::string& body, const std::string& caption) {
        boxes.push_back(caption + ": " + body);
    });
    gerrClose();
    const std::size_t before = sndList.count();
    writeBank(text);
    // The observer is removed once the load is done, so only boxes from the load are counted.
    platform::setMessageBoxObserver({});
    // At most 512 registry entries are added, however many sections the bank has.
    EXPECT_LE(sndList.count() - before, 512u);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind at position 0 checks that the box text begins with missing0.
    EXPECT_EQ(boxes[0].rfind("sound file is bad: data\\sound\\missing0.wav\n", 0), 0u) << boxes[0];
    // Of the fifty bad names, "and 45 more" leaves five named in the box.
    EXPECT_NE(boxes[0].find("and 45 more"), std::string::npos) << boxes[0];
    const auto* first = sndList.find("data\\sound\\a.wav");
    int sharing = 0;
    // Counts entries, other than the first a.wav, that carry its name and point at the very same
    // samples.
    for (std::size_t i = 0; i < sndList.count(); ++i)
        if (const Sound* sound = sndList.at(i); sound && sound != first && sound->name == first->name)
            sharing += sound->lpDSBuffer && sound->lpDSBuffer->samples == first->lpDSBuffer->samples;
    EXPECT_EQ(sharing, 255);
    gerrClose();
    // The log is closed before its file is read, and the limit must be reported there.
    EXPECT_NE(folder.read("gerr.log").find("more than 512 sounds"), std::string::npos);
}

TEST(SoundBankOff, GroupsAreNoneAndBankSoundsHaveNoBuffers)
{
    TempFolder folder;
    folder.write("data/sound/sound.ini", "[x]\nname0=a.wav\n");
    folder.writeBytes("a.wav", wavFile({}, framePcm(100)));
    // Sound was never started here, so the bank registers a.wav without a buffer, groups come back
    // null and there is no music player. SoundDone clears the registry afterwards.
    LoadSoundBank(kBank);
    ASSERT_NE(SoundFind("a.wav"), nullptr);
    EXPECT_FALSE(SoundFind("a.wav")->lpDSBuffer);
    EXPECT_EQ(LoadSoundGroup(kGroups, "x"), nullptr);
    EXPECT_EQ(GetMusicPlayer(), nullptr);
    SoundDone();
}

class Music : public OfflineSound {
protected:
    void SetUp() override
    {
        // The tracks and music.ini are written before the base SetUp, because the player takes its
        // paths when sound starts, as MusicMissing shows.
        folder.writeBytes("data/sound/menu.ogg", oggTone(2, 44100, 60000));
        folder.writeBytes("data/sound/game.wav", wavFile({}, framePcm(60000)));
        folder.write("data/sound/music.ini",
                     "[main]\nmenu=data\\sound\\menu.ogg\ngame=data\\sound\\game.wav\n");
        OfflineSound::SetUp();
    }

    // Runs count mixing passes.
    static void passes(int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }
};

TEST_F(Music, PlayerReadsItsTracks)
{
    MusicPlayer* player = GetMusicPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->kind, MUSIC_NONE);
    EXPECT_EQ(player->menuPath, "data\\sound\\menu.ogg");
    EXPECT_EQ(player->gamePath, "data\\sound\\game.wav");
}

TEST(MusicMissing, AMissingTrackIsNeverPlayed)
{
    TempFolder folder;
    folder.write("data/sound/music.ini", "[main]\nmenu=data\\sound\\menu.ogg\n");
    // Starts sound with the offline output and manual service while menu.ogg does not exist yet.
    SoundInit(nullptr, platform::AudioOutput::Offline, SoundService::Manual);
    MusicPlayer* player = GetMusicPlayer();
    // A track missing at start leaves its path empty.
    EXPECT_EQ(player->menuPath, "");
    // Writing the file afterwards does not bring it back: Play records the kind but starts no
    // track.
    folder.writeBytes("data/sound/menu.ogg", oggTone(1, 44100, 1000));
    player->Play(MUSIC_MENU);
    EXPECT_EQ(player->kind, MUSIC_MENU);
    EXPECT_EQ(curMusic, nullptr);
    SoundDone();
}

TEST_F(Music, CrossFadesBetweenTracks)
{
    MusicPlayer* player = GetMusicPlayer();
    player->Play(MUSIC_MENU);
    Sound* menu = curMusic;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->fsnd) << "music is streamed";
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_EQ(menu->fadeKind, unsigned(FADE_IN));
    // A fade-in runs twenty passes and ends at buffer volume 0, the full level.
    passes(20);
    EXPECT_EQ(menu->fadeKind, unsigned(FADE_NONE));
    EXPECT_EQ(bufferVolume(*menu), 0);

    player->Play(MUSIC_MENU);
    EXPECT_EQ(curMusic, menu);
    EXPECT_EQ(menu->fadeKind, unsigned(FADE_NONE)) << "the playing track changes nothing";

    // Switching tracks fades the current one out over twenty passes before the next one starts.
    player->Play(MUSIC_GAME);
    ASSERT_NE(nextMusic, nullptr);
    Sound* game = nextMusic;
    EXPECT_EQ(menu->fadeKind, unsigned(FADE_OUT));
    // After 19 passes the menu still plays and the game waits. The 20th pass swaps them and starts
    // the game fading in.
    passes(19);
    EXPECT_EQ(curMusic, menu);
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_FALSE(game->IsPlaying());
    tick();
    EXPECT_EQ(curMusic, game);
    EXPECT_EQ(nextMusic, nullptr);
    EXPECT_FALSE(menu->IsPlaying());
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_EQ(game->fadeKind, unsigned(FADE_IN));
    passes(20);
    EXPECT_EQ(game->fadeKind, unsigned(FADE_NONE));
    EXPECT_EQ(bufferVolume(*game), 0);

    // Stop sets the kind to none and fades the track out over the passes below. The stream is then
    // rewound, with its ring refilled to SND_STREAM_SIZE.
    player->Stop();
    EXPECT_EQ(player->kind, MUSIC_NONE);
    passes(20);
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_EQ(game->dwWritten, SND_STREAM_SIZE) << "rewound";

    player->Play(MUSIC_GAME);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_EQ(game->fadeKind, unsigned(FADE_NONE)) << "the stopped current track restarts at full level";
    EXPECT_EQ(SoundFind("data\\sound\\menu.ogg"), menu) << "tracks stay registered";
}

TEST_F(Music, StopWithoutFadeIsImmediate)
{
    // A path plays that track looped, and StopMusic(false) stops it at once, without passes.
    PlayMusic("data\\sound\\menu.ogg", true);
    ASSERT_NE(curMusic, nullptr);
    StopMusic(false);
    EXPECT_FALSE(curMusic->IsPlaying());
    // An empty path restarts the current track rather than clearing it.
    PlayMusic("", true);
    EXPECT_TRUE(curMusic->IsPlaying());
}

}  // namespace
