#include "platform/code_page_text.h"

#include <SDL.h>

namespace platform {
namespace {

int currentCodePage = 1252;

std::string iconvName(int codePage) { return "CP" + std::to_string(codePage); }

}  // namespace

void setTextCodePage(int codePage) { currentCodePage = codePage; }

int textCodePage() { return currentCodePage; }

std::string utf8FromCodePage(const std::string& text, int codePage)
{
    char* converted = SDL_iconv_string("UTF-8", iconvName(codePage).c_str(), text.c_str(), text.size() + 1);
    if (!converted)
        return text;
    std::string out(converted);
    SDL_free(converted);
    return out;
}

unsigned char codePageByte(std::string_view utf8Character, int codePage)
{
    const std::string character(utf8Character);
    char* converted =
        SDL_iconv_string(iconvName(codePage).c_str(), "UTF-8", character.c_str(), character.size() + 1);
    if (!converted)
        return 0;
    const std::string bytes(converted);
    SDL_free(converted);
    return bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : 0;
}

}  // namespace platform
