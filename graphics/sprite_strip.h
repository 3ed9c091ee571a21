#pragma once
// Animation strips: a picture whose frames are stacked vertically, shown
// one after another as the frame number runs through a period.

class Sprite;

// Makes a picture a strip of frames pictures shown over period frame
// numbers: nStored = frames, nFrames = period, nHeight divided by frames.
// The change is made once on the shared sprite; nothing changes for a
// sprite that is already a strip (of any length), has no picture or is
// shorter than frames rows, so a strip is never split twice or half made.
void makeStrip(Sprite* sprite, int frames, int period);
