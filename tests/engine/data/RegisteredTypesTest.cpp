/*
 * Checks that the engine's own component types can be filled from scene files, written back, and
 * called by method name. One small scene for each module is loaded and its fields compared with
 * the values authored in it; the same scenes then serve a round trip through the field writer and
 * reader. Further tests send animation events to registered methods and load broken scenes to
 * check what the error names. Lookups go through At and Get, which throw on a missing object or
 * component, so a wrong path fails the test with a message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetCache.h"
#include "engine/data/DataError.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/FieldIO.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/data/DataTestTypes.h"

using engine::GameObject;
using engine::Json;
using engine::Vector2;
using testing_support::CallLog;

namespace {

std::string AssetsDir() { return std::string(TEST_FIXTURES) + "/registered/assets"; }

// The calls the probes logged, without the frame's own calls.
std::vector<std::string> MethodCalls() {
    std::vector<std::string> out;
    for (const std::string& entry : CallLog) {
        // The call follows the colon: "Target:Add(3)" gives "Add(3)". With no colon, npos + 1
        // wraps to 0 and the whole entry is compared.
        std::string call = entry.substr(entry.find(':') + 1);
        // Awake and OnEnable are not filtered out, so tests clear the log after loading or adding
        // components. The full entry is kept, to show which object was called.
        if (call != "Update" && call != "LateUpdate" && call != "Start") out.push_back(entry);
    }
    return out;
}

// A fresh engine over the registered fixtures, with 1/64 s frames (exact clip times). The engine's
// types are registered twice (again by the data tests' registration, which adds their probe: an
// event target that logs its calls), as start-up code may do.
class RegisteredTypesTest : public ::testing::Test {
protected:
    RegisteredTypesTest() {
        CallLog.clear();
        engine::RegisterEngineTypes(registry);
        data_test::RegisterDataTestTypes(registry);
        char pattern[] = "/tmp/registered-test-XXXXXX";
        dataDir_ = mkdtemp(pattern);
        engine::EngineConfig config;
        config.dataDir = dataDir_;
        config.assetsDir = AssetsDir();
        // 1/64 is exact in binary, so frame times add up without rounding: 20 frames are exactly
        // 0.3125 s.
        config.fixedStep = 1.0 / 64.0;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }
    ~RegisteredTypesTest() override {
        // The engine goes before its data folder, so that it never runs or shuts down with the
        // folder already gone.
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Returns the scene that is active after the call, so it relies on LoadScene having finished
    // the switch by the time it returns.
    static engine::Scene& Load(const std::string& name) {
        engine::SceneLoader::LoadScene(name);
        return engine::SceneManager::Current().ActiveScene();
    }

    // The registry is one shared instance, not a fresh one for each test. As a member initializer
    // this is bound before the constructor's body uses it.
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    std::unique_ptr<engine::Engine> engine_;

private:
    std::string dataDir_;
};

// The first part of the path names a root and the rest is looked up below it: "Canvas/Volume/Fill"
// finds root "Canvas", then "Volume/Fill". Without a slash the whole path is the root's name.
// Errors carry the full path, whichever part was missing.
GameObject& At(const engine::Scene& scene, const std::string& path) {
    size_t slash = path.find('/');
    GameObject* root = scene.FindRoot(path.substr(0, slash));
    if (!root) throw std::runtime_error("no object " + path);
    if (slash == std::string::npos) return *root;
    engine::Transform* t = root->GetTransform().Find(path.substr(slash + 1));
    if (!t) throw std::runtime_error("no object " + path);
    return t->GetGameObject();
}

// Gives a reference, so callers need no null check; a missing component throws, naming both the
// type and the object.
template <class T>
T& Get(const engine::Scene& scene, const std::string& path) {
    T* c = At(scene, path).GetComponent<T>();
    if (!c) throw std::runtime_error("no " + engine::TypeNameOf(typeid(T)) + " on " + path);
    return *c;
}

// The scene name is both what gets loaded and the suffix of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct ModuleScene {
    const char* scene;
    void (*check)(engine::Scene&);
};

// The body and three different colliders sit on one object, so each lookup also shows that the
// right type was created.
void CheckPhysics(engine::Scene& s) {
    auto& body = Get<engine::Rigidbody2D>(s, "Body");
    EXPECT_EQ(body.bodyType, engine::BodyType::Kinematic);
    EXPECT_EQ(body.mass, 2.5f);
    EXPECT_EQ(body.gravityScale, 0.0f);
    EXPECT_TRUE(body.freezeRotation);
    auto& box = Get<engine::BoxCollider2D>(s, "Body");
    EXPECT_EQ(box.size, Vector2(2, 3));
    EXPECT_EQ(box.offset, Vector2(0.5f, 0));  // inherited from Collider2D
    EXPECT_TRUE(box.isTrigger);
    // The link to the body is not an authored value but is worked out by the collider.
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    EXPECT_EQ(Get<engine::CircleCollider2D>(s, "Body").radius, 0.25f);
    auto& capsule = Get<engine::CapsuleCollider2D>(s, "Body");
    EXPECT_EQ(capsule.size, Vector2(1, 2));
    EXPECT_EQ(capsule.direction, engine::CapsuleDirection2D::Horizontal);
    auto& bounds = Get<engine::PolygonCollider2D>(s, "Bounds");
    EXPECT_EQ(bounds.points, (std::vector<Vector2>{{0, 0}, {4, 0}, {4, 3}}));
    EXPECT_TRUE(bounds.isTrigger);
}

// Covers plain fields, enumerations, shared assets, a nested list and a reference to another
// object's transform.
void CheckRender(engine::Scene& s) {
    // Loaded here through the sprite module, so the comparisons below are of pointers: they pass
    // only if the scene's fields share this very sprite, not an equal copy.
    auto dot = engine::Sprites::Load("sprites/dot.json");
    auto& camera = Get<engine::Camera>(s, "Main Camera");
    EXPECT_EQ(camera.orthographicSize, 3.0f);
    // The expected channel is 48 of 255, about 0.188, so it is compared with a tolerance.
    EXPECT_FLOAT_EQ(camera.backgroundColor.b, 0x30 / 255.0f);
    auto& renderer = Get<engine::SpriteRenderer>(s, "Hero");
    EXPECT_EQ(renderer.sprite, dot);  // the sprite module's own cached sprite
    EXPECT_EQ(renderer.sortingOrder, 4);
    EXPECT_EQ(renderer.sortingLayerName, "Front");
    EXPECT_TRUE(renderer.flipX);
    EXPECT_EQ(renderer.drawMode, engine::SpriteDrawMode::Tiled);
    EXPECT_EQ(renderer.size, Vector2(2, 1));
    // A failed ASSERT returns from this check only, which is enough to keep the lines below from
    // using a null material.
    ASSERT_TRUE(renderer.sharedMaterial);
    EXPECT_EQ(renderer.sharedMaterial->name, "cutout");
    EXPECT_EQ(renderer.sharedMaterial->GetInt("_StencilComp"), 6);
    EXPECT_FLOAT_EQ(renderer.sharedMaterial->GetColor().a, 128 / 255.0f);
    EXPECT_EQ(renderer.sharedMaterial->MainTextureScale(), Vector2(2, 1));
    auto& particles = Get<engine::ParticleSystem>(s, "Hero");
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(particles.startSize.min, 0.5f);
    EXPECT_EQ(particles.startSize.max, 1.0f);
    // Must stop here on a wrong size, since the next lines index the first burst.
    ASSERT_EQ(particles.bursts.size(), 1u);
    EXPECT_EQ(particles.bursts[0].time, 0.5f);
    EXPECT_EQ(particles.bursts[0].count, 12);
    EXPECT_EQ(particles.shape, engine::ParticleShape::Circle);
    EXPECT_EQ(particles.maxParticles, 50);
    EXPECT_EQ(particles.sprite, dot);
    auto& rig = Get<engine::VirtualCamera>(s, "Rig");
    EXPECT_EQ(rig.Follow(), &At(s, "Hero").GetTransform());
    EXPECT_EQ(rig.damping, Vector2(0.5f, 0));
    EXPECT_EQ(rig.orthographicSize, 4.0f);
    EXPECT_EQ(Get<engine::CameraNoise>(s, "Rig").amplitude, 0.2f);
    EXPECT_EQ(Get<engine::CameraNoise>(s, "Rig").frequencyGain, 0.0f);
    EXPECT_EQ(Get<engine::CameraConfiner2D>(s, "Rig").boundingShape.size(), 3u);
}

// Checks the authored values first, then fires the button's and the slider's events to see that
// the calls listed in the scene reach their targets.
void CheckUi(engine::Scene& s) {
    auto dot = engine::Sprites::Load("sprites/dot.json");
    EXPECT_EQ(Get<engine::Canvas>(s, "Canvas").sortingOrder, 3);
    EXPECT_EQ(Get<engine::CanvasScaler>(s, "Canvas").referenceResolution, Vector2(1280, 720));
    EXPECT_EQ(Get<engine::CanvasScaler>(s, "Canvas").matchWidthOrHeight, 1.0f);
    EXPECT_EQ(Get<engine::OpacityGroup>(s, "Canvas").alpha, 0.5f);
    EXPECT_FALSE(Get<engine::OpacityGroup>(s, "Canvas").blocksRaycasts);
    auto& rect = Get<engine::RectTransform>(s, "Canvas/Bar");
    EXPECT_EQ(rect.anchorMax, Vector2(1, 0.5f));
    EXPECT_EQ(rect.pivot, Vector2(0, 0));
    EXPECT_EQ(rect.anchoredPosition, Vector2(4, 8));
    EXPECT_EQ(rect.sizeDelta, Vector2(-10, 20));
    auto& image = Get<engine::Image>(s, "Canvas/Bar");
    EXPECT_EQ(image.fillAmount, 0.25f);
    EXPECT_EQ(image.fillMethod, engine::FillMethod::Radial);
    EXPECT_FALSE(image.fillClockwise);
    EXPECT_FALSE(image.raycastTarget);  // inherited from Graphic
    EXPECT_EQ(image.sprite, dot);
    ASSERT_TRUE(image.material);
    EXPECT_EQ(image.material->GetInt("_StencilComp"), engine::Image::kStencilNotEqual);
    EXPECT_FALSE(Get<engine::Mask>(s, "Canvas/Bar").showMaskGraphic);
    auto& raw = Get<engine::RawImage>(s, "Canvas/Sky");
    // The raw image was given a sprite file but holds that sprite's texture, the same object that
    // the cached sprite returns.
    EXPECT_EQ(raw.texture, dot->Texture());
    EXPECT_EQ(raw.uvRect, (engine::Rect{0.5f, 0, 2, 1}));
    auto& text = Get<engine::Text>(s, "Canvas/Play");
    EXPECT_EQ(text.text, "Play");
    EXPECT_EQ(text.fontSize, 32);
    EXPECT_EQ(text.alignment, engine::TextAlignment::MiddleCenter);
    EXPECT_FALSE(text.wrap);

    auto& button = Get<engine::Button>(s, "Canvas/Play");
    EXPECT_FALSE(button.interactable);
    // Drops what loading the scene logged, so that only the click's calls are compared.
    CallLog.clear();
    // Invoking the event directly does not go through the button's interactable flag, so the calls
    // run although it is false.
    button.onClick.Invoke();
    EXPECT_EQ(MethodCalls(), (std::vector<std::string>{"Target:Add(3)"}));
    EXPECT_FALSE(At(s, "Canvas/Bar").ActiveSelf());

    auto& slider = Get<engine::Slider>(s, "Canvas/Volume");
    EXPECT_EQ(slider.value, 4.0f);
    EXPECT_EQ(slider.maxValue, 10.0f);
    EXPECT_TRUE(slider.wholeNumbers);
    // The reference must point at the component on the child in this scene, hence the comparison
    // of addresses.
    EXPECT_EQ(slider.fillRect.Get(), &Get<engine::RectTransform>(s, "Canvas/Volume/Fill"));
    CallLog.clear();
    // With whole numbers on, 6.6 is rounded to 7, inside the maximum of 10. The value moves from 4
    // to 7, and the change raises the event that pings the target.
    slider.SetValue(6.6f);
    EXPECT_EQ(slider.Value(), 7.0f);
    EXPECT_EQ(MethodCalls(), (std::vector<std::string>{"Target:Ping"}));
}

// Besides two numbers, this checks a reference from the pad to a component on its own child.
void CheckInput(engine::Scene& s) {
    auto& joystick = Get<engine::Joystick>(s, "Pad");
    EXPECT_EQ(joystick.deadZone, 0.25f);
    EXPECT_EQ(joystick.handleRange, 0.5f);
    EXPECT_EQ(joystick.handle.Get(), &Get<engine::RectTransform>(s, "Pad/Knob"));
}

void CheckAudio(engine::Scene& s) {
    auto& source = Get<engine::AudioSource>(s, "Speaker");
    EXPECT_EQ(source.clip, engine::AudioClips::Load("audio/blip.json"));  // the clip cache's own clip
    // Two null pointers would pass the comparison above, so the clip is also required to exist
    // before its name is read.
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(source.clip->Name(), "blip");
    EXPECT_EQ(source.volume, 0.4f);
    EXPECT_TRUE(source.loop);
    EXPECT_FALSE(source.playOnAwake);
    // Follows from playOnAwake being false: loading alone must not start the sound.
    EXPECT_FALSE(source.IsPlaying());
}

void CheckAnim(engine::Scene& s) {
    auto& animator = Get<engine::Animator>(s, "Figure");
    EXPECT_EQ(animator.controller, "anim/figure.controller.json");
    EXPECT_EQ(animator.speed, 2.0f);
    EXPECT_FALSE(animator.playOnAwake);
    // The controller is held as a path, and no state is current until something plays, so the name
    // is empty here.
    EXPECT_EQ(animator.CurrentStateName(), "");
}

// Used by two tests: the one that checks authored values and the one that writes and reads back
// each component. A new entry is covered by both.
const ModuleScene kModuleScenes[] = {
    {"Physics", CheckPhysics}, {"Render", CheckRender}, {"Ui", CheckUi},
    {"Input", CheckInput},     {"Audio", CheckAudio},   {"Anim", CheckAnim},
};

class RegisteredTypesSceneTest : public RegisteredTypesTest, public ::testing::WithParamInterface<ModuleScene> {};

TEST_P(RegisteredTypesSceneTest, AuthoredFieldsArriveOnTheModulesComponents) {
    // Must exist before the load below, or warnings logged while loading would be missed.
    engine::LogCapture capture;
    GetParam().check(Load(GetParam().scene));
    // Levels are ordered, so this fails on a warning or anything above it and shows the logged
    // text.
    for (const engine::LogLine& line : capture.Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

// Names each case after its scene, as in "Physics", instead of by its index.
INSTANTIATE_TEST_SUITE_P(RegisteredTypes, RegisteredTypesSceneTest, ::testing::ValuesIn(kModuleScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// References written by path, as an author would name them; an object stands for its transform.
Json PathReference(const engine::Object& o) {
    if (auto* g = dynamic_cast<const GameObject*>(&o)) return {{"path", g->Path()}};
    auto& c = dynamic_cast<const engine::Component&>(o);
    // Has to come before the general case, because a transform is a component too and would
    // otherwise be written with a component key.
    if (dynamic_cast<const engine::Transform*>(&c)) return {{"path", c.GetGameObject().Path()}};
    return {{"path", c.GetGameObject().Path()}, {"component", engine::TypeNameOf(typeid(c))}};
}

// Writes each component to JSON, reads that into a new component of the same type, and writes the
// copy. Equality is judged on the two JSON values, so a field that is not registered goes
// unnoticed.
TEST_F(RegisteredTypesTest, WrittenComponentsReadBackIntoEqualOnes) {
    // Resolves paths in the active scene, so the scene loaded in each pass must still be the
    // active one when its fields are read back.
    data_test::ActiveSceneReferences references;
    engine::AssetCache& assets = engine_->Service<engine::AssetCache>();
    for (const ModuleScene& module : kModuleScenes) {
        SCOPED_TRACE(module.scene);
        engine::Scene& scene = Load(module.scene);
        for (GameObject* g : scene.AllObjects())
            for (const auto& c : g->Components()) {
                // Looks up by the object's runtime type. A component in these scenes whose type is
                // not registered stops the test.
                const engine::TypeInfo* type = registry.FindFor(*c);
                // A plain reference for typeid, which then gives the runtime type without
                // evaluating a call on the smart pointer inside it.
                const engine::Component& component = *c;
                ASSERT_NE(type, nullptr) << engine::TypeNameOf(typeid(component)) << " on " << g->Path();
                if (!type->createComponent) continue;  // the built-in transform
                // fromObject turns the general object pointer into the pointer that this type's
                // fields are read from, so the two must always be used with the same type.
                // References are written as paths, the form the resolver above understands.
                Json written = engine::WriteFields(*type, type->fromObject(c.get()), {PathReference});
                GameObject& fresh = GameObject::CreateDeferred("Fresh", nullptr, nullptr);
                engine::Component& copy = fresh.AddComponentDeferred(type->createComponent());
                // The first part is the place an error would name: a made-up file, the object and
                // the type. The field is left empty.
                engine::ReadContext ctx{{"written", "Fresh", type->name, ""}, &references, &assets};
                engine::ReadFields(*type, type->fromObject(&copy), written, ctx);
                EXPECT_EQ(engine::WriteFields(*type, type->fromObject(&copy), {PathReference}), written) << type->name;
            }
    }
}

// Checks that a field holding a loaded asset is written as the path it came from, not as the
// asset's contents.
TEST_F(RegisteredTypesTest, AssetFieldsAreWrittenAsTheirPaths) {
    struct AssetField {
        const char* scene;
        const char* object;
        const char* type;
        const char* field;
        const char* path;
    };
    // The raw image's texture is expected under the sprite's file, since that is where the texture
    // was loaded from.
    const AssetField cases[] = {
        {"Render", "Hero", "SpriteRenderer", "sprite", "sprites/dot.json"},
        {"Render", "Hero", "SpriteRenderer", "sharedMaterial", "materials/cutout.json"},
        {"Render", "Hero", "ParticleSystem", "sprite", "sprites/dot.json"},
        {"Ui", "Canvas/Sky", "RawImage", "texture", "sprites/dot.json"},
        {"Ui", "Canvas/Bar", "Image", "material", "materials/cutout.json"},
        {"Audio", "Speaker", "AudioSource", "clip", "audio/blip.json"},
    };
    for (const AssetField& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        engine::Scene& scene = Load(c.scene);
        const engine::TypeInfo& type = *registry.Find(c.type);
        engine::Object* component = nullptr;
        // fromObject gives null for an object of another type, so it doubles as the type test.
        // This finds a component by its registered name, without a C++ type. With several matches
        // the last one wins.
        for (const auto& candidate : At(scene, c.object).Components())
            if (type.fromObject(candidate.get())) component = candidate.get();
        ASSERT_NE(component, nullptr);
        // If the field was not written at all, indexing gives a JSON null, which is unequal to the
        // path and fails the check.
        EXPECT_EQ(engine::WriteFields(type, type.fromObject(component), {PathReference})[c.field], c.path);
    }
}

// Plays a clip whose events call the probe once for each simple kind of argument, plus one method
// that nobody has.
TEST_F(RegisteredTypesTest, AnimationEventsCallRegisteredMethodsWithTheirArguments) {
    engine::Scene& scene = Load("Anim");
    auto& animator = Get<engine::Animator>(scene, "Figure");
    // Started through its registered method, as a button would.
    engine::SceneEvent play;
    // The method is found by its registered name, and the string argument becomes the name of the
    // state to play.
    play.AddCall(animator, "Play", std::string("Wave"));
    play.Invoke();
    EXPECT_EQ(animator.CurrentStateName(), "Wave");
    // Cleared after the start and before any frame, so the list below holds only calls made while
    // the clip runs.
    CallLog.clear();
    engine::LogCapture capture;
    // At speed 2 the 0.3125 s advance the clip by 0.625 s, so events up to its very end have
    // fired.
    engine_->RunFrames(20);  // 0.3125 s at speed 2: past the whole 0.5 s clip
    EXPECT_EQ(MethodCalls(), (std::vector<std::string>{"Figure:Ping", "Figure:Add(7)", "Figure:Scale(1.500000)",
                                                       "Figure:Say(hello)", "Figure:SetFlag(true)"}));
    // Neither the animator nor the probe has this one: nobody received it.
    EXPECT_TRUE(capture.Contains("NoSuchMethod", engine::LogLevel::Warning));
    // An unknown method is only a warning; an error here would mean that a method was found but
    // its call went wrong.
    EXPECT_FALSE(capture.Contains("failed", engine::LogLevel::Error));
}

// Deliberately absent from the registry, to show that it is skipped rather than reported.
class Unregistered : public engine::Behaviour {};

TEST_F(RegisteredTypesTest, AnimationEventsReachOnlyTypesThatRegisteredTheMethod) {
    GameObject& g = GameObject::Create("G");
    g.AddComponent<Unregistered>();
    g.AddComponent<data_test::Probe>();
    // Sends an event with no arguments and returns how many components received it.
    auto send = [&](const char* method) {
        engine::AnimationEvent event;
        event.method = method;
        return engine::AnimationEvents::Send(g, event);
    };
    // Adding the probe may already have logged its creation calls, which MethodCalls would not
    // filter out.
    CallLog.clear();
    EXPECT_EQ(send("Ping"), 1);  // the probe; the unregistered behaviour is passed over
    EXPECT_EQ(send("Pong"), 0);
    EXPECT_EQ(MethodCalls(), (std::vector<std::string>{"G:Ping"}));
    // An object parameter cannot come from an event: the call fails and is logged.
    engine::LogCapture capture;
    // The count is not checked, only the error and, below, that the log still holds just the
    // earlier Ping.
    send("Point");
    EXPECT_TRUE(capture.Contains("takes an object", engine::LogLevel::Error));
    EXPECT_EQ(MethodCalls(), (std::vector<std::string>{"G:Ping"}));
}

// What an error must name for one broken scene. The problem text needs only to occur somewhere in
// the message.
struct BadScene {
    const char* scene;  // under scenes/bad/
    const char* objectPath;
    const char* component;
    const char* field;
    const char* problem;
};

// The first scene misspells a field, and the message must list the known names, with the inherited
// offset among them. In the second the fault lies in a material file, yet the error's place must
// still be the scene's object and field, with the material's own place inside the message.
const BadScene kBadScenes[] = {
    {"UnknownField", "Body/Feet", "BoxCollider2D", "isTriger",
     "unknown field 'isTriger' of BoxCollider2D (known: offset, isTrigger, friction, size)"},
    {"BadMaterial", "Hero", "SpriteRenderer", "sharedMaterial",
     // The material's own file and key, inside the field's message.
     "materials/bad.json: field 'ints._StencilComp': wrong value type: expected an integer"},
};

// A separate class from the module scenes, because its parameter is of another type.
class RegisteredTypesErrorTest : public RegisteredTypesTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(RegisteredTypesErrorTest, BadDataFailsWithFileObjectComponentAndField) {
    const BadScene& c = GetParam();
    // The full path the error is expected to carry, built from the same assets folder the engine
    // was given.
    const std::string file = AssetsDir() + "/scenes/bad/" + c.scene + ".json";
    try {
        Load(std::string("bad/") + c.scene);
        FAIL() << "loaded without an error";
    } catch (const engine::DataError& e) {
        // The place is checked piece by piece first, so that a failure shows which part is wrong.
        EXPECT_EQ(e.Where().file, file);
        EXPECT_EQ(e.Where().objectPath, c.objectPath);
        EXPECT_EQ(e.Where().component, c.component);
        EXPECT_EQ(e.Where().field, c.field);
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        // Position 0 means that the text starts with the place, as in "...UnknownField.json:
        // object 'Body/Feet', component 'BoxCollider2D', field 'isTriger'".
        EXPECT_EQ(std::string(e.what()).find(file + ": object '" + c.objectPath + "', component '" + c.component +
                                             "', field '" + c.field + "'"),
                  0u)
            << e.what();
    }
}

// The prefix is the same as for the module scenes; the two stay apart because the suite names
// differ.
INSTANTIATE_TEST_SUITE_P(RegisteredTypes, RegisteredTypesErrorTest, ::testing::ValuesIn(kBadScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
