// The game's texts, staged from the hand-written sources: the menu layouts
// and language.ini, with the space between the words of every text the
// fonts draw written as code 160, the fonts' word space. A font's plain
// space advances by half its line height, as wide as two letters; code
// 160 has the typeface's own space. The words set in letter pictures keep
// their plain spaces, which the letter pictures space themselves.
#include "graphics/font.h"
#include "tools/mkdata/job.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace mkdata {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> kLetterPictureKeys = { "level",        "go",      "levelcomplete", "bonus",
                                                                 "puzzlesolved", "timeup", "nomoves" };

// Whether a key of a menu layout holds a text the fonts draw: a control's
// caption ("name") or a tutorial line ("str0".."str4").
bool menuTextKey(std::string_view key)
{
    return key == "name" || (key.size() == 4 && key.starts_with("str") && key[3] >= '0' && key[3] <= '9');
}

bool languageTextKey(std::string_view key)
{
    return std::find(kLetterPictureKeys.begin(), kLetterPictureKeys.end(), key) == kLetterPictureKeys.end();
}

Bytes withWordSpaces(const Bytes& source, bool (*isTextKey)(std::string_view))
{
    Bytes out(source);
    auto lineStart = out.begin();
    while (lineStart != out.end()) {
        const auto lineEnd = std::find(lineStart, out.end(), '\n');
        const auto equals = std::find(lineStart, lineEnd, '=');
        if (equals != lineEnd && *lineStart != ';') {
            const std::string key(lineStart, equals);
            if (isTextKey(key))
                std::replace(std::next(equals), lineEnd, static_cast<std::uint8_t>(' '),
                             static_cast<std::uint8_t>(WORD_SPACE));
        }
        lineStart = lineEnd == out.end() ? lineEnd : std::next(lineEnd);
    }
    return out;
}

Bytes readWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void addText(JobList& jobs, const fs::path& source, const std::string& name, bool (*isTextKey)(std::string_view))
{
    jobs.push_back({ name,
                     [source, name, isTextKey](FileSet& out) { out.add(name, withWordSpaces(readWhole(source), isTextKey)); },
                     { source.string() } });
}

}  // namespace

void addTextJobs(JobList& jobs, const std::string& contentData)
{
    const fs::path data(contentData);
    addText(jobs, data / "language.ini", "data\\language.ini", languageTextKey);
    std::vector<fs::path> layouts;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "menu", error))
        if (entry.path().extension() == ".ini")
            layouts.push_back(entry.path());
    std::sort(layouts.begin(), layouts.end());
    for (const fs::path& layout : layouts)
        addText(jobs, layout, "data\\menu\\" + layout.filename().string(), menuTextKey);
}

}  // namespace mkdata
