#pragma once
// The keys the engine reads, by the character or name printed on them.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
    Count
};

class KeyNames {
public:
    // "A".."Z", "0".."9", "Up", "Down", "Left", "Right", "Space", "Return", "Escape", "Backspace",
    // "Tab", "LeftShift", "RightShift", "LeftControl", "RightControl"; letters in either case.
    static std::optional<Key> FromName(std::string_view name);
    static std::string Name(Key key);
    // The key an SDL key symbol stands for; none for keys the engine does not read.
    static std::optional<Key> FromSdl(SDL_Keycode code);
};

}  // namespace engine
