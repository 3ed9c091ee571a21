#pragma once
// The six episode scenes of the quest, drawn at any size: a snowy fir
// wood, a candy land, a starry night, a frozen lake, a sunset village and
// a golden hall.

#include "game/board/episodes.h"

#include <cairo.h>

namespace mkdata {

constexpr int kEpisodes = EPISODES;

// Episode 1 to 6 filling w × h.
void episodeScene(cairo_t* cr, int episode, double w, double h);

}  // namespace mkdata
