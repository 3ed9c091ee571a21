/*
 * Maps quest levels onto a fixed table of six episodes, searched in order by last level, and
 * derives labels, level counts and positions within an episode from that table.
 */
#include "game/board/episodes.h"

#include "game/board/game_field.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<Episode, EPISODES> kEpisodes = { {
    { 1, 1, 5, 5, 179 },
    { 2, 6, 11, 6, 141 },
    { 3, 12, 17, 6, 210 },
    { 4, 18, 24, 5, 158 },
    { 5, 25, 32, 8, 178 },
    { 6, 33, QUEST_COMPLETED, 16, 119 },
} };

}  // namespace

const Episode& episodeOf(int level)
{
    // The first row whose last level is at least the level wins, so levels below 1 fall into
    // episode 1, and levels past 41 into episode 6 through the fallback.
    for (const Episode& episode : kEpisodes)
        if (level <= episode.lastLevel)
            return episode;
    return kEpisodes.back();
}

const Episode& episodeNumbered(int number)
{
    return kEpisodes[static_cast<std::size_t>(std::clamp(number, 1, EPISODES) - 1)];
}

// For episode 6, min(41, 40) gives 40, so episodeLevels gives 40 - 33 + 1 = 8.
int lastQuestLevel(const Episode& episode) { return std::min(episode.lastLevel, QUEST_LEVELS); }

int episodeLevels(const Episode& episode) { return lastQuestLevel(episode) - episode.firstLevel + 1; }

int levelInEpisode(int level) { return level - episodeOf(level).firstLevel + 1; }

bool opensEpisode(int questLevel) { return questLevel > 1 && episodeOf(questLevel).firstLevel == questLevel; }

std::string levelLabel(const PlayMode& mode, int level)
{
    if (!mode.episodes)
        return std::to_string(level);
    // Level 12 gives "3-1", because episode 3 starts at level 12.
    return std::to_string(episodeOf(level).number) + "-" + std::to_string(levelInEpisode(level));
}
