/*
 * Drives the quest map. onActivate reads the player's saved record, decides which episodes are
 * open and what the episode and continue buttons say, and whether the continue question is due.
 * update then runs one state in order of priority: an episode reveal with circling sparks and a
 * star burst, a fade-out after a choice that ends by opening the game screen, or the continue
 * dialog, asked once; otherwise it passes to Screen. While revealEpisode_ or choice_ is non-zero,
 * takesInput is false and keys and commands are dropped.
 */
#include "screens/quest_map.h"

#include "foundation/game_texts.h"
#include "effects/effect_system.h"
#include "game/board/episodes.h"
#include "game/game_screen.h"
#include "game/player_records.h"
#include "game/program_state.h"
#include "game/screen_names.h"
#include "graphics/sprite.h"
#include "menu/screen_manager.h"
#include "sound/music_player.h"
#include "sound/sound_group.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The continue button's choice value; choice_ 0 means none and 1 to EPISODES are episodes.
constexpr int kContinue = 7;
// Length in ms of the darkening after a choice; the game opens only when fadeTimer_ reaches it.
constexpr int kFade = 500;
// Reveal timeline in ms: sparks circle until 1800, one star burst fires on the step that crosses
// 1800, and the reveal ends at 2600.
constexpr int kMapStarBurstAt = 1800, kMapRevealEnd = 2600;
// The angle advances 0.2 radians per update, not per ms, so a full circle takes about 32 updates
// whatever the frame time.
constexpr float kSparkRadius = 70.0f, kSparkStep = 0.2f;
constexpr int kMapTitleX = 400, kMapTitleY = 560;  // the title's centre, beneath the map
constexpr int kMarkerX = 86, kMarkerY = 78;  // the marker's centre in an episode's area
// Indices into texts_, in the order of the keys read in the constructor.
enum Text { kRestart, kStart, kNewGame, kContinueText, kLocked };

std::optional<SavedRecord> playersRecord() { return PlayerRecords().savedRecord(); }

bool questBoardSaved()
{
    return PlayerRecords().loadBoard(MODE_QUEST).has_value();
}

// Controls are "episode1", "episode2" and so on; the lock adds "_l" and the finished marker "_f".
std::string episodeName(int episode) { return "episode" + std::to_string(episode); }

}  // namespace

QuestMap::QuestMap()
{
    const char* keys[] = { "restart", "start", "newgame", "continue", "lockedepisode" };
    for (std::size_t i = 0; i < texts_.size(); ++i)
        texts_[i] = gameText(keys[i]);
    title_.make(gameText("questtitle").c_str());
    newEpisode_ = LoadSoundGroup(GameSound::NewEpisode);
    keepsStillChildren = true;
}

void QuestMap::label(const char* control, const std::string& text)
{
    if (Widget* w = findChild(control))
        w->setText(text.c_str());
}

void QuestMap::onActivate()
{
    Screen::onActivate();
    // Every episode starts as "restart"; the first-visit branch and openEpisodes then relabel the
    // new ones.
    for (int e = 1; e <= EPISODES; ++e)
        label(episodeName(e).c_str(), texts_[kRestart]);
    label("continue", texts_[kContinueText]);
    label("lockinfo", "");
    // Clears all transient state so a map reopened after a game has no pending choice, fade or
    // reveal.
    choice_ = 0;
    fadeTimer_ = 0;
    revealEpisode_ = 0;
    questCompleted_ = false;
    const std::optional<SavedRecord> record = playersRecord();
    // A damaged highest level opens no more than the saved level earned.
    int highest = record ? record->quest.highestLevel : 0;
    if (record && (highest < 0 || highest > QUEST_COMPLETED))
        highest = std::clamp(record->quest.level, 1, QUEST_COMPLETED);
    firstVisit_ = !record || highest == 0;
    canContinue_ = record && !firstVisit_ && questGoesOn(record->quest);
    if (firstVisit_) {
        openEpisodes(1, true);
        label("episode1", texts_[kStart]);
    } else {
        openEpisodes(highest, questBoardSaved());
    }
    // The button says what it does: a quest that cannot go on starts anew.
    if (!canContinue_) {
        label("continue", texts_[kNewGame]);
        questCompleted_ = true;
    }
}

