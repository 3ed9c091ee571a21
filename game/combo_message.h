#pragma once
// The combo message on the board ("Combo!", "Gem bonus!"): its text set in
// the combo font, the sparks along it, and its rise and fade in its second
// second. The scorer keeps its type and timer; this draws them.

#include <array>
#include <string>

class Sprite;

constexpr int MESSAGE_TYPES = 5;
constexpr int MESSAGE_CENTRE_X = 416, MESSAGE_CENTRE_Y = 250;

class ComboMessage {
public:
    // Reads the five texts from the language file.
    ComboMessage();
    ~ComboMessage();
    ComboMessage(const ComboMessage&) = delete;
    ComboMessage& operator=(const ComboMessage&) = delete;

    // Sets the type's text in a new picture and starts its sparkles and
    // star bursts.
    void show(int type);
    // The sparks that sweep along the text, for a frame at this timer.
    void sparkle(int timer) const;
    void draw(Sprite* target, int timer) const;

    const std::string& text(int type) const { return texts_[static_cast<std::size_t>(type)]; }
    const Sprite* picture() const { return picture_; }

private:
    std::array<std::string, MESSAGE_TYPES> texts_;
    Sprite* picture_ = nullptr;
};

// How far the message has risen at this timer (0 in its first second).
int messageRise(int timer);
