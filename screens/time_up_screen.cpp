/*
 * Answers the time-up controls: "yes" fades out to replay the level, "no" fades out to the main
 * menu.
 */
#include "screens/time_up_screen.h"

#include <string_view>

int TimeUpScreen::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view pressed = child->name;
    if (pressed == "yes")
        leaveAfterFade(FlowExit::RestartLevel);
    else if (pressed == "no")
        leaveAfterFade(FlowExit::MainMenu);
    return 0;
}
