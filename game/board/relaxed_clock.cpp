/*
 * Derives a quest level's limit: relaxed, 45000 ms gives (135000+1999)/2000 = 68 s.
 */
#include "game/board/relaxed_clock.h"

int questTimeLimit(int mapLimitMs, bool relaxed)
{
    if (!relaxed)
        return mapLimitMs;
    const long long seconds = (static_cast<long long>(mapLimitMs) * 3 + 1999) / 2000;
    return static_cast<int>(seconds * 1000);
}
