/*
 * Defines the program-wide ShowTips flag, which starts on.
 */
#include "game/tips_setting.h"

bool ShowTips = true;
