// The game's texts, staged from the hand-written sources: the menu layouts
// and language.ini in English, and a copy of each for every translated
// language ("data\lang\CODE\..."), its texts taken from the language's
// .po file and stored in the language's code page. The space between the
// words of every text the fonts draw is written as code 160, the fonts'
// word space: a font's plain space advances by half its line height, as
// wide as two letters; code 160 has the typeface's own space. The words set
// in letter pictures keep their plain spaces, which the letter pictures
// space themselves.
#include "tools/mkdata/texts.h"

#include "foundation/languages.h"
#include "graphics/font.h"
#include "platform/code_page_text.h"
#include "tools/mkdata/po_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace mkdata {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 10> kLetterPictureKeys = { "level",   "go",           "levelcomplete",
                                                                  "bonus",   "puzzlesolved", "timeup",
                                                                  "nomoves", "questtitle",   "subtitle",
                                                                  "roundtitle" };

constexpr const char* kLetterNote =
    "Set in letter pictures: capital letters of your language (accented or Cyrillic capitals are fine), digits "
    "and ! ? . , : ; - + % & ( ) # only. Keep it short: it must fit across the board, about 14 letters.";

bool letterPictureKey(std::string_view key)
{
    return std::find(kLetterPictureKeys.begin(), kLetterPictureKeys.end(), key) != kLetterPictureKeys.end();
}

// Whether a key of a menu layout holds a text the fonts draw: a control's
// caption ("name") or a tutorial line ("str0".."str9").
bool menuTextKey(std::string_view key)
{
    return key == "name" || (key.size() == 4 && key.starts_with("str") && key[3] >= '0' && key[3] <= '9');
}

bool languageKey(std::string_view) { return true; }

// One source of texts: its file, its game name, which keys hold texts.
struct TextSource {
    fs::path file;
    std::string name;  // "data\\menu\\options.ini"
    bool (*isTextKey)(std::string_view);
};

std::vector<TextSource> textSources(const fs::path& data)
{
    std::vector<TextSource> sources{ { data / "language.ini", "data\\language.ini", languageKey } };
    std::vector<fs::path> layouts;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "menu", error))
        if (entry.path().extension() == ".ini")
            layouts.push_back(entry.path());
    std::sort(layouts.begin(), layouts.end());
    for (const fs::path& layout : layouts)
        sources.push_back({ layout, "data\\menu\\" + layout.filename().string(), menuTextKey });
    return sources;
}

std::string readWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One "key=value" line of a text key.
struct TextLine {
    std::string section, key, value, comment;
    std::size_t valueStart = 0, valueEnd = 0;  // the value's bytes in the file
};

// The text lines of a source in file order, each with the comment lines
// (';') just above it.
std::vector<TextLine> textLines(const std::string& text, bool (*isTextKey)(std::string_view))
{
    std::vector<TextLine> lines;
    std::string section, comment;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t valueEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
        const std::string_view line(text.data() + start, valueEnd - start);
        const std::size_t equals = line.find('=');
        if (line.starts_with(";")) {
            const std::string_view said = line.substr(line.find_first_not_of("; ") == std::string_view::npos
                                                          ? line.size()
                                                          : line.find_first_not_of("; "));
            comment += (comment.empty() ? "" : " ") + std::string(said);
        } else if (line.starts_with("[") && line.find(']') != std::string_view::npos) {
            section = std::string(line.substr(1, line.find(']') - 1));
            comment.clear();
        } else if (equals != std::string_view::npos && isTextKey(line.substr(0, equals))) {
            lines.push_back({ section, std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)),
                              comment, start + equals + 1, valueEnd });
            comment.clear();
        } else {
            comment.clear();
        }
        start = end + 1;
    }
    return lines;
}

// Writes the word spaces into the drawn texts of a staged file.
void partWords(std::string& text, bool (*isTextKey)(std::string_view))
{
    for (const TextLine& line : textLines(text, isTextKey))
        if (isTextKey == menuTextKey || !letterPictureKey(line.key))
            std::replace(text.begin() + std::ptrdiff_t(line.valueStart), text.begin() + std::ptrdiff_t(line.valueEnd),
                         ' ', WORD_SPACE);
}

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A translation as the game stores it, or nothing (English stays) when it
// is no single line or the code page lacks one of its characters.
std::optional<std::string> storedTranslation(const std::string& translation, int codePage)
{
    if (translation.find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    return platform::codePageFromUtf8(translation, codePage);
}

// A source with its texts translated and stored in the code page.
std::string translatedSource(const TextSource& source, const Translations& translations, const Language& language,
                             const std::string& poName)
{
    std::string text = readWhole(source.file);
    std::vector<TextLine> lines = textLines(text, source.isTextKey);
    // From the end, so that the earlier lines' places stay valid.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const auto found = translations.find(line->value);
        if (found == translations.end())
            continue;
        const std::optional<std::string> stored = storedTranslation(found->second, language.codePage);
        if (!stored) {
            std::fprintf(stderr, "mkdata: %s: the translation of \"%s\" is no single line in code page %d; English is used\n",
                         poName.c_str(), line->value.c_str(), language.codePage);
            continue;
        }
        text.replace(line->valueStart, line->valueEnd - line->valueStart, *stored);
    }
    partWords(text, source.isTextKey);
    return text;
}

