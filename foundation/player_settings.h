#pragma once
// The player's settings, as the settings file ("game.ini", [main]) keeps
// them: one object for the whole program. They are read in one place, at
// the program's entry (readPlayerSettings), and written in one place
// (writePlayerSettings), the keys asked for in one IniBatch. The shell
// writes back at exit what the game changes as it runs (kKeptAtExit); the
// relaxed clock and the language are written the moment the options change
// them. The game's code reads and sets the fields; the sound engine and the
// screen manager are given the volumes and the cursor as they change.

#include <array>
#include <cstddef>
#include <span>
#include <string>

// A volume's value where the file holds none that is a number.
constexpr float kDefaultVolume = 0.7f;
// The longest text setting kept, in bytes (the window's title never took
// more).
constexpr std::size_t kTextSettingBytes = 255;

// The defaults are the shipped settings: what a file that cannot be read
// as text gives. A key missing from a file that can reads as 0 (a number),
// off or "", as it always has.
struct PlayerSettings {
    // The window's place (x, y; -1 centred) and size (xs, ys; 0 none yet),
    // fitted to the desktop by the shell before the window is made.
    int dwPosX = -1, dwPosY = -1, dwScrX = 0, dwScrY = 0;
    // FullScreen: the window fills the screen (non-zero). Color32: kept for
    // the file's sake, read and written back unchanged.
    int FullScreen = 0, Color32 = 0;
    // NOTCustom: the system's cursor instead of the game's own (any number
    // but 0).
    bool NOTCustom = false;
    // The master volumes of the effects ("sound") and the music ("music"),
    // within 0..1.
    float effectsVolume = kDefaultVolume, musicVolume = kDefaultVolume;
    // RelaxedClock=1: the quest's clock is relaxed; any other value is off.
    bool relaxedClock = false;
    // Language=CODE: the language chosen in the options; "" or a code the
    // game lacks leaves the choice to the locale.
    std::string language;
    // name: the window's title and the name of the guard against a second
    // copy.
    std::string WinName = "Giftfall";
};

// The program's settings.
PlayerSettings& playerSettings();

// Each key of [main], named as the file names it; name stays the last.
enum class SettingKey { x, y, xs, ys, FullScreen, Color32, NOTCustom, music, sound, RelaxedClock, Language, name };

// What the shell writes back at exit, in this order.
inline constexpr std::array kKeptAtExit { SettingKey::NOTCustom, SettingKey::FullScreen, SettingKey::Color32,
                                   SettingKey::xs,        SettingKey::ys,         SettingKey::music,
                                   SettingKey::sound };

// Reads every setting from the file into the program's. A file that cannot
// be read as text (saved as UTF-16) gives the shipped settings and one line
// in gerr.log: false then, and the file is to be left as it is.
bool readPlayerSettings();

enum class SettingsWrite {
    written,    // the whole file is in place
    failed,     // not written (the file as it was); the caller logs it
    leftAlone,  // the file cannot be read as text and is never written over
};

// Writes the program's settings of those keys in one batch.
[[nodiscard]] SettingsWrite writePlayerSettings(std::span<const SettingKey> keys);
