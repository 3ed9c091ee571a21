/*
 * Opens and checks single data files against what the game expects of them: pictures through the
 * game's own decoders, fonts with their ".fh" metrics and alpha companions, cursor headers, 16-bit
 * WAV and Ogg Vorbis sounds, and the sound bank and music list read as ini files. Each check
 * appends readable problems to a shared list. Once a file cannot be read or parsed, the check
 * returns early, so later steps never look at bad data. checkExpected dispatches one Expected
 * entry, while checkSoundBank and checkMusic walk their ini files and add each file they name to
 * filesChecked.
 */
#include "tools/datacheck/checks.h"

#include "foundation/ini.h"
#include "platform/paths.h"
#include "tools/common/font_metrics.h"
#include "tools/common/image_files.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace datacheck {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string companionOf(const std::string& name)
{
    std::size_t slash = name.find_last_of('\\');
    std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    std::size_t dot = file.find_last_of('.');
    // Only backslashes separate folders, so "data\menu\button.tga" gives the companion
    // "data\menu\_button.tga": an underscore before the stem, and the extension forced to ".tga".
    return folder + "\\_" + (dot == std::string::npos ? file : file.substr(0, dot)) + ".tga";
}

bool readPicture(const std::string& name, mkdata::DecodedPicture& out, Problems& problems)
{
    Bytes bytes;
    if (!platform::readWholeFile(name, bytes)) {
        problems.push_back(name + ": missing");
        return false;
    }
    // A picture that decodes to zero width or height is reported like one that fails, so callers
    // only go on with pixels to check.
    if (!mkdata::decodePicture(name, bytes, out) || out.image.width == 0 || out.image.height == 0) {
        problems.push_back(name + ": does not decode");
        return false;
    }
    return true;
}

void checkCompanion(const std::string& name, const mkdata::Image& image, Problems& problems)
{
    mkdata::DecodedPicture companion;
    std::string companionName = companionOf(name);
    // The sizes are compared only when the companion was read; a missing or broken companion has
    // already been reported by readPicture.
    if (readPicture(companionName, companion, problems) &&
        (companion.image.width != image.width || companion.image.height != image.height))
        problems.push_back(companionName + ": not the size of " + name);
}

// Opaque pixels of a colour-keyed picture must not turn into the key.
void checkOffKey(const std::string& name, const mkdata::Image& image, Problems& problems)
{
    // Reports a pixel when its alpha is 240 or more and the top 5, 6 and 5 bits of red, green and
    // blue are all zero. For example, 0xFF070307 is reported but 0xFF080000 is not. The first such
    // pixel ends the check, so a picture is reported once.
    for (std::uint32_t p : image.pixels)
        if (mkdata::alphaOf(p) >= 240 && !(mkdata::redOf(p) >> 3) && !(mkdata::greenOf(p) >> 2) &&
            !(mkdata::blueOf(p) >> 3)) {
            problems.push_back(name + ": opaque pixels that the colour key would drop");
            return;
        }
}

void checkPicture(const Expected& e, Problems& problems)
{
    mkdata::DecodedPicture picture;
    if (!readPicture(e.name, picture, problems))
        return;
    const mkdata::Image& image = picture.image;
    // Frames are stacked vertically: height 96 with 3 frames gives 32-pixel frames, and the size
    // limit below applies to that frame height, not to the whole picture.
    if (image.height % e.frames != 0)
        problems.push_back(e.name + ": height " + std::to_string(image.height) + " does not divide into " +
                           std::to_string(e.frames) + " frames");
    if (e.maxSide && (image.width > e.maxSide || image.height / e.frames > e.maxSide))
        problems.push_back(e.name + ": larger than " + std::to_string(e.maxSide) + " pixels");
    // The colour-key check is tied to a size limit being set, so entries with maxSide 0 skip it.
    if (e.maxSide)
        checkOffKey(e.name, image, problems);
    if (e.companion)
        checkCompanion(e.name, image, problems);
}

