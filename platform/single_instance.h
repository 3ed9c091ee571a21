#pragma once
// One running copy per window name and player. The first copy listens on a
// Unix socket in the player's runtime folder (XDG_RUNTIME_DIR when it is
// the player's alone, else the private folder ".instance" in the working
// folder), which no other user can take; a second start knocks, and the
// running copy answers and comes to the front. A socket left by a crash
// is taken over; a copy that does not answer within a second does not
// keep a new start from running.

namespace platform {

enum class InstanceClaim {
    Only,        // this process is the copy that runs (or nothing can tell)
    Forwarded,   // another copy runs and was asked to come to the front
    Unanswered,  // another copy holds the name but did not answer: this one runs too
    Foreign,     // the name is held by something that is not the player's game: this one runs too
};

InstanceClaim claimSingleInstance(const char* name);

// True once for every request from a later start since the last call;
// each is answered.
bool takeBringToFrontRequest();

// Stops listening and removes the socket (at exit).
void releaseSingleInstance();

}  // namespace platform
