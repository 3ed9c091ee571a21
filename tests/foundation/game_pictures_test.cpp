/*
 * Checks the picture name tables. One test gathers every name from the fixed list and from each
 * numbered group, with a level picture named once for each level of its episode, and requires that
 * no two names fold to the same text. The other compares chosen numbers from several groups
 * against the exact paths they must produce.
 */
#include "foundation/game_pictures.h"
#include "game/board/episodes.h"
#include "platform/text_compare.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every name the tables give, the level pictures over each episode's levels.
std::vector<std::string> everyPictureName()
{
    std::vector<std::string> names;
    for (const PictureFile& picture : GAME_PICTURES)
        names.emplace_back(picture.name);
    for (std::size_t g = 0; g < PICTURE_GROUPS.size(); ++g) {
        const auto group = static_cast<PictureGroup>(g);
        const PictureGroupFiles& files = pictureGroup(group);
        for (int n = files.first; n < files.first + files.count; ++n) {
            // For level pictures n is an episode, and its level count gives the number of names;
            // every other group has one name per number.
            const int seconds = group == PictureGroup::LevelPicture ? episodeLevels(episodeNumbered(n)) : 1;
            for (int second = 0; second < seconds; ++second)
                names.push_back(groupPictureName(group, n, second));
        }
    }
    return names;
}

// Two values naming one file (the game's names are case-blind) would
// draw one picture where two are meant.
TEST(GamePictures, EachValueNamesAFileOfItsOwn)
{
    std::set<std::string> seen;
    for (const std::string& name : everyPictureName())
        EXPECT_TRUE(seen.insert(foldedText(name)).second) << name << " is named twice";
}

TEST(GamePictures, NumberedNamesFollowTheirPatterns)
{
    struct Case {
        PictureGroup group;
        int number, second;
        const char* name;
    };
    // Border tiles and level numbers are padded to two digits (03, 07), while gift and shadow
    // numbers are not.
    const Case cases[] = {
        { PictureGroup::Gift, 8, 0, "data\\gifts\\NONE\\active8.tga" },
        { PictureGroup::BorderTile, 3, 0, "data\\tiles\\03.tga" },
        { PictureGroup::BorderTile, 19, 0, "data\\tiles\\19.tga" },
        { PictureGroup::EpisodeShadow, 4, 0, "data\\BACK\\4\\gift4shadow.tga" },
        { PictureGroup::LevelPicture, 6, 7, "data\\BACK\\6\\gift07.jpg" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupPictureName(c.group, c.number, c.second), c.name);
}

}  // namespace
