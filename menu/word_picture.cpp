/*
 * Sets a text as one picture of letters in two passes. The first pass loads each letter's picture
 * and measures the total width and the tallest height. The second pass creates an alpha sprite of
 * that size and copies the letters into it left to right, top-aligned.
 */
#include "menu/word_picture.h"

#include "foundation/current_language.h"
#include "graphics/graph.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

Sprite* letterPicture(char c)
{
    const std::string name = letterPictureName(static_cast<unsigned char>(c), currentLanguage().codePage);
    return graphLoadSprite(name.c_str(), nullptr, 0);
}

}  // namespace

Sprite* makeWordPicture(const char* text)
{
    if (!text || !*text)
        return nullptr;
    std::vector<Sprite*> letters;
    int width = 0, height = 0;
    for (const char* c = text; *c; ++c) {
        // A blank loads nothing and adds only a fixed gap.
        Sprite* letter = *c == ' ' ? nullptr : letterPicture(*c);
        letters.push_back(letter);
        if (*c == ' ')
            width += WORD_BLANK_WIDTH;
        else if (letter) {
            width += letter->nWidth;
            height = std::max<int>(height, letter->nHeight);
        }
    }
    // A text of blanks alone has no height, so it gives no picture.
    if (width <= 0 || height <= 0)
        return nullptr;
    Sprite* word = graphCreateAlphaSprite(width, height, "", 0);
    int x = 0;
    for (Sprite* letter : letters) {
        if (!letter) {
            x += WORD_BLANK_WIDTH;
            continue;
        }
        word->CopyWithAlpha(x, 0, letter);
        x += letter->nWidth;
    }
    return word;
}
