#include "foundation/ini.h"

#include "foundation/gerr.h"
#include "platform/paths.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

constexpr std::size_t kValueSize = 1024;

// The section found last: screens read many keys of one section in a row,
// so its body is not searched for again until the contents change.
struct SectionMemo {
    bool valid = false;
    std::string name;
    std::size_t body = 0;
};

constexpr unsigned char kByteOrderMark[3] = { 0xEF, 0xBB, 0xBF };

struct IniCache {
    std::string name;
    std::vector<unsigned char> contents;  // without a byte-order mark
    bool byteOrderMark = false;           // written back as it was read
    // The file is there but could not be read (no permission, too large):
    // it is never written, so that what it holds is not replaced by what
    // the game made up in its place.
    bool unreadable = false;
    bool unreadableReported = false;
    SectionMemo lastSection;
    // Bodies of the sections by their names in lower case, the first of a
    // name; built on the first lookup after the contents change, so that a
    // file of many sections is not scanned from its start for each.
    std::unordered_map<std::string, std::size_t> sectionIndex;
    bool indexed = false;
    char value[kValueSize] = {};
    int batches = 0;       // open IniBatch scopes
    bool pending = false;  // sets made in a batch, not yet written
};

IniCache& cache()
{
    static IniCache instance;
    return instance;
}

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isLineEnd(unsigned char c) { return c == '\r' || c == '\n'; }

