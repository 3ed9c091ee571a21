#include "tools/datacheck/layout_checks.h"

#include "foundation/current_language.h"
#include "foundation/game_pictures.h"
#include "foundation/ini.h"
#include "menu/widget.h"
#include "graphics/font.h"
#include "graphics/graph.h"
#include "menu/button_widget.h"
#include "menu/screen.h"
#include "platform/code_page_text.h"
#include "platform/paths.h"
#include "screens/tip_dialog.h"
#include "tools/common/font_metrics.h"
#include "tools/common/image_files.h"
#include "tools/datacheck/layout_expectations.h"

#include <cstdlib>
#include <map>

namespace datacheck {
namespace {

// Room a caption leaves at each end of its button picture (the rounded ends).
constexpr int kCaptionMargin = 8;
// How much more space a caption's ink may leave above it in its button
// than below, or below than above.
constexpr int kCaptionOffCentre = 4;
constexpr int kBlankLetterWidth = 30;
// Help page texts start at their "x" and must end inside the page picture
// "data\menu\help_page.tga" (480 wide) with a margin for its border.
constexpr int kHelpTextRight = 480 - 24;


std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string value(const std::string& file, const std::string& section, const char* key)
{
    return iniGetString(file.c_str(), section.c_str(), key);
}

// The children listed in "main" of a menu file, in order.
std::vector<std::string> childSections(const std::string& file)
{
    std::vector<std::string> children;
    for (int n = 0; n < 1000; ++n) {
        std::string child = value(file, "main", std::to_string(n).c_str());
        if (child.empty())
            break;
        children.push_back(child);
    }
    return children;
}

bool knownType(const std::string& type)
{
    for (const char* t : {"static", "button", "checkbox", "progress", "edit"})
        if (type == t)
            return true;
    return false;
}

// Sizes of pictures, each file read once.
class PictureWidths {
public:
    int operator()(const std::string& name) { return size(name).first; }
    std::pair<int, int> size(const std::string& name)
    {
        auto found = sizes_.find(name);
        if (found != sizes_.end())
            return found->second;
        std::vector<unsigned char> bytes;
        mkdata::DecodedPicture picture;
        const bool read = platform::readWholeFile(name, bytes) && mkdata::decodePicture(name, bytes, picture);
        return sizes_[name] = read ? std::pair(picture.image.width, picture.image.height) : std::pair(0, 0);
    }

private:
    std::map<std::string, std::pair<int, int>> sizes_;
};

// A font's text width as the game measures it: blanks take half the line
// height, other characters their advance.
class FontWidth {
public:
    explicit FontWidth(const std::string& font)
    {
        std::vector<unsigned char> text;
        loaded_ = platform::readWholeFile(font.substr(0, font.find_last_of('.')) + ".fh", text) &&
                  mkdata::parseFontMetrics(std::string(text.begin(), text.end()), metrics_);
    }
    bool loaded() const { return loaded_; }
    const mkdata::FontMetrics& metrics() const { return metrics_; }
    bool has(unsigned char c) const { return c <= 32 || metrics_.glyphs[c].present; }
    int lineHeight() const { return metrics_.lineHeight; }
    int operator()(const std::string& text) const
    {
        int width = 0;
        for (unsigned char c : text) {
            const mkdata::Glyph& g = metrics_.glyphs[c];
            width += c <= 32 ? metrics_.lineHeight / 2 : g.present ? g.before + g.width + g.after : 0;
        }
        return width;
    }

private:
    mkdata::FontMetrics metrics_;
    bool loaded_ = false;
};

// Where a font's ink lies in its line, read from its alpha companion with
// the metrics already read: the highest ink of a text and the baseline of
// the capitals.
class FontInk {
public:
    FontInk(const std::string& font, const FontWidth& measured) : metrics_(measured.metrics())
    {
        std::vector<unsigned char> bytes;
        const std::string companion = spriteCompanionName(font);
        loaded_ = measured.loaded() && platform::readWholeFile(companion, bytes) &&
                  mkdata::decodePicture(companion, bytes, alpha_);
        if (loaded_)
            baseline_ = inkRows('H').second;
    }
    bool loaded() const { return loaded_ && baseline_ > 0; }
    int lineHeight() const { return metrics_.lineHeight; }
    int baseline() const { return baseline_; }
    // The first row of the line with ink of the text.
    int top(const std::string& text) const
    {
        int top = metrics_.lineHeight;
        for (unsigned char c : text)
            if (c > 32)
                top = std::min(top, inkRows(c).first);
        return top;
    }

private:
    // The first row with ink and the row after the last, in the first band.
    std::pair<int, int> inkRows(unsigned char c) const
    {
        const mkdata::Glyph& g = metrics_.glyphs[c];
        const mkdata::Image& image = alpha_.image;
        int first = metrics_.lineHeight, end = 0;
        if (!g.present)
            return {first, end};
        for (int row = 0; row < metrics_.lineHeight && g.y + row < image.height; ++row)
            for (int col = g.x; col < g.x + g.width && col < image.width; ++col)
                if ((image.pixels[static_cast<std::size_t>((g.y + row) * image.width + col)] & 0xff0000) != 0) {
                    first = std::min(first, row);
                    end = row + 1;
                }
        return {first, end};
    }

