/*
 * Checks how Keyboard turns key events into per-frame answers. Events are fed in between frames,
 * and a component notes in each update whether one key was pressed, is held or was released.
 * Comparing the whole list of notes checks the frames where nothing should show as well. Key names
 * are tested apart from this, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"

using namespace engine;

namespace {

// Records, in each update, what the keyboard says about one key.
class KeyWatcher : public Behaviour {
public:
    std::vector<std::string> seen;

protected:
    // The words are appended in a fixed order, each with a trailing space, so a frame in which the
    // key does nothing yields an empty string.
    void Update() override {
        std::string s;
        if (Keyboard::PressedThisFrame(Key::A)) s += "pressed ";
        if (Keyboard::Held(Key::A)) s += "held ";
        if (Keyboard::ReleasedThisFrame(Key::A)) s += "released ";
        seen.push_back(s);
    }
};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

}  // namespace

TEST(InputKeyboard, PressedAndReleasedLastOneFrameHeldLastsUntilTheRelease) {
    Engine e;
    auto& watcher = GameObject::Create("Watcher").AddComponent<KeyWatcher>();
    Keyboard& k = Keyboard::Current();
    e.RunFrame();
    k.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_a));  // between frames: counts for the next one
    e.RunFrame();
    k.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_a, true));  // auto-repeat is not a new press
    e.RunFrame();
    k.HandleEvent(KeyEvent(SDL_KEYUP, SDLK_a));
    e.RunFrame();
    e.RunFrame();
    // One entry for each of the five frames: idle, the press, the repeat that shows as held alone,
    // the release, and idle again.
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"", "pressed held ", "held ", "released ", ""}));
}

TEST(InputKeyboard, APressAndReleaseInOneFrameStillCountsAsAPress) {
    Engine e;
    auto& watcher = GameObject::Create("Watcher").AddComponent<KeyWatcher>();
    // No frame runs between the two calls, so both changes must be remembered until the next one,
    // where the key is no longer held.
    Keyboard::Current().Press(Key::A);
    Keyboard::Current().Release(Key::A);
    e.RunFrame();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"pressed released "}));
}

TEST(InputKeyboard, LosingTheWindowFocusReleasesHeldKeys) {
    Engine e;
    Keyboard& k = Keyboard::Current();
    k.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_RIGHT));
    EXPECT_TRUE(Keyboard::Held(Key::RightArrow));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // A key let go while another window has the focus sends this window no key-up event, so
    // without this handling it would stay held.
    k.HandleEvent(focus);
    EXPECT_FALSE(Keyboard::Held(Key::RightArrow));
}

TEST(InputKeyboard, KeyNamesReadBackAndIgnoreLetterCase) {
    // Relies on the Key values running without gaps from 0 up to Count, which therefore has to
    // stay last.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyNames::FromName(KeyNames::Name(key)), key) << KeyNames::Name(key);
    }
    EXPECT_EQ(KeyNames::FromName("s"), Key::S);
    EXPECT_EQ(KeyNames::FromName("7"), Key::Digit7);
    // An unknown name gives an empty optional, so callers can tell it from a real key.
    EXPECT_FALSE(KeyNames::FromName("F13").has_value());
    EXPECT_FALSE(KeyNames::FromName("").has_value());
    EXPECT_EQ(KeyNames::FromSdl(SDLK_w), Key::W);
    EXPECT_FALSE(KeyNames::FromSdl(SDLK_F1).has_value());
}
