#pragma once
// The two questions that fade to black before they leave: "confirm_dlg"
// (leave the game for the main menu) and "continue" (continue the quest).

#include "menu/screen.h"

#include <string>

constexpr int CONFIRM_FADE_TIME = 500;

class ConfirmDialog : public Screen {
public:
    void onActivate() override;
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int onCommand(Widget* child) override;

    bool leaving() const { return leaving_; }

private:
    bool continuesQuest() const;
    void leave();
    void sayWhatLeavingKeeps();

    bool leaving_ = false;
    std::string savedLine_;  // the layout's line under the question
};