    const mkdata::FontMetrics& metrics_;
    mkdata::DecodedPicture alpha_;
    bool loaded_ = false;
    int baseline_ = 0;
};

// "[de] ", which starts the problems of a language other than English.
std::string problemPrefix(const Language& language)
{
    std::string prefix;
    if (language.code != "en")
        prefix.append("[").append(language.code).append("] ");
    return prefix;
}

// The checks of one language, with the fonts of its code page; its
// problems name the language unless it is English.
struct Context {
    explicit Context(const Language& language) : codePage(language.codePage), prefix(problemPrefix(language)) {}
    Context(const Context&) = delete;  // the ink reads the menu font's metrics in place
    Context& operator=(const Context&) = delete;
    int codePage;
    std::string prefix;
    PictureWidths pictures;
    std::string font(GameFont which) const { return fontFileName(fontFile(which).name, codePage); }
    FontWidth menuFont{font(GameFont::Menu)};
    FontInk menuInk{font(GameFont::Menu), menuFont};
    FontWidth helpFont{font(GameFont::Help)};
    FontWidth staticFont{font(GameFont::Static)};
    FontWidth darkFont{font(GameFont::Dark)};
    FontWidth comboFont{font(GameFont::Combo)};
    Problems problems;
    int filesChecked = 0;

