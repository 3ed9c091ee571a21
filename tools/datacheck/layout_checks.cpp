#include "tools/datacheck/layout_checks.h"

#include "foundation/ini.h"
#include "menu/widget.h"
#include "platform/paths.h"
#include "tools/common/font_metrics.h"
#include "tools/common/image_files.h"
#include "tools/datacheck/layout_expectations.h"

#include <map>

namespace datacheck {
namespace {

// Room a caption leaves at each end of its button picture (the rounded ends).
constexpr int kCaptionMargin = 8;
constexpr int kBlankLetterWidth = 30;
// Help page texts start at their "x" and must end inside the page picture
// "data\menu\help_page.tga" (480 wide) with a margin for its border.
constexpr int kHelpTextRight = 480 - 24;

std::string menuFile(const std::string& name) { return "data\\menu\\" + name + ".ini"; }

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

// Widths of pictures, each file read once.
class PictureWidths {
public:
    int operator()(const std::string& name)
    {
        auto found = widths_.find(name);
        if (found != widths_.end())
            return found->second;
        std::vector<unsigned char> bytes;
        mkdata::DecodedPicture picture;
        int width = platform::readWholeFile(name, bytes) && mkdata::decodePicture(name, bytes, picture)
                        ? picture.image.width
                        : 0;
        return widths_[name] = width;
    }

private:
    std::map<std::string, int> widths_;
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

struct Context {
    PictureWidths pictures;
    FontWidth menuFont{"DATA\\fonts\\fontmenu.tga"};
    FontWidth helpFont{"DATA\\fonts\\font_help.tga"};
    FontWidth staticFont{"DATA\\fonts\\fontStatic.tga"};
    Problems problems;
    int filesChecked = 0;

    void report(const std::string& file, const std::string& what) { problems.push_back(file + ": " + what); }
};

void checkCaption(Context& c, const std::string& file, const std::string& control, const std::string& caption,
                  const std::string& picture)
{
    const int room = c.pictures(picture) - 2 * kCaptionMargin;
    const int width = c.menuFont(caption);
    if (width > room)
        c.report(file, "the caption " + quoted(caption) + " of " + quoted(control) + " is " + std::to_string(width) +
                           " pixels wide, its button has room for " + std::to_string(room));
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
        if (type == "button" && !caption.empty() && !picture.empty())
            checkCaption(c, file, child, caption, picture);
    }
}

void checkScreen(Context& c, const ScreenLayout& layout)
{
    const std::string file = menuFile(layout.screen);
    if (!platform::fileExistsOnDisk(file)) {
        c.report(file, "missing");
        return;
    }
    checkChildren(c, file);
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
        const std::string file = menuFile("help" + std::to_string(n));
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
        const int letter = c.pictures(std::string("data\\letters\\") + ch + ".tga");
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
    for (const LetterText& text : letterTexts())
        checkLetterText(c, text);
    for (const CaptionText& caption : captionTexts()) {
        const std::string file = menuFile(caption.screen);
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
        for (int tip = 0; tip < kTutorialTips; ++tip)
            for (int line = 0; line < kTutorialLines; ++line) {
                const std::string key = "str" + std::to_string(line);
                const std::string text = value(file, std::to_string(tip), key.c_str());
                const std::string where = "tip " + std::to_string(tip) + " " + key;
                if (text.empty())
                    c.report(file, "no text for " + where);
                else if (c.helpFont(text) > kTutorialLineWidth)
                    c.report(file, where + " is wider than the bubble");
            }
    }
}

}  // namespace

Problems checkLayouts(int& filesChecked)
{
    Context c;
    if (!c.menuFont.loaded() || !c.helpFont.loaded() || !c.staticFont.loaded())
        return {"the menu, help and static fonts are needed to measure the texts"};
    for (const ScreenLayout& layout : screenLayouts())
        checkScreen(c, layout);
    checkHelpPages(c);
    checkLanguage(c);
    checkTutorials(c);
    filesChecked += c.filesChecked;
    return std::move(c.problems);
}

}  // namespace datacheck