void checkFont(const Expected& e, Problems& problems)
{
    mkdata::DecodedPicture picture;
    if (!readPicture(e.name, picture, problems))
        return;
    // Fonts get a companion check whatever the entry's companion flag says. The metrics file
    // shares the picture's stem, with ".fh" in place of its extension.
    checkCompanion(e.name, picture.image, problems);
    std::string fh = e.name.substr(0, e.name.find_last_of('.')) + ".fh";
    Bytes text;
    mkdata::FontMetrics metrics;
    if (!platform::readWholeFile(fh, text)) {
        problems.push_back(fh + ": missing");
        return;
    }
    // A line height of zero or less counts as a parse failure, which also keeps the remainder and
    // division below away from zero.
    if (!mkdata::parseFontMetrics(std::string(text.begin(), text.end()), metrics) || metrics.lineHeight <= 0) {
        problems.push_back(fh + ": does not parse");
        return;
    }
    const mkdata::Image& image = picture.image;
    // With line height 20 and 2 bands, the picture must be exactly 40 high: 50 fails the remainder
    // test and 60 fails the band count.
    if (image.height % metrics.lineHeight != 0 || image.height / metrics.lineHeight != e.bands)
        problems.push_back(e.name + ": not " + std::to_string(e.bands) + " bands of the line height");
    // Codes below 33 are not looked up. A missing glyph is an error only for codes 33 to 126;
    // codes 127 to 255 may be absent, but must fit the picture when present.
    for (int code = 33; code < 256; ++code) {
        const mkdata::Glyph& g = metrics.glyphs[std::size_t(code)];
        if (!g.present) {
            if (code < 127)
                problems.push_back(fh + ": no glyph for code " + std::to_string(code));
            continue;
        }
        // Each glyph must lie wholly inside the picture, a full line height tall from its y.
        if (g.x < 0 || g.y < 0 || g.width < 0 || g.x + g.width > image.width || g.y + metrics.lineHeight > image.height)
            problems.push_back(fh + ": glyph " + std::to_string(code) + " lies outside the image");
    }
}

void checkCursor(const Expected& e, Problems& problems)
{
    Bytes file;
    if (!platform::readWholeFile(e.name, file)) {
        problems.push_back(e.name + ": missing");
        return;
    }
    auto u16 = [&](std::size_t at) { return unsigned(file[at] | (file[at + 1] << 8)); };
    auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at) | (u16(at + 2) << 16)); };
    // The cursor file layout is a 6-byte header (reserved 0, type 2, image count) followed by
    // 16-byte entries, the first holding its image's byte size at 14 and offset at 18. 62 is 6 +
    // 16 + 40, which keeps the reads below inside the file.
    if (file.size() < 62 || u16(0) != 0 || u16(2) != 2 || u16(4) < 1) {
        problems.push_back(e.name + ": not a cursor file");
        return;
    }
    std::uint32_t size = u32(14), offset = u32(18);
    // Only the first image is checked. It must lie within the file, with the sum taken in 64 bits,
    // and must start with a header whose size field reads 40.
    if (std::uint64_t(offset) + size > file.size() || offset + 40 > file.size() || u32(offset) != 40)
        problems.push_back(e.name + ": its image lies outside the file");
}

// A RIFF WAVE of 16-bit PCM; the peak must stay below full scale.
void checkWave(const std::string& name, Problems& problems)
{
    Bytes file;
    if (!platform::readWholeFile(name, file)) {
        problems.push_back(name + ": missing");
        return;
    }
    if (file.size() < 44 || std::memcmp(file.data(), "RIFF", 4) || std::memcmp(file.data() + 8, "WAVE", 4)) {
        problems.push_back(name + ": not a RIFF WAVE file");
        return;
    }
    // Chunks start after the 12-byte RIFF header. Each has a 4-byte tag, a little-endian length
    // and a body padded to an even size, hence the length & 1 in the step at the end of the loop.
    std::size_t at = 12;
    bool pcm16 = false;
    while (at + 8 <= file.size()) {
        std::uint32_t length = std::uint32_t(file[at + 4] | (file[at + 5] << 8) | (file[at + 6] << 16) |
                                             (std::uint32_t(file[at + 7]) << 24));
        const std::uint8_t* body = file.data() + at + 8;
        // A chunk that claims more bytes than remain ends the walk, which then reports no sound
        // data.
        if (at + 8 + length > file.size())
            break;
        if (!std::memcmp(file.data() + at, "fmt ", 4) && length >= 16)
            pcm16 = body[0] == 1 && body[1] == 0 && body[14] == 16;
        if (!std::memcmp(file.data() + at, "data", 4)) {
            if (!pcm16) {
                problems.push_back(name + ": not 16-bit PCM");
                return;
            }
            int peak = 0;
            // Samples are signed little-endian 16-bit values. -32768 has magnitude 32768, so both
            // extremes count as clipping, and an odd last byte is skipped.
            for (std::uint32_t i = 0; i + 1 < length; i += 2)
                peak = std::max(peak, std::abs(int(std::int16_t(body[i] | (body[i + 1] << 8)))));
            // Only the first data chunk is examined; an empty or all-zero one is silent.
            if (length == 0 || peak == 0)
                problems.push_back(name + ": silent");
            if (peak >= 32767)
                problems.push_back(name + ": clips");
            return;
        }
        at += 8 + length + (length & 1);
    }
    problems.push_back(name + ": no sound data");
}

