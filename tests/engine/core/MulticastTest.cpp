/*
 * Checks the order, removal and re-entrancy of an event's handlers, and the life of a static
 * reference to a component. The event tests need no engine; the reference test builds two engines
 * in turn, since a static outlives both.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"

namespace {

// Two handlers with the same signature, so that removal has to tell apart the method as well as
// the object.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void Heard(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

TEST(MulticastTest, HandlersRunInOrderAndRemovalTakesTheLastEqualOne) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    engine::Multicast<int> event;
    event.Add(&a, &Listener::Heard);
    event.Add(&b, &Listener::Heard);
    event.Add(&a, &Listener::Heard);  // the same handler twice
    event.Add(&a, &Listener::Other);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "aother1"}));
    log.clear();
    event.Remove(&a, &Listener::Heard);  // the later of the two
    event.Remove(&b, &Listener::Other);  // not there: nothing happens
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "aother2"}));
}

TEST(MulticastTest, ARaiseWalksTheHandlersThereWhenItBegan) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    engine::Multicast<int> event;
    event.Add([&](int) {
        log.push_back("adder");
        // Every raise adds one more handler. The second raise therefore starts with the adder and
        // one Heard, giving "adder", "a2", and leaves two behind for the next.
        event.Add(&a, &Listener::Heard);
    });
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    log.clear();
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "a2"}));
}

TEST(MulticastTest, AnInitialHandlerMakesTheListNeverEmpty) {
    engine::Multicast<double> event([](double) {});
    EXPECT_FALSE(event.Empty());
    event.Invoke(1.0);
}

struct Holder : engine::Behaviour {};
// Has static storage, so it is still there after the engine whose component it refers to has gone.
engine::StaticRef<Holder> instance;

TEST(StaticRefTest, ReadsEmptyOnceDestroyedAndClearsWithANewEngine) {
    {
        engine::Engine e;
        auto& h = engine::GameObject::Create("H").AddComponent<Holder>();
        instance = &h;
        EXPECT_TRUE(instance);
        engine::Object::Destroy(h.GetGameObject());
        EXPECT_TRUE(instance);  // until the end of the frame
        e.RunFrame();
        EXPECT_FALSE(instance);
        // Left alive on purpose: the first engine ends at the brace below with this reference
        // still set, so the new engine must not show the old component.
        instance = &engine::GameObject::Create("H2").AddComponent<Holder>();
    }
    engine::Engine e;
    EXPECT_TRUE(instance == nullptr);
}

}  // namespace
