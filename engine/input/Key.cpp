/*
 * Converts between Key values, their names and SDL key codes. Letters and digits are computed from
 * their position in the enum; the other keys share the kNamed table, which each conversion
 * searches last.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

struct Named {
    Key key;
    const char* name;
    SDL_Keycode sdl;
};

// A new key outside the letter and digit runs needs a row here and a larger array size; otherwise
// Name gives "?" and the other conversions cannot produce it.
constexpr std::array<Named, 13> kNamed{{
    {Key::UpArrow, "Up", SDLK_UP},
    {Key::DownArrow, "Down", SDLK_DOWN},
    {Key::LeftArrow, "Left", SDLK_LEFT},
    {Key::RightArrow, "Right", SDLK_RIGHT},
    {Key::Space, "Space", SDLK_SPACE},
    {Key::Return, "Return", SDLK_RETURN},
    {Key::Escape, "Escape", SDLK_ESCAPE},
    {Key::Backspace, "Backspace", SDLK_BACKSPACE},
    {Key::Tab, "Tab", SDLK_TAB},
    {Key::LeftShift, "LeftShift", SDLK_LSHIFT},
    {Key::RightShift, "RightShift", SDLK_RSHIFT},
    {Key::LeftControl, "LeftControl", SDLK_LCTRL},
    {Key::RightControl, "RightControl", SDLK_RCTRL},
}};

int Offset(Key k, Key first) { return static_cast<int>(k) - static_cast<int>(first); }

}  // namespace

std::optional<Key> KeyNames::FromName(std::string_view name) {
    if (name.size() == 1) {
        // toupper is undefined for most negative values, hence the unsigned char.
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // Needs A to Z to stay consecutive in the enum: 'c' is 2 past 'A', giving Key::C.
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
    }
    // Longer names must match exactly: "space" is not found.
    for (const Named& n : kNamed)
        if (name == n.name) return n.key;
    return std::nullopt;
}

std::string KeyNames::Name(Key key) {
    if (key >= Key::A && key <= Key::Z) return std::string(1, static_cast<char>('A' + Offset(key, Key::A)));
    if (key >= Key::Digit0 && key <= Key::Digit9) return std::string(1, static_cast<char>('0' + Offset(key, Key::Digit0)));
    for (const Named& n : kNamed)
        if (n.key == key) return n.name;
    return "?";
}

std::optional<Key> KeyNames::FromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    for (const Named& n : kNamed)
        if (n.sdl == code) return n.key;
    return std::nullopt;
}

}  // namespace engine
