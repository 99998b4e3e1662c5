/*
 * Describes the test classes to the type registry and sets up the engine that each data test runs
 * in. The fixture's constructor registers the types first, then makes an empty temporary data
 * folder, and last builds an engine over the fixture assets. Its destructor goes the other way,
 * engine first and folder after. The registry and the call log outlive a single test, so
 * registration has to bear being repeated and the log is emptied at the start.
 */
#include "tests/engine/data/DataTestTypes.h"

#include <cstdlib>

#include "engine/core/SceneManager.h"
#include "engine/data/EngineTypes.h"
#include "engine/routine/Waits.h"

namespace data_test {

using engine::TypeRegistry;

// Calls the base first, because this override hides the recorder's own Awake, which would
// otherwise not run.
void Survivor::Awake() {
    CallRecorder::Awake();
    engine::SceneManager::Current().KeepAcrossSceneLoads(GetGameObject());
    StartRoutine(Count());
}

// Never ends by itself. The wait in each pass hands control back to the engine; without it the
// loop would hang the first frame.
engine::Routine Survivor::Count() {
    while (true) {
        ++frames;
        co_await engine::WaitNextFrame{};
    }
}

void RegisterDataTestTypes(TypeRegistry& r) {
    engine::RegisterEngineTypes(r);
    // Angry is second in the list but has the value 3, so code that took the list position (1) for
    // the value would show up.
    r.RegisterEnum<Mood>("DataMood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    r.RegisterDataAsset<Counter>("DataCounter").Field("startValue", &Counter::startValue).Field("currentValue", &Counter::currentValue);
    r.RegisterRecord<Stat>("DataStat").Field("health", &Stat::health).Field("speed", &Stat::speed).Field("tags", &Stat::tags);
    r.RegisterRecord<Condition>("DataCondition").Field("counter", &Condition::counter).Field("value", &Condition::value);
    // Only the added field is listed; counter and value come from the base registered just above.
    r.RegisterRecord<NamedCondition>("DataNamedCondition").Base<Condition>().Field("name", &NamedCondition::name);
    r.RegisterDataAsset<Settings>("DataSettings")
        .Field("title", &Settings::title)
        .Field("flag", &Settings::flag)
        .Field("counter", &Settings::counter)
        .Field("conditions", &Settings::conditions)
        .Field("icon", &Settings::icon);
    // The methods cover no argument, each simple kind, a raw object pointer and a component Ref.
    // Fail throws, for tests of a failing call.
    r.RegisterComponent<Probe>("DataProbe")
        .Field("label", &Probe::label)
        .Field("other", &Probe::other)
        .Field("target", &Probe::target)
        .Field("onPing", &Probe::onPing)
        .Method("Ping", &Probe::Ping)
        .Method("SetFlag", &Probe::SetFlag)
        .Method("Add", &Probe::Add)
        .Method("Scale", &Probe::Scale)
        .Method("Say", &Probe::Say)
        .Method("Point", &Probe::Point)
        .Method("PointAt", &Probe::PointAt)
        .Method("Fail", &Probe::Fail)
        .Method("RaisePing", &Probe::RaisePing);
    r.RegisterComponent<Survivor>("DataSurvivor");
    r.RegisterComponent<Everything>("DataEverything")
        .Field("b", &Everything::b)
        .Field("i", &Everything::i)
        .Field("f", &Everything::f)
        .Field("d", &Everything::d)
        .Field("s", &Everything::s)
        .Field("mood", &Everything::mood)
        .Field("v2", &Everything::v2)
        .Field("v3", &Everything::v3)
        .Field("v4", &Everything::v4)
        .Field("color", &Everything::color)
        .Field("rect", &Everything::rect)
        .Field("ints", &Everything::ints)
        .Field("bools", &Everything::bools)
        .Field("strings", &Everything::strings)
        .Field("moods", &Everything::moods)
        .Field("points", &Everything::points)
        .Field("colors", &Everything::colors)
        .Field("stat", &Everything::stat)
        .Field("stats", &Everything::stats)
        .Field("object", &Everything::object)
        .Field("transform", &Everything::transform)
        .Field("probe", &Everything::probe)
        .Field("probes", &Everything::probes)
        .Field("settings", &Everything::settings)
        .Field("counters", &Everything::counters)
        .Field("sprite", &Everything::sprite)
        .Field("onEvent", &Everything::onEvent);
    // Checks the file on disk but keeps the asset path as requested. The contents are not read, so
    // an existing file of any content will load, and a missing one throws instead of giving a null
    // sprite.
    r.RegisterAssetLoader<TestSprite>("DataSprite", [](const engine::AssetRequest& request) -> std::shared_ptr<TestSprite> {
        if (!std::filesystem::is_regular_file(request.file)) throw std::runtime_error("no such sprite file");
        auto sprite = std::make_shared<TestSprite>();
        sprite->path = request.path;
        return sprite;
    });
}

std::string DataFixture::AssetsDir() { return std::string(TEST_FIXTURES) + "/data/assets"; }

DataFixture::DataFixture() {
    testing_support::CallLog.clear();
    RegisterDataTestTypes(TypeRegistry::Instance());
    // mkdtemp overwrites the X characters in place, so this must be a writable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/data-test-XXXXXX";
    dataDir = mkdtemp(pattern);
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.assetsDir = AssetsDir();
    engine = std::make_unique<engine::Engine>(std::move(config));
}

DataFixture::~DataFixture() {
    engine.reset();
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace data_test
