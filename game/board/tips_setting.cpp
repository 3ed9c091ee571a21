/*
 * The single definition of the tips flag, which starts out on.
 */
#include "game/board/tips_setting.h"

bool ShowTips = true;
