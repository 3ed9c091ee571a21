#pragma once
// The level's background picture: the game screen's base picture with the
// mode's side pictures, in the quest mode the episode's pictures, and the
// border frame around the board.

#include <string>

class GameField;
class Sprite;

struct EpisodePicture {
    Sprite* picture = nullptr;  // the previous level's picture, none before it
    int x = 0, y = 0;
};

// Draws the level's picture into target over the base picture; returns the
// quest's previous-level picture that covers the new one until the level
// is introduced.
EpisodePicture drawLevelPictures(Sprite& target, Sprite* base, const GameField& field, int level);
