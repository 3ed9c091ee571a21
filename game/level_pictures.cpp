/*
 * Composes a level's background into a target picture. The target is cleared and the base picture
 * drawn first. In episode modes the episode's backdrop, shadow, level picture and quest side panel
 * follow, then the mode's side pictures, then the board border. A picture is loaded only when its
 * file exists, so an absent one is skipped without error.
 */
#include "game/level_pictures.h"

#include "foundation/binary_fields.h"
#include "foundation/game_pictures.h"
#include "game/border_frame.h"
#include "game/board/episodes.h"
#include "game/board/game_field.h"
#include "game/board/play_modes.h"
#include "graphics/graph.h"


namespace {

// Top-left corners of the side pictures; the right one starts at x 635.
constexpr int kPictureLeft = 15, kPictureTop = 15, kPictureRight = 635;

// A picture whose file exists, else none (a missing picture is no error).
Sprite* existing(const char* name) { return fileExists(name) ? graphLoadSprite(name, nullptr, 0) : nullptr; }

void drawIfThere(Sprite& target, const char* name, int x, int y)
{
    if (Sprite* picture = existing(name))
        target.Draw(x, y, picture, OP_ALPHA, 0);
}

EpisodePicture drawQuestPictures(Sprite& target, int level)
{
    const Episode& episode = episodeOf(level);
    // l counts from 1 within the episode while level pictures are numbered from 0, so the current
    // one is l - 1 and the previous one l - 2.
    const int e = episode.number, l = levelInEpisode(level);
    drawIfThere(target, groupPictureName(PictureGroup::EpisodeBack, e).c_str(), kPictureLeft, kPictureTop);
    drawIfThere(target, groupPictureName(PictureGroup::EpisodeShadow, e).c_str(), episode.pictureX, episode.pictureY);
    drawIfThere(target, groupPictureName(PictureGroup::LevelPicture, e, l - 1).c_str(), episode.pictureX,
                episode.pictureY);
    drawIfThere(target, pictureName(GamePicture::QuestRight), kPictureRight, kPictureTop);
    EpisodePicture previous;
    // The first level of an episode returns an empty picture.
    if (l > 1)
        previous = { existing(groupPictureName(PictureGroup::LevelPicture, e, l - 2).c_str()), episode.pictureX,
                     episode.pictureY };
    return previous;
}

}  // namespace

EpisodePicture drawLevelPictures(Sprite& target, Sprite* base, const GameField& field, int level)
{
    // The whole target is filled first so nothing of an earlier level shows through the base
    // picture.
    target.FillRect(0, 0, target.nWidth, target.nHeight, 0xFF000000);
    if (base)
        target.Draw(0, 0, base, OP_ALPHA, 0);
    EpisodePicture previous;
    const PlayMode& mode = field.mode();
    if (mode.episodes)
        previous = drawQuestPictures(target, level);
    if (mode.leftPicture)
        drawIfThere(target, mode.leftPicture, kPictureLeft, kPictureTop);
    if (mode.rightPicture)
        drawIfThere(target, mode.rightPicture, kPictureRight, kPictureTop);
    drawBorder(field, target);
    return previous;
}
