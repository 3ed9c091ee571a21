/*
 * Wraps drawing functions into jobs. Each job renders one square picture, or a strip of frames,
 * and adds it to the job's files under its name, passed through forAdding when adding is set. The
 * GamePicture overloads take the name, and for strips the frame count, from the picture table.
 */
#include "tools/mkdata/picture_jobs.h"

#include "tools/mkdata/strips.h"

#include <utility>

namespace mkdata {

void addStripJob(JobList& jobs, const std::string& name, int frames, int side, bool adding, StripDrawing draw)
{
    jobs.push_back({name, [=](FileSet& out) {
                        const Image image = makeStrip(side, side, frames, draw);
                        addPicture(out, name, adding ? forAdding(image) : image);
                    }, {}});
}

void addStripJob(JobList& jobs, GamePicture file, int side, bool adding, StripDrawing draw)
{
    addStripJob(jobs, pictureName(file), pictureFile(file).frames, side, adding, std::move(draw));
}

void addPictureJob(JobList& jobs, GamePicture file, int side, bool adding, std::function<void(cairo_t*)> draw)
{
    jobs.push_back({pictureName(file), [=](FileSet& out) {
                        const Image image = makePicture(side, side, draw);
                        addPicture(out, pictureName(file), adding ? forAdding(image) : image);
                    }, {}});
}

}  // namespace mkdata
