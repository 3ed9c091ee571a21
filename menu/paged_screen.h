#pragma once
// A screen that shows one of several pages (the help menu), so that the
// screen opening it can turn it to a page without knowing its class.

class PagedScreen {
public:
    virtual ~PagedScreen() = default;
    virtual void setPage(int page) = 0;
};
