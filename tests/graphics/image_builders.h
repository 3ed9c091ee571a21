#pragma once
// Small image files built in memory for the decoder tests.

#include <cstdint>
#include <vector>

// A TGA file: header, optional 256-entry colour map, the given pixel bytes.
inline std::vector<unsigned char> tgaFile(int width, int height, int bits, bool topDown,
                                          const std::vector<unsigned char>& pixels, bool colorMap = false,
                                          const std::vector<unsigned char>& map = {})
{
    const std::size_t mapSize = colorMap ? 768 : 0;
    std::vector<unsigned char> file(18 + mapSize + pixels.size(), 0);
    file[1] = colorMap ? 1 : 0;
    file[2] = 2;
    file[12] = static_cast<unsigned char>(width);
    file[13] = static_cast<unsigned char>(width >> 8);
    file[14] = static_cast<unsigned char>(height);
    file[15] = static_cast<unsigned char>(height >> 8);
    file[16] = static_cast<unsigned char>(bits);
    file[17] = topDown ? 0x20 : 0;
    for (std::size_t i = 0; i < map.size() && i < mapSize; ++i)
        file[18 + i] = map[i];
    for (std::size_t i = 0; i < pixels.size(); ++i)
        file[18 + mapSize + i] = pixels[i];
    return file;
}

// A TGA file of any layout: the header describes the parts given, which
// follow it in order (image ID, colour map, pixel or packet bytes).
struct TgaParts {
    int type = 2;
    int width = 1, height = 1, bits = 24;
    bool topDown = true;
    std::vector<unsigned char> id;
    int mapFirst = 0, mapEntryBits = 0;
    std::vector<unsigned char> map;  // entries of mapEntryBits each
    std::vector<unsigned char> pixels;
};

inline std::vector<unsigned char> tgaFile(const TgaParts& parts)
{
    const int entryBytes = (parts.mapEntryBits + 7) / 8;
    const int mapLength = entryBytes ? static_cast<int>(parts.map.size()) / entryBytes : 0;
    std::vector<unsigned char> file;
    auto put16 = [&file](int value) {
        file.push_back(static_cast<unsigned char>(value));
        file.push_back(static_cast<unsigned char>(value >> 8));
    };
    file.push_back(static_cast<unsigned char>(parts.id.size()));
    file.push_back(parts.map.empty() ? 0 : 1);
    file.push_back(static_cast<unsigned char>(parts.type));
    put16(parts.mapFirst);
    put16(mapLength);
    file.push_back(static_cast<unsigned char>(parts.mapEntryBits));
    put16(0);  // origin
    put16(0);
    put16(parts.width);
    put16(parts.height);
    file.push_back(static_cast<unsigned char>(parts.bits));
    file.push_back(parts.topDown ? 0x20 : 0);
    for (const auto* part : { &parts.id, &parts.map, &parts.pixels })
        file.insert(file.end(), part->begin(), part->end());
    return file;
}

// A JPEG of solid colour made with libjpeg (3 or 1 components).
std::vector<unsigned char> jpegFile(int width, int height, int components, const unsigned char* colour);
