#pragma once
// The one path layer every file access of the program goes through.
//
// Names are the game's own: components separated by backslashes (slashes
// work too), relative to the working folder unless they start with '/'.
// Each component is matched against the directory's entries without regard
// to ASCII case; an exact match wins. Components that match nothing keep the
// case given, so new files and folders are created as named.
//
// An installed game reads its data from a shared folder: a read of a
// "data\..." name that the working folder lacks falls back to the same name
// there. Writes, deletions and renames always stay in the working folder.
//
// A data overlay (the texts of the player's language) stands over the
// data: a read of "data\X" takes "data\OVERLAY\X" when that exists, in
// the working folder or the shared one; "data\profiles\..." is never
// overlaid.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The largest file readWholeFile takes in; larger files read as unreadable.
constexpr std::size_t kMaxReadSize = 256u << 20;

// The on-disk path for a game name in the working folder, existing or not.
std::string resolvePath(std::string_view name);

// The folder that reads of "data\..." fall back to (an absolute path); an
// empty folder, the default, turns the fallback off.
void setSharedDataFolder(std::string folder);

// The overlay folder below "data" ("lang\de"); empty, the default, for none.
void setDataOverlay(std::string folder);

// Creates a folder and the missing folders above it; true when it exists
// afterwards, false when it could not be made.
[[nodiscard]] bool makeFolder(std::string_view name);

// Opens an existing regular file for binary reading; nullptr when it
// cannot (or when the name is a folder, a pipe or a device).
std::FILE* openForReading(std::string_view name);

// Reads a whole file; false when it cannot be opened or read.
bool readWholeFile(std::string_view name, std::vector<unsigned char>& out);

// Replaces a file atomically: the new contents are written beside it,
// synced and renamed over the old file. Missing folders are created. A
// symbolic link is followed: its target is replaced, the link stays.
// True when the whole new file is in place (its folder synced); false with
// the old file (or its absence) left as it was, or with the new file in
// place but its folder not synced.
[[nodiscard]] bool writeWholeFile(std::string_view name, const void* data, std::size_t size);

// Opens a file for appending text, creating it and its folders when missing.
std::FILE* openForAppending(std::string_view name);

// Deletes a file; false when it could not be deleted (or was not there).
[[nodiscard]] bool deleteFile(std::string_view name);

// Renames a file over another in one step (the target, if any, is
// replaced; a symbolic link there is followed to its target); true when
// the file is in place under its new name, false with both left as they
// were.
[[nodiscard]] bool renameFile(std::string_view from, std::string_view to);

// True when the name resolves to an existing regular file (in the working
// folder or, for data, the shared data folder).
bool fileExistsOnDisk(std::string_view name);

// True when anything is there under the name, links followed: a file
// (readable or not), a folder, a pipe or a device.
bool nameIsTaken(std::string_view name);

// Forgets the cached directory listings (after changes made by others).
void forgetDirectoryListings();

}  // namespace platform
