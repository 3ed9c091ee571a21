/*
 * Reads gettext .po text line by line into a map from English text to translation, and quotes text
 * back into .po string syntax. parsePo gathers keywords and their continuation strings into one
 * Entry at a time. finish decides whether that message is kept and then clears the entry, so a
 * msgctxt, msgid or comment that comes after a msgid closes the previous message. unquoted and
 * poQuoted handle the same four escapes in opposite directions.
 */
#include "tools/mkdata/po_file.h"

#include <vector>

namespace mkdata {
namespace {

// open points into this same Entry, so it is valid only until finish resets the entry. It is null
// before the first keyword, which makes a bare string line an error.
struct Entry {
    std::string context, id, plural, translation;
    bool hasContext = false, fuzzy = false, hasId = false;
    std::string* open = nullptr;  // the string continuation lines extend
};

// Drops a trailing \r as well as blanks, so files with CRLF line ends parse like LF ones.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string unquoted(std::string_view s, int line)
{
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        throw PoError("line " + std::to_string(line) + ": a string must be quoted");
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '"')
            throw PoError("line " + std::to_string(line) + ": a quote inside a string");
        if (c != '\\') {
            out += c;
            continue;
        }
        // The escaped character must come before the closing quote. For the five-character row
        // "ab\" the index i becomes 4, 4 + 1 >= 5 holds, and the error is thrown.
        if (++i + 1 >= s.size())
            throw PoError("line " + std::to_string(line) + ": a string ends in a backslash");
        switch (s[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default: throw PoError("line " + std::to_string(line) + ": an unknown escape \\" + s[i]);
        }
    }
    return out;
}

// Keeps a message only when it has a non-empty id (the header's id is empty), no context, no fuzzy
// flag, no plural text and a non-empty translation. A repeated id overwrites the earlier
// translation.
void finish(Entry& entry, Translations& out)
{
    if (entry.hasId && !entry.id.empty() && !entry.hasContext && !entry.fuzzy && entry.plural.empty() &&
        !entry.translation.empty())
        out[entry.id] = entry.translation;
    entry = Entry{};
}

}  // namespace

Translations parsePo(std::string_view text)
{
    Translations out;
    Entry entry;
    int line = 0;
    std::size_t pos = 0;
    // The <= lets a last line without a newline be read. A text that ends in a newline yields one
    // more, empty row, and that row is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view row = trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        ++line;
        if (row.empty())
            continue;
        // A comment after a msgid ends that message first, so a "#, fuzzy" line marks the message
        // that follows it.
        if (row.front() == '#') {
            if (entry.hasId)
                finish(entry, out);
            if (row.starts_with("#,") && row.find("fuzzy") != std::string_view::npos)
                entry.fuzzy = true;
            continue;
        }
        if (row.front() == '"') {
            if (!entry.open)
                throw PoError("line " + std::to_string(line) + ": a string outside a message");
            *entry.open += unquoted(row, line);
            continue;
        }
        const std::size_t space = row.find_first_of(" \t");
        const std::string_view keyword = row.substr(0, space);
        // A keyword with nothing after it passes an empty view to unquoted, which throws the
        // quoting error.
        const std::string value = unquoted(space == std::string_view::npos ? "" : trimmed(row.substr(space)), line);
        if ((keyword == "msgctxt" || keyword == "msgid") && entry.hasId)
            finish(entry, out);
        if (keyword == "msgctxt") {
            entry.hasContext = true;
            entry.context = value;
            entry.open = &entry.context;
        } else if (keyword == "msgid") {
            entry.hasId = true;
            entry.id = value;
            entry.open = &entry.id;
        } else if (keyword == "msgid_plural" && entry.hasId) {
            entry.plural = value;
            entry.open = &entry.plural;
        } else if (keyword == "msgstr" && entry.hasId) {
            entry.translation = value;
            entry.open = &entry.translation;
        } else if (keyword.starts_with("msgstr[") && entry.hasId) {
            entry.open = &entry.plural;  // plural forms are not used
        } else {
            throw PoError("line " + std::to_string(line) + ": unexpected " + std::string(keyword));
        }
    }
    finish(entry, out);
    return out;
}

// Reverses unquoted for the same four escapes, so parsing the result gives the text back; for
// example, the two characters a and " become "a\"" with the outer quotes.
std::string poQuoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace mkdata
