#pragma once
// What a control's drawing depends on, gathered as bytes: while the looks
// of a screen's controls stay the same, their picture can be kept instead
// of drawn again.

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

class WidgetLook {
public:
    template <typename... T>
    void add(const T&... values)
    {
        (addBytes(values), ...);
    }
    // The text with its end, so that "ab" + "c" differs from "a" + "bc".
    void addText(const char* text)
    {
        bytes_.insert(bytes_.end(), text, text + std::strlen(text) + 1);
    }
    void clear() { bytes_.clear(); }
    bool operator==(const WidgetLook&) const = default;

private:
    template <typename T>
    void addBytes(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof value);
    }

    std::vector<std::uint8_t> bytes_;
};
