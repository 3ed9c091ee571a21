#pragma once
// A field on a headless display, with boards written as text and sprites
// of chosen colours, for the board drawing tests.

#include "foundation/gerr.h"
#include "game/board/game_field.h"
#include "graphics/graphics_fixture.h"

#include <array>
#include <initializer_list>
#include <memory>

class BoardPictureTest : public GraphicsTest {
protected:
    static constexpr int ORIGIN = 48;
    static constexpr std::uint16_t BLANK = 0;

    void TearDown() override
    {
        gerrClose();
        GraphicsTest::TearDown();
    }

    // A 14 x 10 board with its origin at (48, 48): 'o' is a plain cell, a
    // digit 0..4 a cell with that background, '.' a hole. No gifts.
    void applyBoard(const std::array<const char*, 10>& rows)
    {
        LevelMap map;
        map.originX = map.originY = ORIGIN;
        map.width = 14;
        map.height = 10;
        for (const char* row : rows)
            for (int c = 0; c < map.width; ++c)
                map.cells.push_back(mapCell(row[c]));
        field.applyMap(map);
    }
    static MapCell mapCell(char symbol)
    {
        if (symbol == 'o')
            return {1, 0, 0, CODE_EMPTY};
        if (symbol >= '0' && symbol <= '4')
            return {1, static_cast<std::uint8_t>(symbol - '0'), 0, CODE_EMPTY};
        return {};
    }

    // A strip of square frames, each one colour, opaque.
    static Sprite* strip(int size, std::initializer_list<std::uint16_t> frames)
    {
        auto made = std::make_unique<Sprite>();
        made->nWidth = made->nHeight = static_cast<std::int16_t>(size);
        made->nStored = static_cast<std::int16_t>(frames.size());
        made->nFrames = static_cast<std::int32_t>(frames.size());
        made->makeHeapPixels();
        made->setFullClip();
        made->makeAlphaMap(255);
        Sprite* sprite = graphRegister(std::move(made));
        int frame = 0;
        for (std::uint16_t colour : frames) {
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    sprite->row(frame * size + y)[x] = colour;
            ++frame;
        }
        return sprite;
    }

    // Every pixel of the sprite still blank.
    static bool allBlank(Sprite* sprite)
    {
        for (int y = 0; y < sprite->nHeight; ++y)
            for (int x = 0; x < sprite->nWidth; ++x)
                if (pixel(sprite, x, y) != BLANK)
                    return false;
        return true;
    }

    TempFolder folder;
    NoFieldMedia media;
    FieldRules rules;
    PlayView view;
    GameField field {media, rules, view};
};
