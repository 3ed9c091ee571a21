#include "platform/code_page_text.h"

#include <iconv.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>

namespace platform {
namespace {

int currentCodePage = 1252;

std::string iconvName(int codePage) { return "CP" + std::to_string(codePage); }

// One conversion with iconv; none when it stops on any character or the
// conversion is not known.
std::optional<std::string> convert(std::string_view text, const std::string& from, const std::string& to)
{
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);
    std::string in(text), out(text.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

void setTextCodePage(int codePage) { currentCodePage = codePage; }

int textCodePage() { return currentCodePage; }

std::string utf8FromCodePage(const std::string& text, int codePage)
{
    return convert(text, iconvName(codePage), "UTF-8").value_or(text);
}

std::optional<std::string> codePageFromUtf8(std::string_view utf8, int codePage)
{
    return convert(utf8, "UTF-8", iconvName(codePage));
}

unsigned char codePageByte(std::string_view utf8Character, int codePage)
{
    const std::optional<std::string> bytes = codePageFromUtf8(utf8Character, codePage);
    return bytes && bytes->size() == 1 ? static_cast<unsigned char>((*bytes)[0]) : 0;
}

char32_t codePageCharacter(unsigned char byte, int codePage)
{
    static std::map<int, std::array<char32_t, 256>> tables;
    auto [entry, made] = tables.try_emplace(codePage);
    if (made)
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const std::optional<std::string> wide = convert(std::string_view(&c, 1), iconvName(codePage), "UTF-32LE");
            char32_t code = 0;
            if (wide && wide->size() == 4)
                std::memcpy(&code, wide->data(), 4);
            entry->second[static_cast<std::size_t>(b)] = code;
        }
    return entry->second[byte];
}

}  // namespace platform