// An Ogg Vorbis stream; returns its length in seconds (0 when bad).
double checkOgg(const std::string& name, Problems& problems)
{
    std::FILE* fp = platform::openForReading(name);
    if (!fp) {
        problems.push_back(name + ": missing");
        return 0;
    }
    OggVorbis_File vf;
    // With the default callbacks, a successful open hands the FILE to vorbisfile and ov_clear
    // closes it. After a failed open the FILE is still the caller's, hence the fclose here.
    if (ov_open_callbacks(fp, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(fp);
        problems.push_back(name + ": not an Ogg Vorbis stream");
        return 0;
    }
    // Index -1 asks for the length of the whole stream. A negative error value from vorbisfile is
    // passed through unchanged.
    double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return seconds;
}

bool endsWithIgnoringCase(const std::string& s, const char* tail)
{
    // The tail must be given in lower case, since only s is folded: ".OGG" and ".ogg" both match
    // ".ogg".
    std::size_t n = std::strlen(tail);
    if (s.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i])
            return false;
    return true;
}

}  // namespace

Problems checkExpected(const Expected& expected)
{
    Problems problems;
    switch (expected.kind) {
    case Kind::Picture: checkPicture(expected, problems); break;
    case Kind::Font: checkFont(expected, problems); break;
    case Kind::Cursor: checkCursor(expected, problems); break;
    }
    return problems;
}

Problems checkSoundBank(int& filesChecked)
{
    Problems problems;
    // Without the bank nothing else can be read, so this one problem is returned alone.
    if (!platform::fileExistsOnDisk(SOUND_BANK))
        return {std::string(SOUND_BANK) + ": missing"};
    for (const std::string& section : soundSections()) {
        int files = 0;
        // Each section lists up to ten files as name0 to name9. The first empty key ends the list,
        // so a gap hides the names after it.
        for (int i = 0; i < 10; ++i) {
            std::string key = "name" + std::to_string(i);
            std::string file = iniGetString(SOUND_BANK, section.c_str(), key.c_str());
            if (file.empty())
                break;
            ++files;
            ++filesChecked;
            // Only an ".ogg" ending, in any case, picks the Vorbis check; every other name is
            // checked as a WAV file. The Ogg length is not used here.
            if (endsWithIgnoringCase(file, ".ogg"))
                checkOgg(file, problems);
            else
                checkWave(file, problems);
        }
        if (files == 0)
            problems.push_back(std::string(SOUND_BANK) + ": no files for \"" + section + "\"");
        // A section's own "r" takes precedence, and the one in "main" applies when the section has
        // none. A radius below 1, such as 0.5, is reported.
        std::string radius = iniGetString(SOUND_BANK, section.c_str(), "r");
        if ((radius.empty() ? iniGetFloat(SOUND_BANK, "main", "r") : std::atof(radius.c_str())) < 1)
            problems.push_back(std::string(SOUND_BANK) + ": \"" + section + "\" cannot be heard (no radius)");
    }
    return problems;
}

Problems checkMusic(int& filesChecked)
{
    Problems problems;
    // Both tracks come from "main" of the music list. A missing key is reported and skipped
    // without counting a file.
    for (const char* key : {"menu", "game"}) {
        std::string file = iniGetString(MUSIC_LIST, "main", key);
        if (file.empty()) {
            problems.push_back(std::string(MUSIC_LIST) + ": no \"" + key + "\" track");
            continue;
        }
        ++filesChecked;
        double seconds = checkOgg(file, problems);
        // checkOgg returns 0 after reporting a bad stream, so requiring seconds above 0 avoids a
        // second problem for the same file. A 45-second track is reported.
        if (seconds > 0 && seconds < 60)
            problems.push_back(file + ": shorter than a minute");
    }
    return problems;
}

}  // namespace datacheck
