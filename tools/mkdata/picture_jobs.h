#pragma once
// Jobs that make one picture of the game's picture table: a still of
// side × side, or a strip of the table's frames, drawn additively (colour
// multiplied by alpha) where the game adds it to the screen.

#include "foundation/game_pictures.h"
#include "tools/mkdata/job.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace mkdata {

using StripDrawing = std::function<void(cairo_t*, double phase)>;

void addStripJob(JobList& jobs, const std::string& name, int frames, int side, bool adding, StripDrawing draw);
void addStripJob(JobList& jobs, GamePicture file, int side, bool adding, StripDrawing draw);
void addPictureJob(JobList& jobs, GamePicture file, int side, bool adding, std::function<void(cairo_t*)> draw);

}  // namespace mkdata
