#pragma once
// A player's saved games on disk: the record with the progress of every
// mode, and a saved board per mode for the quest, action and cube modes.
//
// A save is all or nothing across the two files, whenever the program is
// stopped: the new board is written beside the old one, the record is
// written (the moment the save counts), then the new board takes the old
// one's place. Each board carries the mark of its mode's fields in the
// record it was saved with, and is used only while the record holds those
// fields; a board without it (an older save's, or one whose record never
// got written) is ignored.

#include "game/board/level_map.h"
#include "game/board/saved_record.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class PlayerFiles {
public:
    // The files of the player of that name ("data\profiles\NAME.sav"...,
    // NAME the name's file name).
    explicit PlayerFiles(std::string_view player);

    bool hasRecord() const;
    // The record; a missing one gives the defaults. A record cut short (or
    // longer than a record) is copied aside once (NAME.sav.damaged, with a line in the error log)
    // and its whole fields are used; one that cannot be read at all (no
    // permission, far too large) is moved aside as it is, logged, and read
    // as the defaults.
    SavedRecord readRecord();
    // Saves the record and, when one is given, the board of a mode (its
    // mark is set here). False when the record could not be written, or
    // when a record or board it would replace is there but cannot be read
    // (and could not be moved aside): such a file is never written over.
    bool save(const SavedRecord& record, int mode, const LevelMap* board);
    // The file the last failed save could not write or would not replace.
    const std::string& failedFile() const { return failed_; }
    // The mode's board saved with the current record, if there is one. A
    // board that cannot be read is kept aside once like a damaged record.
    std::optional<LevelMap> loadBoard(int mode);
    // Removes the mode's saved board (after a finished or lost level).
    void deleteBoard(int mode);
    // Every file the player may own: the record, the three boards and the
    // boards a save had not yet put in place.
    std::vector<std::string> files() const;
    // Removes exactly those files.
    void deleteAll();

    std::string recordPath() const;
    std::string boardPath(int mode) const;

private:
    std::string nextBoardPath(int mode) const;
    void keepAside(const std::string& path, std::span<const unsigned char> bytes, const char* what);
    void moveAside(const std::string& path, const char* what);

    std::string player_;
    std::string failed_;
};
