#pragma once
// One line of text entry of at most nine characters (bytes of the text code
// page that its font, the static font, draws), with a blinking caret.

#include "menu/widget.h"

#include <cstdint>

constexpr int EDIT_MAX_CHARS = 9;
// The colour of the static font's letters: the caret stands out on the
// light field the text is written on.
constexpr std::uint32_t EDIT_CARET_COLOUR = 0xFF6A2412;

class EditWidget : public Widget {
public:
    void load(const char* file, const char* section) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int charInput(unsigned code, std::intptr_t lparam) override;
    void setText(const char* caption) override;

    int caret = 0;

private:
    int length() const;
    void removeAt(int index);
};