void stageLanguage(const std::vector<TextSource>& sources, const fs::path& po, const Language& language, FileSet& out)
{
    const std::string folder = "data\\lang\\" + std::string(language.code) + "\\";
    Translations translations;
    try {
        translations = parsePo(readWhole(po));
    } catch (const PoError& e) {
        // The game finds no texts and shows English, saying so in gerr.log.
        std::fprintf(stderr, "mkdata: %s: %s; the language stays English\n", po.string().c_str(), e.what());
        out.add(folder + "language.ini", bytesOf("; " + po.filename().string() + " could not be read\r\n"));
        return;
    }
    for (const TextSource& source : sources)
        out.add(folder + source.name.substr(5), bytesOf(translatedSource(source, translations, language, po.string())));
}

// The languages LINGUAS names, one or more to a line, '#' comments.
std::vector<const Language*> listedLanguages(const fs::path& poFolder)
{
    std::vector<const Language*> languages;
    std::ifstream in(poFolder / "LINGUAS");
    std::string word;
    while (in >> word) {
        if (word.starts_with("#")) {
            std::getline(in, word);
            continue;
        }
        if (const Language* language = findLanguage(word))
            languages.push_back(language);
        else
            std::fprintf(stderr, "mkdata: LINGUAS names %s, a language the game does not know\n", word.c_str());
    }
    return languages;
}

std::vector<std::string> inputNames(const std::vector<TextSource>& sources)
{
    std::vector<std::string> names;
    for (const TextSource& source : sources)
        names.push_back(source.file.string());
    return names;
}

}  // namespace

void addTextJobs(JobList& jobs, const std::string& contentData, const std::string& poFolder)
{
    const std::vector<TextSource> sources = textSources(contentData);
    for (const TextSource& source : sources)
        jobs.push_back({ source.name,
                         [source](FileSet& out) {
                             std::string text = readWhole(source.file);
                             partWords(text, source.isTextKey);
                             out.add(source.name, bytesOf(text));
                         },
                         { source.file.string() } });
    if (poFolder.empty())
        return;
    for (const Language* language : listedLanguages(poFolder)) {
        const fs::path po = fs::path(poFolder) / (std::string(language->code) + ".po");
        std::vector<std::string> inputs = inputNames(sources);
        inputs.push_back(po.string());
        jobs.push_back({ "data\\lang\\" + std::string(language->code),
                         [sources, po, language](FileSet& out) { stageLanguage(sources, po, *language, out); },
                         inputs });
    }
}

std::string textTemplate(const std::string& contentData)
{
    struct Message {
        std::vector<std::string> references, comments;
    };
    std::vector<std::string> order;
    std::map<std::string, Message> messages;
    for (const TextSource& source : textSources(contentData)) {
        std::string reference = source.name;
        std::replace(reference.begin(), reference.end(), '\\', '/');
        for (const TextLine& line : textLines(readWhole(source.file), source.isTextKey)) {
            if (line.value.find_first_not_of(' ') == std::string::npos)
                continue;
            auto [entry, added] = messages.try_emplace(line.value);
            if (added)
                order.push_back(line.value);
            entry->second.references.push_back(reference + ":[" + line.section + "]" + line.key);
            std::string comment = line.comment;
            if (source.isTextKey == languageKey && letterPictureKey(line.key))
                comment += (comment.empty() ? "" : " ") + std::string(kLetterNote);
            auto& comments = entry->second.comments;
            if (!comment.empty() && std::find(comments.begin(), comments.end(), comment) == comments.end())
                comments.push_back(comment);
        }
    }
    std::string pot = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (const std::string& id : order) {
        pot += "\n";
        for (const std::string& comment : messages[id].comments)
            pot += "#. " + comment + "\n";
        pot += "#:";
        for (const std::string& reference : messages[id].references)
            pot += " " + reference;
        pot += "\nmsgid " + poQuoted(id) + "\nmsgstr \"\"\n";
    }
    return pot;
}

}  // namespace mkdata