    // Said in UTF-8, whatever code page the texts quoted are stored in.
    void report(const std::string& file, const std::string& what)
    {
        problems.push_back(prefix + file + ": " + platform::utf8FromCodePage(textAsRead(what), codePage));
    }
};

// Every character of a text the fonts draw has a glyph in each of them.
void checkGlyphs(Context& c, const std::string& file, const std::string& where, const std::string& text)
{
    for (unsigned char ch : text)
        if (!c.menuFont.has(ch) || !c.staticFont.has(ch) || !c.helpFont.has(ch) || !c.darkFont.has(ch) ||
            !c.comboFont.has(ch)) {
            c.report(file, where + " uses the code " + std::to_string(ch) + ", which the fonts of code page " +
                               std::to_string(c.codePage) + " lack");
            return;
        }
}

// A caption's ink, from its top to the capitals' baseline, sits in the
// middle of its button as the game draws it (centred a few pixels low).
void checkCaptionHeight(Context& c, const std::string& file, const std::string& control, const std::string& caption,
                        int height)
{
    if (!c.menuInk.loaded() || height <= 0)
        return;
    const int lineTop = height / 2 + BUTTON_CAPTION_DROP - c.menuInk.lineHeight() / 2;
    const int above = lineTop + c.menuInk.top(caption);
    const int below = height - (lineTop + c.menuInk.baseline());
    if (std::abs(above - below) > kCaptionOffCentre)
        c.report(file, "the caption " + quoted(caption) + " of " + quoted(control) + " has " + std::to_string(above) +
                           " pixels above it in its button and " + std::to_string(below) + " below");
}

void checkCaption(Context& c, const std::string& file, const std::string& control, const std::string& caption,
                  const std::string& picture)
{
    const int room = c.pictures(picture) - 2 * kCaptionMargin;
    const int width = c.menuFont(caption);
    if (width > room)
        c.report(file, "the caption " + quoted(caption) + " of " + quoted(control) + " is " + std::to_string(width) +
                           " pixels wide, its button has room for " + std::to_string(room));
    // A button is as tall as its picture unless its layout says otherwise.
    const std::string ys = value(file, control, "ys");
    checkCaptionHeight(c, file, control, caption, ys.empty() ? c.pictures.size(picture).second : std::atoi(ys.c_str()));
}

// Each listed child has a type the loader knows, its pictures exist, and a
// button's caption fits its picture.
void checkChildren(Context& c, const std::string& file)
{
    ++c.filesChecked;
    for (const std::string& child : childSections(file)) {
        const std::string type = value(file, child, "type");
        if (!knownType(type)) {
            c.report(file, quoted(child) + " has no control type the game knows");
            continue;
        }
        for (const char* key : {"path", "path_a", "path_p", "path_d", "leftpath", "rightpath"}) {
            std::string picture = value(file, child, key);
            if (!picture.empty() && c.pictures(picture) == 0)
                c.report(file, quoted(child) + " names the picture " + picture + ", which is missing or broken");
        }
        const std::string caption = value(file, child, "name");
        const std::string picture = value(file, child, "path");
        checkGlyphs(c, file, quoted(child), caption);
        if (type == "button" && !caption.empty() && !picture.empty())
            checkCaption(c, file, child, caption, picture);
    }
}

// Room a text leaves at each side of the panel it stands on (its frame).
constexpr int kPanelMargin = 14;

// Whether a check box lies across a text's line from left to right
// centred on y (the ink of a line is well inside its height). Plates and
// banners lie under texts, and the buttons of one mode where the labels
// of another are, so only the boxes beside their labels are compared.
bool overlaps(Context& c, const std::string& file, const std::string& control, int left, int right, int y)
{
    const std::string picture = value(file, control, "path");
    if (picture.empty() || value(file, control, "type") != "checkbox")
        return false;
    const auto [width, height] = c.pictures.size(picture);
    const int x = iniGetInt(file.c_str(), control.c_str(), "x"), top = iniGetInt(file.c_str(), control.c_str(), "y");
    const int halfInk = c.staticFont.lineHeight() / 2 - 4;
    return x < right && x + width > left && top < y + halfInk && top + height > y - halfInk;
}

// The texts of statics without a picture stand inside the layout's
// backdrop (its first control, a static with a picture), as the static
// font draws them: from x when aligned left, else centred on x.
void checkPanelTexts(Context& c, const std::string& file)
{
    const std::vector<std::string> children = childSections(file);
    if (children.empty() || value(file, children[0], "type") != "static")
        return;
    const int panelLeft = iniGetInt(file.c_str(), children[0].c_str(), "x");
    const int panelWidth = c.pictures(value(file, children[0], "path"));
    if (panelWidth == 0)
        return;
    for (const std::string& child : children) {
        const std::string caption = value(file, child, "name");
        if (caption.empty() || value(file, child, "type") != "static" || !value(file, child, "path").empty())
            continue;
        const int x = iniGetInt(file.c_str(), child.c_str(), "x");
        const int width = c.staticFont(caption);
        const int left = iniGetInt(file.c_str(), child.c_str(), "xalign") < 0 ? x : x - width / 2;
        if (left < panelLeft + kPanelMargin || left + width > panelLeft + panelWidth - kPanelMargin)
            c.report(file, "the text " + quoted(caption) + " of " + quoted(child) + " reaches past its panel");
        const int y = iniGetInt(file.c_str(), child.c_str(), "y");
        for (const std::string& other : children)
            if (other != children[0] && overlaps(c, file, other, left, left + width, y))
                c.report(file, "the text " + quoted(caption) + " of " + quoted(child) + " runs into " + quoted(other));
    }
}

void checkScreen(Context& c, const ScreenLayout& layout)
{
    const std::string file = menuFileName(layout.screen);
    if (!platform::fileExistsOnDisk(file)) {
        c.report(file, "missing");
        return;
    }
    checkChildren(c, file);
    checkPanelTexts(c, file);
    const std::vector<std::string> children = childSections(file);
    for (const auto& [control, type] : layout.controls) {
        std::string found;
        for (const std::string& child : children)
            if (sameTextIgnoringCase(child.c_str(), control.c_str()))  // as findChild matches
                found = value(file, child, "type");
        if (found.empty())
            c.report(file, "no control " + quoted(control));
        else if (found != type)
            c.report(file, quoted(control) + " is a " + found + ", not a " + type);
    }
    for (const std::string& key : layout.mainKeys)
        if (value(file, "main", key.c_str()).empty())
            c.report(file, "no " + quoted(key) + " in \"main\"");
}

// Left-aligned texts of a help page end inside the page.
void checkPageTexts(Context& c, const std::string& file)
{
    for (const std::string& child : childSections(file)) {
        const std::string caption = value(file, child, "name");
        if (caption.empty() || iniGetInt(file.c_str(), child.c_str(), "xalign") >= 0)
            continue;
        const int right = iniGetInt(file.c_str(), child.c_str(), "x") + c.staticFont(caption);
        if (right > kHelpTextRight)
            c.report(file, quoted(child) + " ends at x " + std::to_string(right) + ", past the page");
    }
}

void checkHelpPages(Context& c)
{
    for (int n = 0; n < 10; ++n) {
        const std::string file = menuFileName("help" + std::to_string(n));
        if (!platform::fileExistsOnDisk(file)) {
            if (n < kHelpPages)
                c.report(file, "missing");
            continue;
        }
        if (childSections(file).empty())
            c.report(file, "an empty page");
        checkChildren(c, file);
        checkPageTexts(c, file);
    }
}

void checkLetterText(Context& c, const LetterText& text)
{
    const std::string words = value(kLanguage, "game", text.key.c_str());
    int width = 0;
    for (char ch : words) {
        if (ch == ' ') {
            width += kBlankLetterWidth;
            continue;
        }
        const int letter = c.pictures(letterPictureName(static_cast<unsigned char>(ch), c.codePage));
        if (letter == 0)
            c.report(kLanguage, quoted(text.key) + " uses " + quoted(std::string(1, ch)) + ", which has no letter picture");
        width += letter;
    }
    if (width > text.maxWidth)
        c.report(kLanguage, quoted(text.key) + " is " + std::to_string(width) + " pixels wide in letter pictures, room is " +
                                std::to_string(text.maxWidth));
}

void checkLanguage(Context& c)
{
    ++c.filesChecked;
    for (const std::string& key : languageKeys())
        if (value(kLanguage, "game", key.c_str()).empty())
            c.report(kLanguage, "no text for " + quoted(key));
    for (const auto& [key, text] : iniReadSection(kLanguage, "game"))
        checkGlyphs(c, kLanguage, quoted(key), text);
    for (const LetterText& text : letterTexts())
        checkLetterText(c, text);
    for (const StaticText& shown : staticTexts()) {
        const std::string text = value(kLanguage, "game", shown.key.c_str());
        const int width = c.staticFont(text);
        if (width > shown.maxWidth)
            c.report(kLanguage, quoted(shown.key) + " is " + std::to_string(width) + " pixels wide in " +
                                    quoted(shown.control) + " of " + shown.screen + ", room is " +
                                    std::to_string(shown.maxWidth));
    }
    for (const CaptionText& caption : captionTexts()) {
        const std::string file = menuFileName(caption.screen);
        const std::string text = value(kLanguage, "game", caption.key.c_str());
        const std::string picture = value(file, caption.control, "path");
        if (!text.empty() && !picture.empty())
            checkCaption(c, file, caption.control, text, picture);
    }
}

void checkTutorials(Context& c)
{
    for (const std::string& file : tutorialFiles()) {
        ++c.filesChecked;
        if (!platform::fileExistsOnDisk(file)) {
            c.report(file, "missing");
            continue;
        }
        for (int tip = 0; tip < kTutorialSections; ++tip)
            for (int line = 0; line < kTutorialLines; ++line) {
                const std::string key = "str" + std::to_string(line);
                const std::string text = value(file, std::to_string(tip), key.c_str());
                const std::string where = "tip " + std::to_string(tip) + " " + key;
                checkGlyphs(c, file, where, text);
                if (text.empty() && tip < kTutorialTips)
                    c.report(file, "no text for " + where);
                else if (c.helpFont(text) > kTutorialLineWidth)
                    c.report(file, where + " is wider than the bubble");
            }
    }
}

// The tip dialogs' label stands between their box and their OK button.
void checkTipLabels(Context& c)
{
    const std::string label = value(kLanguage, "game", "dontshowtips");
    const int width = c.helpFont(label);
    for (const std::string& tip : tipDialogs()) {
        const std::string file = menuFileName(tip);
        const int boxRight = iniGetInt(file.c_str(), "show", "x") + c.pictures(value(file, "show", "path"));
        const int okLeft = iniGetInt(file.c_str(), "ok", "x");
        if (TIP_LABEL_X - width / 2 < boxRight || TIP_LABEL_X + width / 2 > okLeft)
            c.report(file, "the label " + quoted(label) + " (dontshowtips) runs into the box or the OK button");
    }
}

// The options' language button shows each language's name as this
// language's fonts draw it.
void checkLanguageNames(Context& c)
{
    const std::string file = menuFileName("options");
    const std::string picture = value(file, "language", "path");
    if (picture.empty())
        return;
    for (const Language& shown : kLanguages) {
        const std::string name(shownName(shown, c.codePage));
        checkGlyphs(c, file, "the name of " + std::string(shown.code), name);
        checkCaption(c, file, "language", name, picture);
    }
}

// The checks of the texts as the language shows them (its texts over the
// English ones, its code page's fonts and letters).
Problems checkLanguageLayouts(const Language& language, int& filesChecked)
{
    Context c(language);
    if (!c.menuFont.loaded() || !c.helpFont.loaded() || !c.staticFont.loaded() || !c.darkFont.loaded() ||
        !c.comboFont.loaded())
        return {c.prefix + "the fonts of code page " + std::to_string(c.codePage) + " are needed to measure the texts"};
    for (const ScreenLayout& layout : screenLayouts())
        checkScreen(c, layout);
    checkHelpPages(c);
    checkLanguage(c);
    checkTutorials(c);
    checkLanguageNames(c);
    checkTipLabels(c);
    filesChecked += c.filesChecked;
    return std::move(c.problems);
}

}  // namespace

Problems checkLayouts(int& filesChecked)
{
    Problems problems;
    for (const Language& language : kLanguages) {
        if (&language != &kLanguages[0] &&
            !platform::fileExistsOnDisk(languageTextFolder(language) + "\\language.ini"))
            continue;
        if (&useLanguage(language) != &language) {
            problems.push_back(problemPrefix(language) + languageTextFolder(language) + "\\language.ini: damaged");
            continue;
        }
        for (std::string& problem : checkLanguageLayouts(language, filesChecked))
            problems.push_back(std::move(problem));
    }
    useLanguage(kLanguages[0]);
    return problems;
}

}  // namespace datacheck
