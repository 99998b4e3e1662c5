/*
 * Reads component fields from JSON, writes them back and checks values, shared assets, accepted
 * spellings and error messages. The tests first load the scene "fields/All", whose objects and
 * assets the references resolve to. Some look at the component loaded with the scene, while others
 * pass small JSON snippets through ReadFresh into a new component and, where a result is expected,
 * through Write back to JSON. Both directions use the same type description from the registry.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetCache.h"
#include "engine/data/DataError.h"
#include "engine/data/FieldIO.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneLoader.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/data/DataTestTypes.h"

using engine::Json;
using namespace data_test;

namespace {

class DataFieldsTest : public DataFixture {
protected:
    // Looked up while the test object is built, after the DataFixture part. The type must be
    // registered by then, since the result is dereferenced without a check.
    const engine::TypeInfo& type = *engine::TypeRegistry::Instance().Find("DataEverything");
    engine::Scene& Active() { return engine::SceneManager::Current().ActiveScene(); }
    // Makes the scene active as well, so paths such as "Target" can be resolved by a later
    // ReadFresh.
    Everything& LoadAll() {
        engine::SceneLoader::LoadScene("fields/All");
        return *Active().FindRoot("Holder")->GetComponent<Everything>();
    }
    // Reads `fields` into a fresh component of a fresh object in the loaded scene.
    Everything& ReadFresh(const Json& fields) {
        auto& e = engine::GameObject::Create("Fresh").AddComponent<Everything>();
        // The location starts with an empty field, and reading supplies the name of the field that
        // fails. The context holds pointers to the resolver and the asset cache, so both must
        // outlive the read.
        engine::ReadContext ctx{{"inline", "Fresh", "DataEverything", ""}, &references, &engine->Service<engine::AssetCache>()};
        // The field readers work on the pointer that fromObject gives, so the component is
        // converted before it is passed on.
        engine::ReadFields(type, type.fromObject(&e), fields, ctx);
        return e;
    }
    // References are written as paths through PathReference, the form that ReadFresh can resolve
    // again.
    Json Write(Everything& e) { return engine::WriteFields(type, type.fromObject(&e), {PathReference}); }
    ActiveSceneReferences references;
};

TEST_F(DataFieldsTest, EveryFieldTypeReadsItsAuthoredValue) {
    Everything& e = LoadAll();
    engine::GameObject& target = *Active().FindRoot("Target");
    EXPECT_TRUE(e.b);
    EXPECT_EQ(e.i, -42);
    EXPECT_EQ(e.f, 2.5f);
    EXPECT_EQ(e.d, 0.125);
    EXPECT_EQ(e.s, "two\nlines");
    EXPECT_EQ(e.mood, Mood::Angry);
    EXPECT_EQ(e.v2, engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(e.v3, engine::Vector3(1, 2, 3));
    EXPECT_EQ(e.v4, (engine::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(e.color, (engine::Color{0.5f, 0.25f, 1.0f, 0.75f}));
    EXPECT_EQ(e.rect, (engine::Rect{1, 2, 30, 40}));
    EXPECT_EQ(e.ints, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e.bools, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(e.moods, (std::vector<Mood>{Mood::Calm, Mood::Angry}));
    // The size is asserted, not just expected, because the next line indexes the list and must not
    // run when it is too short.
    ASSERT_EQ(e.stats.size(), 2u);
    EXPECT_EQ(e.stats[1].tags, (std::vector<std::string>{"y", "z"}));
    EXPECT_EQ(e.stat.health, 7);
    EXPECT_EQ(e.object.Get(), &target);
    // This reference leads to the first child of Target and not to Target itself, so a path below
    // a root is covered too.
    EXPECT_EQ(e.transform.Get(), &target.GetTransform().GetChild(0)->GetTransform());
    EXPECT_EQ(e.probe.Get(), target.GetComponent<Probe>());
    ASSERT_EQ(e.probes.size(), 2u);
    EXPECT_EQ(e.probes[0].Get(), target.GetComponent<Probe>());
    // An empty entry keeps its place in the list: the size is still 2 and the second reference is
    // null.
    EXPECT_EQ(e.probes[1], nullptr);
    ASSERT_TRUE(e.settings);
    EXPECT_EQ(e.settings->title, "Main");
    ASSERT_EQ(e.settings->conditions.size(), 1u);
    EXPECT_EQ(e.settings->conditions[0].name, "third");  // a derived record with its base's fields
    EXPECT_EQ(e.settings->conditions[0].value, 3);
    ASSERT_TRUE(e.sprite);
    EXPECT_EQ(e.sprite->path, "sprites/Hero.sprite");
    EXPECT_EQ(e.onEvent.Calls().size(), 2u);
}

// Checks identity and not equal contents: components and assets that name one path must share one
// object, or a change made through one would be missed by the other.
TEST_F(DataFieldsTest, AssetsNamedTwiceAreOneObject) {
    Everything& e = LoadAll();
    ASSERT_EQ(e.counters.size(), 2u);
    // The same paths reached through the settings asset give the very same objects.
    EXPECT_EQ(e.settings->counter, e.counters[0]);
    EXPECT_EQ(e.settings->conditions[0].counter, e.counters[1]);
    EXPECT_EQ(e.settings->icon, e.sprite);
    // Changes the counter through the component's list and reads it through the settings asset.
    e.counters[0]->currentValue = 99;
    EXPECT_EQ(e.settings->counter->currentValue, 99);
    EXPECT_EQ(e.counters[0]->AssetPath(), "data/CounterA.json");
}

TEST_F(DataFieldsTest, WritingGivesBackTheFileAndReadingItBackGivesTheSameValues) {
    Everything& e = LoadAll();
    Json written = Write(e);
    Json file = engine::JsonFile::Read(AssetsDir() + "/scenes/fields/All.json");
    // Compares with the raw file, so the file must spell its fields the way the writer does.
    // Shorter or alternative spellings belong in the table of forms further down.
    EXPECT_EQ(written, file["objects"][0]["components"][0]["fields"]);

    Everything& again = ReadFresh(written);
    // Comparing the two written forms covers the fields together without listing them. The next
    // two lines then check that a reference and an asset lead back to the very same objects.
    EXPECT_EQ(Write(again), written);
    EXPECT_EQ(again.probe, e.probe);
    EXPECT_EQ(again.settings, e.settings);
}

struct FormCase {
    const char* input;     // fields as authored
    const char* expected;  // the same fields as written back
};

TEST_F(DataFieldsTest, AlternativeAuthoredFormsReadAsTheirValue) {
    // Numbers are accepted for enumeration values but names are written. In a colour the last pair
    // of hex digits is alpha: "#FF00FF00" gives 1, 0, 1, 0, and with six digits or three numbers
    // alpha becomes 1. A nested record that names only its speed keeps health 1 and no tags. Both
    // ends of the int range are accepted. A reference to an object drops a component name given
    // with it, while one to a probe gains the name.
    const FormCase cases[] = {
        {R"({"mood": 3})", R"({"mood": "Angry"})"},
        {R"({"moods": [0, "Angry"]})", R"({"moods": ["Calm", "Angry"]})"},
        {R"({"color": "#FF00FF00"})", R"({"color": [1.0, 0.0, 1.0, 0.0]})"},
        {R"({"color": "#00ff00"})", R"({"color": [0.0, 1.0, 0.0, 1.0]})"},
        {R"({"color": [0.0, 0.5, 1.0]})", R"({"color": [0.0, 0.5, 1.0, 1.0]})"},
        {R"({"f": 3, "d": -7})", R"({"f": 3.0, "d": -7.0})"},
        {R"({"i": 2147483647})", R"({"i": 2147483647})"},
        {R"({"i": -2147483648})", R"({"i": -2147483648})"},
        {R"({"stat": {"speed": 0.5}})", R"({"stat": {"health": 1, "speed": 0.5, "tags": []}})"},
        {R"({"object": {"path": "Target", "component": "DataProbe"}})", R"({"object": {"path": "Target"}})"},
        {R"({"probe": {"path": "Target"}})", R"({"probe": {"path": "Target", "component": "DataProbe"}})"},
        {R"({"settings": null, "sprite": null, "probe": null})", R"({"settings": null, "sprite": null, "probe": null})"},
    };
    // Needed for the rows that refer to Target, which are resolved in the active scene.
    LoadAll();
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.input);
        Json written = Write(ReadFresh(Json::parse(c.input)));
        const Json expected = Json::parse(c.expected);
        // Compares only the fields that the row names, since the written form also holds the rest
        // of the component.
        for (auto& [key, value] : expected.items()) EXPECT_EQ(written[key], value) << key;
    }
}

struct BadValueCase {
    const char* fields;
    const char* field;    // where the message points
    const char* problem;  // part of the message
};

TEST_F(DataFieldsTest, AValueOfTheWrongTypeNamesTheFieldAndTheProblem) {
    // The field is the full way to the fault, such as "strings[1]" or "stat.health". For an event
    // it stops at the call, "onEvent[0]", even when the argument is wrong. 3000000000 is above the
    // int limit of 2147483647, and 1e39 is above the largest float, about 3.4e38. The value 1 is
    // refused for a mood although 0 and 3 are accepted, so the number must belong to a listed
    // value and not merely lie between two.
    const BadValueCase cases[] = {
        {R"({"i": 2.5})", "i", "expected an integer, found a number with a fraction"},
        {R"({"i": 3000000000})", "i", "out of range for an int"},
        {R"({"b": 1})", "b", "expected a bool, found an integer"},
        {R"({"f": 1e39})", "f", "out of range for a float"},
        {R"({"s": ["a"]})", "s", "expected a string, found an array"},
        {R"({"v2": [1.0]})", "v2", "Vector2 as an array of 2 numbers"},
        {R"({"v3": [1.0, "x", 2.0]})", "v3", "expected a number, found a string"},
        {R"({"mood": "Sad"})", "mood", "unknown value \"Sad\" of enumeration DataMood"},
        {R"({"mood": 1})", "mood", "1 is not a value of enumeration DataMood"},
        {R"({"color": "#GG0000"})", "color", "\"#RRGGBB\""},
        {R"({"stats": {}})", "stats", "expected an array"},
        {R"({"strings": ["a", 2]})", "strings[1]", "expected a string, found an integer"},
        {R"({"stat": {"health": true}})", "stat.health", "expected an integer, found a bool"},
        {R"({"stat": {"hp": 1}})", "stat.hp", "unknown field 'hp' of DataStat (known: health, speed, tags)"},
        {R"({"probe": {"path": "Holder"}})", "probe", "names a GameObject that is not and does not hold a DataProbe"},
        {R"({"probe": {"path": "Nowhere"}})", "probe", "missing reference: no object at the path \"Nowhere\""},
        {R"({"probe": {"path": "Target", "component": "DataEverything"}})", "probe", "object 'Target' has no DataEverything"},
        {R"({"probe": "Target"})", "probe", "expected a reference"},
        {R"({"settings": "data/CounterA.json"})", "settings", "is a DataCounter, not a DataSettings"},
        {R"({"settings": "../outside.json"})", "settings", "leaves the assets folder"},
        {R"({"settings": 3})", "settings", "expected the path of a DataSettings asset"},
        {R"({"onEvent": {}})", "onEvent", "expected an event as an array of calls"},
        {R"({"onEvent": [{"target": {"path": "Target", "component": "DataProbe"}, "method": "Add", "arg": "five"}]})",
         "onEvent[0]", "expected an integer, found a string"},
        {R"({"onEvent": [{"target": {"path": "Target", "component": "DataProbe"}, "method": "Say", "arg": 5}]})",
         "onEvent[0]", "method 'Say' takes an argument of type string, given an integer"},
        {R"({"onEvent": [{"target": {"path": "Target", "component": "DataProbe"}, "method": "Ping", "arg": 1}]})",
         "onEvent[0]", "method 'Ping' takes no argument"},
        {R"({"onEvent": [{"target": {"path": "Target", "component": "DataProbe"}, "method": "Add"}]})",
         "onEvent[0]", "takes an argument of type int and the call gives no \"arg\""},
        {R"({"onEvent": [{"target": {"path": "Target"}, "method": "Ping"}]})", "onEvent[0]",
         "unknown method 'Ping' on GameObject"},
        {R"({"onEvent": [{"target": {"path": "Target", "component": "DataProbe"}, "method": "PointAt", "arg": {"path": "Holder"}}]})",
         "onEvent[0]", "takes an argument of type DataProbe, given a GameObject"},
    };
    // Holder and Target must exist, so that the reference rows fail for the reason they state and
    // not because an object is absent.
    LoadAll();
    for (const BadValueCase& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            ReadFresh(Json::parse(c.fields));
            // Records the failure without leaving the test, so the remaining rows are still tried.
            ADD_FAILURE() << "no error";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.Where().field, c.field);
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
            // The whole location has to appear in one piece and in this order: file, object,
            // component, field.
            EXPECT_NE(std::string(e.what()).find("inline: object 'Fresh', component 'DataEverything', field '" +
                                                 std::string(c.field) + "'"),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
