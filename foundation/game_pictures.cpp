/*
 * Formats a numbered group picture's file name from its printf pattern.
 */
#include "foundation/game_pictures.h"

#include <cstdio>

std::string groupPictureName(PictureGroup group, int number, int second)
{
    char name[96];
    std::snprintf(name, sizeof name, pictureGroup(group).pattern, number, second);
    return name;
}
