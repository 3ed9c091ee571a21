/*
 * Builds the list of files the data check expects from the game's own tables: fixed pictures,
 * numbered picture groups, one level picture per level of each episode, the cursor, each font in
 * each code page, then one letter picture per letter character.
 */
#include "tools/datacheck/expected_files.h"

#include "foundation/game_pictures.h"
#include "foundation/languages.h"
#include "game/board/episodes.h"

#include <utility>

namespace datacheck {
namespace {

Expected expected(std::string name, const PictureFile& look)
{
    // Copies frames, companion and size limit from the look; bands keep their default of 1.
    return { std::move(name), Kind::Picture, look.frames, look.companion, look.maxSide };
}

// Every picture the game's code loads, from its tables.
void gamePictures(std::vector<Expected>& out)
{
    for (const PictureFile& picture : GAME_PICTURES)
        out.push_back(expected(picture.name, picture));
    for (std::size_t g = 0; g < PICTURE_GROUPS.size(); ++g) {
        const auto group = static_cast<PictureGroup>(g);
        const PictureGroupFiles& files = pictureGroup(group);
        // Numbers run from first to first + count - 1. The level picture group yields one name per
        // level of episode n instead.
        for (int n = files.first; n < files.first + files.count; ++n) {
            if (group != PictureGroup::LevelPicture) {
                out.push_back(expected(groupPictureName(group, n), files.look));
                continue;
            }
            const Episode& episode = episodeNumbered(n);
            for (int l = 0; l < episodeLevels(episode); ++l)
                out.push_back(expected(groupPictureName(group, n, l), files.look));
        }
    }
    out.push_back({GAME_CURSOR_FILE, Kind::Cursor});
}

void fontsAndLetters(std::vector<Expected>& out)
{
    for (int codePage : gameCodePages())
        for (const FontFile& font : GAME_FONTS)
            out.push_back({fontFileName(font.name, codePage), Kind::Font, 1, true, 0, font.bands});
    for (char c : letterCharacters())
        out.push_back({letterPictureName(static_cast<unsigned char>(c), kEnglishCodePage)});
}

}  // namespace

const std::string& letterCharacters()
{
    static const std::string set = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?.,:-'%";
    return set;
}

std::vector<Expected> expectedFiles()
{
    std::vector<Expected> out;
    gamePictures(out);
    fontsAndLetters(out);
    return out;
}

std::vector<std::string> soundSections() { return { GAME_SOUND_NAMES.begin(), GAME_SOUND_NAMES.end() }; }

}  // namespace datacheck
