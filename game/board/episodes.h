#pragma once
// The quest's six episodes: which levels each holds, how a level is shown
// ("3-1"), and where the episode's level pictures lie on the board.

#include <string>

struct PlayMode;

constexpr int QUEST_LEVELS = 40;
constexpr int QUEST_COMPLETED = QUEST_LEVELS + 1;  // the level number after the last win
constexpr int EPISODES = 6;

struct Episode {
    int number;      // 1 to 6
    int firstLevel;  // its first quest level
    int lastLevel;
    int pictureX, pictureY;  // the level pictures' place
};

// The episode of a quest level; levels outside 1 to 41 count as the
// nearest episode.
const Episode& episodeOf(int level);
// Episode 1 to 6 by its number (numbers outside count as the nearest).
const Episode& episodeNumbered(int number);
// The last quest level of an episode: the quest's last for episode 6,
// whose levels run on to the number after the last win.
int lastQuestLevel(const Episode& episode);
// How many quest levels an episode holds (each has its level picture).
int episodeLevels(const Episode& episode);
// A level's number within its episode, from 1.
int levelInEpisode(int level);
// Whether a quest level is the first of an episode after the first.
bool opensEpisode(int questLevel);
// "E-l" in a mode of episodes, the plain number in the others.
std::string levelLabel(const PlayMode& mode, int level);
