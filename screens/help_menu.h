#pragma once
// The help: a sliding panel that shows one of up to ten pages
// ("data\menu\help0.ini"...), with buttons to page back and forward.

#include "menu/paged_screen.h"
#include "screens/panel_screen.h"

#include <array>
#include <memory>

constexpr int HELP_PAGES = 10;

class HelpMenu : public PanelScreen, public PagedScreen {
public:
    // Loads the pages until one is missing, then the panel's own file.
    void load(const char* file, const char* section) override;
    void onActivate() override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int onCommand(Widget* child) override;
    void setPage(int newPage) override;

    int page() const { return page_; }
    int pageCount() const;

private:
    bool hasPage(int index) const;

    std::array<std::unique_ptr<Screen>, HELP_PAGES> pages_;
    int page_ = 0;
};