unsigned char foldCase(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool sameName(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (foldCase(static_cast<unsigned char>(*a)) != foldCase(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// A scan over the cached contents; positions are offsets into them.
class Scanner {
public:
    explicit Scanner(const std::vector<unsigned char>& text) : text_(text) {}

    std::size_t skipBlanks(std::size_t pos) const
    {
        while (pos < text_.size() && isBlank(text_[pos]))
            ++pos;
        return pos;
    }

    std::size_t nextLine(std::size_t pos) const
    {
        while (pos < text_.size() && !isLineEnd(text_[pos]))
            ++pos;
        return skipBlanks(pos);
    }

    // Compares name with the text at pos as long as both go on; returns the
    // position after the name when all of it matched, or npos.
    std::size_t matchName(std::size_t pos, const char* name) const
    {
        for (; *name; ++name, ++pos) {
            if (pos >= text_.size() || foldCase(text_[pos]) != foldCase(static_cast<unsigned char>(*name)))
                return npos;
        }
        return pos;
    }

    // The position after the header's ']', or npos when the section is missing.
    std::size_t findSection(const char* section) const
    {
        for (std::size_t pos = skipBlanks(0); pos < text_.size(); pos = nextLine(pos)) {
            if (text_[pos] != '[')
                continue;
            std::size_t end = matchName(pos + 1, section);
            if (end != npos && end < text_.size() && text_[end] == ']')
                return end + 1;
        }
        return npos;
    }

    // The start of the key's line in the section body, or npos.
    std::size_t findKey(std::size_t body, const char* key, std::size_t& valueStart) const
    {
        for (std::size_t pos = skipBlanks(body); pos < text_.size(); pos = nextLine(pos)) {
            if (text_[pos] == '[')
                return npos;
            std::size_t end = matchName(pos, key);
            if (end == npos)
                continue;
            while (end < text_.size() && (text_[end] == ' ' || text_[end] == '\t'))
                ++end;
            if (end < text_.size() && text_[end] == '=') {
                while (end < text_.size() && (text_[end] == '=' || text_[end] == ' ' || text_[end] == '\t'))
                    ++end;
                valueStart = end;
                return pos;
            }
        }
        return npos;
    }

    std::size_t valueEnd(std::size_t pos) const
    {
        while (pos < text_.size() && !isLineEnd(text_[pos]))
            ++pos;
        return pos;
    }

    static constexpr std::size_t npos = std::string::npos;

private:
    const std::vector<unsigned char>& text_;
};

bool writeContents(IniCache& c);

// Writes what a batch has set so far (before the cache turns to another
// file, or when the batch ends). No caller hears this write, so a failure
// is logged here, once for all the keys; a file refused as unreadable has
// been reported already.
void flushPending(IniCache& c)
{
    if (!c.pending)
        return;
    c.pending = false;
    if (!writeContents(c) && !c.unreadable)
        GERR_REPORT_FILE("settings not written, the file stays as it was", c.name.c_str());
}

void contentsChanged(IniCache& c)
{
    c.lastSection.valid = false;
    c.indexed = false;
    c.sectionIndex.clear();
}

void loadFile(IniCache& c, const char* file)
{
    flushPending(c);
    contentsChanged(c);
    c.name = file;
    c.unreadable = c.unreadableReported = false;
    if (!platform::readWholeFile(file, c.contents)) {
        c.contents.clear();
        c.unreadable = platform::nameIsTaken(file);
    }
    c.byteOrderMark = c.contents.size() >= 3 && std::equal(kByteOrderMark, kByteOrderMark + 3, c.contents.begin());
    if (c.byteOrderMark)
        c.contents.erase(c.contents.begin(), c.contents.begin() + 3);
}

void buildSectionIndex(IniCache& c)
{
    const std::vector<unsigned char>& text = c.contents;
    Scanner scan(text);
    for (std::size_t pos = scan.skipBlanks(0); pos < text.size(); pos = scan.nextLine(pos)) {
        if (text[pos] != '[')
            continue;
        std::size_t end = pos + 1;
        while (end < text.size() && text[end] != ']' && !isLineEnd(text[end]))
            ++end;
        if (end < text.size() && text[end] == ']')
            c.sectionIndex.try_emplace(foldedText(std::string_view(reinterpret_cast<const char*>(text.data()) + pos + 1,
                                                               end - pos - 1)),
                                       end + 1);
    }
    c.indexed = true;
}

// As the scanner finds it; a name holding ']' is left to the scanner.
std::size_t findSectionIndexed(IniCache& c, const char* section)
{
    if (std::strchr(section, ']'))
        return Scanner(c.contents).findSection(section);
    if (!c.indexed)
        buildSectionIndex(c);
    auto it = c.sectionIndex.find(foldedText(section));
    return it == c.sectionIndex.end() ? Scanner::npos : it->second;
}

IniCache& select(const char* file)
{
    IniCache& c = cache();
    if (!sameName(c.name.c_str(), file))
        loadFile(c, file);
    return c;
}

std::size_t sectionBody(IniCache& c, const char* section)
{
    SectionMemo& memo = c.lastSection;
    if (!memo.valid || !sameName(memo.name.c_str(), section)) {
        memo.body = findSectionIndexed(c, section);
        memo.name = section;
        memo.valid = true;
    }
    return memo.body;
}

// A file that is there but could not be read is left alone, with one line
// in the error log.
bool refuseUnreadable(IniCache& c)
{
    if (!c.unreadable)
        return false;
    if (!c.unreadableReported) {
        const std::string line = "\"" + c.name + "\" cannot be read, so it is not written over";
        GERR_REPORT(line.c_str());
        c.unreadableReported = true;
    }
    return true;
}

bool writeContents(IniCache& c)
{
    if (refuseUnreadable(c))
        return false;
    if (!c.byteOrderMark)
        return platform::writeWholeFile(c.name, c.contents.data(), c.contents.size());
    std::vector<unsigned char> marked(kByteOrderMark, kByteOrderMark + 3);
    marked.insert(marked.end(), c.contents.begin(), c.contents.end());
    return platform::writeWholeFile(c.name, marked.data(), marked.size());
}

bool writeOrDefer(IniCache& c)
{
    if (c.batches > 0) {
        c.pending = true;
        return true;
    }
    return writeContents(c);
}

void replaceRange(std::vector<unsigned char>& text, std::size_t from, std::size_t to, const std::string& with)
{
    std::vector<unsigned char> next;
    next.reserve(text.size() - (to - from) + with.size());
    next.insert(next.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(from));
    next.insert(next.end(), with.begin(), with.end());
    next.insert(next.end(), text.begin() + static_cast<std::ptrdiff_t>(to), text.end());
    text.swap(next);
}

// Sets the value in the cached contents of the file, which it selects.
IniCache& setInCache(const char* file, const char* section, const char* key, const char* value)
{
    IniCache& c = select(file);
    std::size_t body = Scanner(c.contents).findSection(section);
    contentsChanged(c);
    if (body == Scanner::npos) {
        // A header always starts a line of its own.
        std::string header;
        if (!c.contents.empty() && !isLineEnd(c.contents.back()))
            header = "\r\n";
        header.append("[").append(section).append("]\r\n");
        replaceRange(c.contents, c.contents.size(), c.contents.size(), header);
        body = Scanner(c.contents).findSection(section);
    }
    Scanner scan(c.contents);
    std::size_t start = 0;
    if (scan.findKey(body, key, start) != Scanner::npos) {
        std::size_t end = scan.skipBlanks(scan.valueEnd(start));
        replaceRange(c.contents, start, end, std::string(value) + "\r\n");
    } else {
        std::size_t at = scan.skipBlanks(body);
        replaceRange(c.contents, at, at, std::string(key) + "=" + value + "\r\n");
    }
    return c;
}

std::string iniIntText(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

std::string iniFloatText(float value)
{
    char text[kValueSize];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

}  // namespace

const char* iniGetString(const char* file, const char* section, const char* key)
{
    IniCache& c = select(file);
    Scanner scan(c.contents);
    std::size_t body = sectionBody(c, section);
    if (body == Scanner::npos)
        return "";
    std::size_t start = 0;
    if (scan.findKey(body, key, start) == Scanner::npos)
        return "";
    std::size_t length = std::min(scan.valueEnd(start) - start, kValueSize - 1);
    std::memcpy(c.value, c.contents.data() + start, length);
    c.value[length] = '\0';
    return c.value;
}

int iniGetInt(const char* file, const char* section, const char* key)
{
    long value = std::strtol(iniGetString(file, section, key), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

int iniGetIntIn(const char* file, const char* section, const char* key, int lo, int hi)
{
    return std::clamp(iniGetInt(file, section, key), lo, hi);
}

float iniGetFloat(const char* file, const char* section, const char* key)
{
    return static_cast<float>(std::strtod(iniGetString(file, section, key), nullptr));
}

int iniSetString(const char* file, const char* section, const char* key, const char* value)
{
    return writeOrDefer(setInCache(file, section, key, value)) ? 0 : -1;
}

int iniSetInt(const char* file, const char* section, const char* key, int value)
{
    return iniSetString(file, section, key, iniIntText(value).c_str());
}

int iniSetFloat(const char* file, const char* section, const char* key, float value)
{
    return iniSetString(file, section, key, iniFloatText(value).c_str());
}

std::vector<std::string> iniListSections(const char* file)
{
    IniCache& c = cache();
    loadFile(c, file);
    const std::vector<unsigned char>& text = c.contents;
    Scanner scan(text);
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\0'))
        ++pos;
    for (; pos < text.size(); pos = scan.nextLine(pos)) {
        if (text[pos] != '[')
            continue;
        std::size_t end = pos + 1;
        while (end < text.size() && text[end] != ']' && !isLineEnd(text[end]))
            ++end;
        names.emplace_back(text.begin() + static_cast<std::ptrdiff_t>(pos + 1),
                           text.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return names;
}

IniBatch::IniBatch() { ++cache().batches; }

IniBatch::~IniBatch()
{
    IniCache& c = cache();
    if (--c.batches == 0)
        flushPending(c);
}

void IniBatch::setString(const char* file, const char* section, const char* key, const char* value)
{
    setInCache(file, section, key, value).pending = true;
}

void IniBatch::setInt(const char* file, const char* section, const char* key, int value)
{
    setString(file, section, key, iniIntText(value).c_str());
}

void IniBatch::setFloat(const char* file, const char* section, const char* key, float value)
{
    setString(file, section, key, iniFloatText(value).c_str());
}

bool IniBatch::write()
{
    IniCache& c = cache();
    if (!c.pending)
        return true;
    c.pending = false;
    return writeContents(c);
}

bool iniClearFile(const char* file)
{
    return iniReplaceFile(file, {});
}

bool iniReplaceFile(const char* file, std::string_view contents)
{
    // The cache then stands for the new contents, so a later write to the
    // file cached before cannot be made from them.
    IniCache& c = select(file);
    if (refuseUnreadable(c))
        return false;
    flushPending(c);
    if (!platform::writeWholeFile(file, contents.data(), contents.size()))
        return false;
    c.contents.assign(contents.begin(), contents.end());
    c.byteOrderMark = false;
    contentsChanged(c);
    return true;
}

std::vector<std::pair<std::string, std::string>> iniReadSection(const char* file, const char* section)
{
    IniCache& c = select(file);
    std::vector<std::pair<std::string, std::string>> entries;
    const std::size_t body = sectionBody(c, section);
    if (body == Scanner::npos)
        return entries;
    const std::vector<unsigned char>& text = c.contents;
    const auto at = [&text](std::size_t pos) { return reinterpret_cast<const char*>(text.data()) + pos; };
    Scanner scan(text);
    for (std::size_t pos = scan.skipBlanks(body); pos < text.size() && text[pos] != '['; pos = scan.nextLine(pos)) {
        const std::size_t end = scan.valueEnd(pos);
        const std::string_view line(at(pos), end - pos);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string_view key = line.substr(0, equals);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
            key.remove_suffix(1);
        std::string_view value = line.substr(equals);
        while (!value.empty() && (value.front() == '=' || value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        entries.emplace_back(key, value.substr(0, kValueSize - 1));
    }
    return entries;
}

bool iniFileIsText(const char* file)
{
    IniCache& c = cache();
    loadFile(c, file);
    const auto start = std::find_if(c.contents.begin(), c.contents.end(),
                                    [](unsigned char b) { return b != ' ' && b != '\t' && b != '\0'; });
    return std::find(start, c.contents.end(), '\0') == c.contents.end();
}

void iniRelease()
{
    // Forgetting the name too makes the next call read the file afresh
    // instead of answering from the freed (empty) contents.
    IniCache& c = cache();
    flushPending(c);
    c.name.clear();
    c.contents.clear();
    c.contents.shrink_to_fit();
    c.unreadable = c.byteOrderMark = false;
    contentsChanged(c);
}
