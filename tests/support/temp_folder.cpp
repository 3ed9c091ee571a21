/*
 * Gives each test a fresh folder made by mkdtemp under the system temp folder, which is the
 * working folder for the object's life and is removed with everything in it when the object goes.
 * Construction and destruction both close the error log and release the INI layer around the
 * change of working folder. The file helpers take paths relative to the folder, and every change
 * of folder or written file is followed by platform::forgetDirectoryListings.
 */
#include "support/temp_folder.h"

#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern is copied into a writable,
    // nul-terminated buffer.
    std::string pattern = (fs::temp_directory_path() / "giftfall-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = buffer.data();
    previous_ = fs::current_path().string();
    // The error log stays open where it was first written: reports of this
    // test go to this folder's log, not to an earlier test's. The settings
    // file read last is kept too: the same name here is another file.
    gerrClose();
    iniRelease();
    fs::current_path(path_);
    platform::forgetDirectoryListings();
}

TempFolder::~TempFolder()
{
    // The error_code overloads keep the destructor from throwing, and going back to the previous
    // folder first means the folder removed is no longer the working one.
    std::error_code ignored;
    gerrClose();
    iniRelease();
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
    platform::forgetDirectoryListings();
}

void TempFolder::write(const std::string& relative, const std::string& contents) const
{
    writeBytes(relative, std::vector<unsigned char>(contents.begin(), contents.end()));
}

void TempFolder::writeBytes(const std::string& relative, const std::vector<unsigned char>& bytes) const
{
    fs::path target = fs::path(path_) / relative;
    // Missing folders on the way are made, so "a/b/c.ini" works in an empty folder; the stream
    // truncates a file that is already there.
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    platform::forgetDirectoryListings();
}

std::string TempFolder::read(const std::string& relative) const
{
    // A file that is missing or cannot be opened reads as an empty string.
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempFolder::exists(const std::string& relative) const { return fs::exists(fs::path(path_) / relative); }

std::vector<std::string> TempFolder::list(const std::string& relative) const
{
    std::vector<std::string> names;
    fs::path root = fs::path(path_) / relative;
    // Entries of every depth, folders included, are listed relative to ROOT; a ROOT that does not
    // exist makes the iterator throw.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        names.push_back(fs::relative(entry.path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string asUtf16(const std::string& ascii)
{
    // The two bytes are the little-endian byte order mark; each ASCII character is followed by a
    // zero byte, so "ab" becomes FF FE 'a' 0 'b' 0.
    std::string utf16 = "\xFF\xFE";
    for (const char c : ascii) {
        utf16.push_back(c);
        utf16.push_back('\0');
    }
    return utf16;
}