// Episode e is open once the highest level reaches its first level, and
// finished once it is past its last.
void QuestMap::openEpisodes(int highest, bool boardSaved)
{
    for (int e = 1; e <= EPISODES; ++e) {
        const Episode& episode = episodeNumbered(e);
        const int first = episode.firstLevel, last = lastQuestLevel(episode);
        // Episode 1 is open even for a highest level of 0.
        const bool open = e == 1 || highest >= first;
        if (Widget* button = findChild(episodeName(e).c_str()))
            button->visible = open ? 1 : 0;
        if (Widget* lock = findChild((episodeName(e) + "_l").c_str()))
            lock->visible = open ? 0 : 1;
        if (Widget* marker = findChild((episodeName(e) + "_f").c_str()))
            marker->visible = highest > last ? 1 : 0;
        // Not played yet: its first level is where the player stands.
        if (e > 1 && highest == first && !boardSaved)
            label(episodeName(e).c_str(), texts_[kStart]);
    }
}

int QuestMap::update(int milliseconds)
{
    if (Effects)
        Effects->UpdateAll(milliseconds);
    if (revealEpisode_) {
        stepReveal(milliseconds);
        return 0;
    }
    if (choice_) {
        // Example: at 16 ms per frame the fade ends on the 32nd frame, when fadeTimer_ reaches
        // 512.
        fadeTimer_ += milliseconds;
        if (fadeTimer_ >= kFade)
            startChosen();
        return 0;
    }
    if (!questCompleted_ && canContinue_ && Screens) {
        questCompleted_ = true;  // asked once; "cancel" leaves the map waiting
        Screens->openDialog(screen_name::kContinueQuest);
        return 0;
    }
    return Screen::update(milliseconds);
}

void QuestMap::stepReveal(int ms)
{
    revealTimer_ += ms;
    // The centre is recomputed every step from the episode's button; a missing button puts the
    // effects at 0,0.
    const Widget* area = findChild(episodeName(revealEpisode_).c_str());
    const int cx = area ? area->x + kMarkerX : 0, cy = area ? area->y + kMarkerY : 0;
    if (revealTimer_ < kMapStarBurstAt) {
        sparkAngle_ += kSparkStep;
        if (Effects)
            Effects->SpawnSpark(cx + static_cast<int>(kSparkRadius * std::cos(sparkAngle_)),
                                cy + static_cast<int>(kSparkRadius * std::sin(sparkAngle_)));
    } else if (revealTimer_ - ms < kMapStarBurstAt && Effects) {
        Effects->SpawnStarBurst(cx, cy);
    }
    if (revealTimer_ >= kMapRevealEnd)
        revealEpisode_ = 0;
}

void QuestMap::revealEpisode(int episode)
{
    // Episode 1 is never revealed; out-of-range numbers change nothing.
    if (episode < 2 || episode > EPISODES)
        return;
    revealEpisode_ = episode;
    revealTimer_ = 0;
    sparkAngle_ = 0.0f;
    questCompleted_ = true;  // the quest goes on from here: no question
    PlaySoundGroup(newEpisode_, 10, 10, 10, 10);
}

void QuestMap::draw(int offsetX, int offsetY, Sprite* target)
{
    Screen::draw(offsetX, offsetY, target);
    title_.drawCentred(target, kMapTitleX, kMapTitleY);
    if (Effects)
        Effects->DrawAll(target);
    if (choice_ && target)
        target->Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, std::min(fadeTimer_, kFade) * 255 / kFade);
}

int QuestMap::keyDown(unsigned key, std::intptr_t lparam)
{
    // Nothing counts while an episode is revealed or a choice fades out.
    if (!takesInput())
        return 0;
    return Screen::keyDown(key, lparam);
}

int QuestMap::onCommand(Widget* child)
{
    if (!child || !takesInput() || !Screens)
        return 0;
    const std::string_view control = child->name;
    for (int e = 1; e <= EPISODES; ++e)
        if (control == episodeName(e) || control == episodeName(e) + "_f") {
            choose(e);
            return 0;
        } else if (control == episodeName(e) + "_l") {
            label("lockinfo", texts_[kLocked]);
            return 0;
        }
    if (control == "continue")
        choose(kContinue);
    else if (control == "back")
        Screens->openScreen(screen_name::kMainMenu, true);
    return 0;
}

void QuestMap::choose(int newChoice)
{
    choice_ = newChoice;
    fadeTimer_ = 0;
    if (MusicPlayer* music = GetMusicPlayer())
        music->Stop();
}

// The continue button does what it says: it continues a quest that can
// go on, and starts a new one otherwise.
void QuestMap::startChosen()
{
    const int chosen = choice_;
    // Cleared before the game opens, so a failed open leaves the map taking input again.
    choice_ = 0;
    auto* game = Screens ? Screens->openScreenAs<GameScreen>(screen_name::kGame, true) : nullptr;
    if (!game)
        return;
    // A continue with no quest to go on starts at level 1; an episode starts at its first level.
    if (chosen == kContinue && canContinue_)
        game->continueQuest(1);
    else
        game->startQuest(chosen == kContinue ? 1 : episodeNumbered(chosen).firstLevel);
}
