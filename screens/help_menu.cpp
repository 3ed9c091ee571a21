/*
 * Holds the help pages as separate screens and tracks the current page. It shows the prev and next
 * buttons only where a neighbouring page exists, and draws the page over the sliding panel at the
 * panel's offset.
 */
#include "screens/help_menu.h"

#include "foundation/binary_fields.h"
#include "menu/screen.h"

#include <cmath>
#include <string>

void HelpMenu::load(const char* file, const char* section)
{
    // Loading stops at the first missing file. Pages therefore count only from help0 without gaps,
    // which keeps the filled slots contiguous for hasPage and pageCount.
    for (int n = 0; n < HELP_PAGES; ++n) {
        const std::string name = menuFileName("help" + std::to_string(n));
        if (!fileExists(name))
            break;
        auto helpPage = std::make_unique<Screen>();
        helpPage->load(name.c_str(), "");
        pages_[static_cast<std::size_t>(n)] = std::move(helpPage);
    }
    PanelScreen::load(file, section);
}

// The help opens, and closes by "ok", without the panel's sound.
void HelpMenu::onActivate()
{
    Screen::onActivate();
    slideIn();
    // Every opening starts again at the first page.
    page_ = 0;
}

bool HelpMenu::hasPage(int index) const
{
    return index >= 0 && index < HELP_PAGES && pages_[static_cast<std::size_t>(index)];
}

int HelpMenu::pageCount() const
{
    int n = 0;
    while (hasPage(n))
        ++n;
    return n;
}

void HelpMenu::setPage(int newPage)
{
    if (hasPage(newPage))
        page_ = newPage;
}

void HelpMenu::draw(int offsetX, int offsetY, Sprite* target)
{
    // Button visibility is set on each draw, before the panel draws its controls, so it always
    // matches the current page.
    if (Widget* prev = findChild("prev"))
        prev->visible = page_ > 0 ? 1 : 0;
    if (Widget* next = findChild("next"))
        next->visible = hasPage(page_ + 1) ? 1 : 0;
    PanelScreen::draw(offsetX, offsetY, target);
    if (hasPage(page_))
        pages_[static_cast<std::size_t>(page_)]->draw(static_cast<int>(std::lround(offset())) + x, y, target);
}

int HelpMenu::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view control = child->name;
    if (control == "prev" && page_ > 0)
        --page_;
    else if (control == "next" && hasPage(page_ + 1))
        ++page_;
    else if (control == "ok")
        slideOutQuietly();
    return 0;
}
