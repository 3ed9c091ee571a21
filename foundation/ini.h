#pragma once
// INI files: settings, texts and layouts. The module caches the raw bytes of
// the one file used last and scans them afresh on every call; every call
// names its file. Missing files, sections and keys read as "", 0 and 0.0.
// A UTF-8 byte-order mark at the start reads as if it were not there (and
// is kept when the file is written). A file that is there but cannot be
// read (no permission, too large) reads as empty and is never written.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The value (at most 1023 bytes), or "" when missing. Valid until the next
// call into this module.
const char* iniGetString(const char* file, const char* section, const char* key);
int iniGetInt(const char* file, const char* section, const char* key);
float iniGetFloat(const char* file, const char* section, const char* key);
// iniGetInt kept within lo..hi: for values that end in arithmetic
// (positions, sizes, times), whatever a hand-edited file holds.
int iniGetIntIn(const char* file, const char* section, const char* key, int lo, int hi);

// The ranges layouts use: positions and sizes in pixels, times in ms.
constexpr int INI_MAX_COORDINATE = 32767;
constexpr int INI_MAX_TIME = 1000000000;

// Each set rewrites the whole file: 0 when the whole file is in place, -1
// when it could not be written (the caller says what was lost); the sets
// keep the status code their callers have always tested. The cached
// contents keep the change either way. While an IniBatch lives a set only
// waits for the batch's write and answers 0.
[[nodiscard]] int iniSetString(const char* file, const char* section, const char* key, const char* value);
[[nodiscard]] int iniSetInt(const char* file, const char* section, const char* key, int value);
[[nodiscard]] int iniSetFloat(const char* file, const char* section, const char* key, float value);

// Every "key=value" line of a section in file order, in one scan (for
// sections of many keys): the key without the blanks before '=', the value
// as iniGetString gives it.
std::vector<std::pair<std::string, std::string>> iniReadSection(const char* file, const char* section);

// The names of all sections in file order, read anew from disk.
std::vector<std::string> iniListSections(const char* file);

// While a batch lives, the sets of one file reach it in a single write,
// so that a stop never leaves them half written: write() makes it and
// answers for the whole file, once however many keys were set. Sets still
// waiting when the batch ends, or when another file is read, are written
// then; as no caller hears that write, a failure of it is logged here
// with the file's name.
class IniBatch {
public:
    IniBatch();
    ~IniBatch();
    IniBatch(const IniBatch&) = delete;
    IniBatch& operator=(const IniBatch&) = delete;

    // The sets, kept for the batch's write.
    void setString(const char* file, const char* section, const char* key, const char* value);
    void setInt(const char* file, const char* section, const char* key, int value);
    void setFloat(const char* file, const char* section, const char* key, float value);
    // Writes the sets made so far; true when the whole file is in place
    // (or nothing was waiting).
    [[nodiscard]] bool write();
};

// Truncates the file to length 0 and empties the cached contents; false
// (the file left as it was) when it could not be written or not be read.
[[nodiscard]] bool iniClearFile(const char* file);
// Replaces the whole file with new contents in one step (a file rewritten
// key by key could be left half written by a stop between the keys); true
// when the whole file is in place, false when it could not be written, the
// old file then left as it was.
[[nodiscard]] bool iniReplaceFile(const char* file, std::string_view contents);

// Whether the file reads as INI text: false for one that holds NUL bytes
// past its start, as a file saved as UTF-16 does. Such a file reads as a
// file without sections; a caller that would write it back leaves it as
// it is instead.
bool iniFileIsText(const char* file);

// Frees the cached contents (at shut-down).
void iniRelease();
