/*
 * Tests small helpers that do not depend on each other: array search, tagged logging, the store
 * link, starting particle systems and the EventManager notifications. Logging and the store link
 * are checked through the lines a LogCapture collects. The notifications are static lists that
 * begin anew with each Engine, so those tests build one before touching them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/ArrayUtility.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/GameUtils.h"
#include "game/foundation/LogUtils.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

using Strings = std::vector<std::optional<std::string>>;

// Entries and the searched element are optional, because an absent string and an empty one are
// different values here.
struct ContainCase {
    const char* name;
    Strings arr;
    std::optional<std::string> elem;
    bool expected;
};

TEST(ArrayUtility, IsContainComparesExactlyAndTreatsAbsentStringsAsEqual) {
    const std::vector<ContainCase> cases = {
        {"empty", {}, "NormalEnd", false},
        {"present", {"KissEnd", "NormalEnd"}, "NormalEnd", true},
        {"case-sensitive", {"normalend"}, "NormalEnd", false},
        {"no partial match", {"NormalEnding"}, "NormalEnd", false},
        {"absent elem, no absent entry", {"NormalEnd"}, std::nullopt, false},
        {"absent elem, absent entry", {"NormalEnd", std::nullopt}, std::nullopt, true},
        {"absent entry is not a text", {std::nullopt}, "", false},
    };
    for (const ContainCase& c : cases) EXPECT_EQ(ArrayUtility::IsContain(c.arr, c.elem), c.expected) << c.name;
    EXPECT_TRUE(ArrayUtility::IsContain(std::vector<std::string>{"a", "b"}, std::string("b")));
    // An array that is itself absent contains nothing and gives false instead of throwing.
    EXPECT_FALSE(ArrayUtility::IsContain(std::optional<Strings>{}, std::optional<std::string>("a")));
}

TEST(LogUtils, PrefixesTheTag) {
    engine::Engine engine;
    engine::LogCapture log;
    LogUtils::Log(std::string("FPS 60"));
    LogUtils::Log(42);
    // The cast selects the form for C strings. A null text leaves just the tag, "Dravelin: ".
    LogUtils::Log(static_cast<const char*>(nullptr));
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Dravelin: FPS 60", "Dravelin: 42", "Dravelin: "}));
}

TEST(OpenAppStoreGame, OpensTheStorePageOfThisApplication) {
    engine::Engine engine;
    engine::LogCapture log;
    Vantrix::GameUtils::OpenAppStoreGame("ignored");
    EXPECT_TRUE(log.Contains("Open URL: market://details?id=" + engine::Application::Identifier()));
    // The argument does not reach the address, which is built from the application's own
    // identifier.
    EXPECT_FALSE(log.Contains("ignored"));
}

ParticleSystem& AddSystem(GameObject& object) {
    auto& system = object.AddComponent<ParticleSystem>();
    // With automatic play off, a system found playing later was started by PlayAll.
    system.playOnAwake = false;
    return system;
}

TEST(PlayAll, StartsTheParentAndItsActiveDescendantsOnly) {
    engine::Engine engine;
    GameObject& root = GameObject::Create("Burst");
    ParticleSystem& parent = AddSystem(root);
    GameObject& child = GameObject::Create("Sparks", &root.GetTransform());
    ParticleSystem& sparks = AddSystem(child);
    // Two levels below the parent, so it plays only if PlayAll goes deeper than the direct
    // children.
    ParticleSystem& grandchild = AddSystem(GameObject::Create("Dust", &child.GetTransform()));
    GameObject& hidden = GameObject::Create("Hidden", &root.GetTransform());
    ParticleSystem& inactive = AddSystem(hidden);
    hidden.SetActive(false);

    Lumeno::Extensions::PlayAll(nullptr);  // nothing, and no crash
    Lumeno::Extensions::PlayAll(&parent);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_TRUE(grandchild.IsPlaying());
    EXPECT_FALSE(inactive.IsPlaying());
}

TEST(EventManager, EachNotificationStartsWithOneHandlerAndKeepsTheListRules) {
    engine::Engine engine;
    // Takes the addresses of the static members, so the loop works on the shared lists themselves.
    for (auto* notification : {&EventManager::OnChangeToSpaceMap, &EventManager::OnSpaceRocketCollidMeteori,
                               &EventManager::OnSpaceRocketNotCollidMeteori, &EventManager::OnChangeToMeteoriMap,
                               &EventManager::OnCollectRadar}) {
        EXPECT_EQ((*notification)->Count(), 1u);
        (*notification)->Invoke();  // the preset handler does nothing
    }
    // Static because a method of a local class cannot use the function's ordinary locals. Being
    // static, it outlives one run of the test, hence the clear.
    static std::vector<int> calls;
    calls.clear();
    struct Listener {
        int id;
        void Heard() { calls.push_back(id); }
    };
    Listener a{1}, b{2};
    EventManager::OnCollectRadar->Add(&a, &Listener::Heard);
    EventManager::OnCollectRadar->Add(&b, &Listener::Heard);
    EventManager::OnCollectRadar->Add(&a, &Listener::Heard);
    // The list is a, b, a before this. Dropping the last a leaves a, b and the calls 1, 2, while
    // dropping the first would give 2, 1.
    EventManager::OnCollectRadar->Remove(&a, &Listener::Heard);  // the last equal entry goes
    EventManager::OnCollectRadar->Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(EventManager::OnChangeToSpaceMap->Count(), 1u);  // each list is its own
}

TEST(EventManager, NotificationsStartFreshWithEveryEngine) {
    {
        // Its scope ends before the second Engine is built. The added handler raises the count to
        // 2 here, and the next Engine starts again at 1.
        engine::Engine engine;
        EventManager::OnChangeToMeteoriMap->Add(std::function<void()>([] {}));
        EXPECT_EQ(EventManager::OnChangeToMeteoriMap->Count(), 2u);
    }
    engine::Engine engine;
    EXPECT_EQ(EventManager::OnChangeToMeteoriMap->Count(), 1u);
}

}  // namespace
