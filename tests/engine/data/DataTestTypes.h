#pragma once
// Classes the data tests describe to the registry: one component with a field of every kind,
// a probe that logs its calls and methods, a survivor that keeps itself across scene loads,
// two data assets, records, an enumeration and a fake sprite asset with its loader.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/DataAsset.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/TypeRegistry.h"
#include "tests/support/CallRecorder.h"

namespace data_test {

enum class Mood { Calm = 0, Angry = 3 };

struct TestSprite {
    std::string path;
};

class Counter : public engine::DataAsset {
public:
    int startValue = 0;
    int currentValue = 0;
};

struct Stat {
    int health = 1;
    float speed = 0;
    std::vector<std::string> tags;
};

struct Condition {
    std::shared_ptr<Counter> counter;
    int value = 0;
};

// A record derived from another, its base's fields inherited.
struct NamedCondition : Condition {
    std::string name;
};

class Settings : public engine::DataAsset {
public:
    std::string title = "untitled";
    bool flag = false;
    std::shared_ptr<Counter> counter;
    std::vector<NamedCondition> conditions;
    std::shared_ptr<TestSprite> icon;
};

class Probe : public testing_support::CallRecorder {
public:
    std::string label;
    engine::Ref<Probe> other;
    engine::Ref<engine::GameObject> target;
    engine::SceneEvent onPing;

    void Ping() { Record("Ping"); }
    void SetFlag(bool v) { Record(std::string("SetFlag(") + (v ? "true" : "false") + ")"); }
    void Add(int v) { Record("Add(" + std::to_string(v) + ")"); }
    void Scale(float v) { Record("Scale(" + std::to_string(v) + ")"); }
    void Say(const std::string& v) { Record("Say(" + v + ")"); }
    void Point(engine::GameObject* g) { Record("Point(" + (g ? g->name : std::string("null")) + ")"); }
    void PointAt(engine::Ref<Probe> p) { Record("PointAt(" + (p ? p->label : std::string("null")) + ")"); }
    void Fail() { throw std::runtime_error("probe failure"); }
    void RaisePing() { onPing.Invoke(); }
};

class Everything : public engine::Behaviour {
public:
    bool b = false;
    int i = 0;
    float f = 0;
    double d = 0;
    std::string s;
    Mood mood = Mood::Calm;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Color color;
    engine::Rect rect;
    std::vector<int> ints;
    std::vector<bool> bools;
    std::vector<std::string> strings;
    std::vector<Mood> moods;
    std::vector<engine::Vector2> points;
    std::vector<engine::Color> colors;
    Stat stat;
    std::vector<Stat> stats;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> transform;
    engine::Ref<Probe> probe;
    std::vector<engine::Ref<Probe>> probes;
    std::shared_ptr<Settings> settings;
    std::vector<std::shared_ptr<Counter>> counters;
    std::shared_ptr<TestSprite> sprite;
    engine::SceneEvent onEvent;
};

// Keeps itself across scene loads and counts frames in a routine.
class Survivor : public testing_support::CallRecorder {
public:
    int frames = 0;

protected:
    void Awake() override;

private:
    engine::Routine Count();
};

void RegisterDataTestTypes(engine::TypeRegistry& registry);

// Each test runs in a fresh engine over the fixture assets folder with an empty data folder.
class DataFixture : public ::testing::Test {
protected:
    DataFixture();
    ~DataFixture() override;
    static std::string AssetsDir();
    std::string dataDir;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace data_test
