#pragma once
// Message boxes with one OK button. Where a display exists SDL shows them;
// with no display, or under the test suite's dummy video driver, the text
// goes to stderr and nothing blocks.

#include <functional>
#include <string>

namespace platform {

void showMessageBox(const char* text, const char* caption);

// The same for a text and caption in a Windows code page (1250, 1251,
// 1252: the game's translated texts), shown as UTF-8.
void showMessageBox(const char* text, const char* caption, int codePage);

// Tests watch the boxes shown; an empty function restores the default.
using MessageBoxObserver = std::function<void(const std::string& text, const std::string& caption)>;
void setMessageBoxObserver(MessageBoxObserver observer);

}  // namespace platform
