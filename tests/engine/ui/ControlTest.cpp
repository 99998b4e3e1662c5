/*
 * Drives a button and a slider with pointer events at screen positions and checks their values,
 * events and tints. The fixtures build a small canvas on a 400 x 200 screen, and listeners append
 * to vectors, so a test can compare what was raised and in which order. Pointer events act at
 * once, without a frame in between. Tests that change the groups above a button run frames first,
 * because its look is brought up to date in the frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::MakeImage;
using ui_test::PointerRecorder;
using ui_test::SetScreen;

namespace {

// The button is 100 x 50 in the middle of the screen, so it covers x 150..250 and y 75..125. The
// image below it fills the screen and records in `below` the pointer events that reach it.
class UiButton : public ::testing::Test {
protected:
    void SetUp() override {
        SetScreen(400, 200);
        Build();
    }
    // A button over a full-screen image, on a canvas of its own.
    void Build() {
        // May be called again within a test: the pointers then refer to the new canvas and button,
        // and the former ones stay in the scene until they are switched off.
        canvas = &MakeCanvas("Canvas");
        MakeImage("Below", *canvas, {0, 0}, {400, 200}).AddComponent<PointerRecorder>(below);
        // Made after the image and on the same canvas, which puts it on top.
        buttonObject = &MakeImage("Button", *canvas, {0, 0}, {100, 50});
        button = &buttonObject->AddComponent<Button>();
        // Two listeners, so that the order of the calls can be seen as well as their number.
        button->onClick.AddListener([this] { clicks.push_back("first"); });
        button->onClick.AddListener([this] { clicks.push_back("second"); });
    }
    // Press and release at the same point with the same pointer id. The default is the centre of
    // the button.
    void Tap(Vector2 p = {200, 100}) {
        EventSystem::Current().PointerDown(1, p);
        EventSystem::Current().PointerUp(1, p);
    }

    Engine e;
    GameObject* canvas = nullptr;
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    std::vector<std::string> clicks, below;
};

}  // namespace

TEST_F(UiButton, ATapRaisesTheClickListenersInOrder) {
    Tap();
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
    // The button takes the tap, and the image under it gets nothing.
    EXPECT_TRUE(below.empty());
    // (20, 20) lies outside x 150..250, so the two clicks from before must stay the only ones.
    Tap({20, 20});  // beside the button
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiButton, ShowsThePressedTintWhilePressed) {
    Image& image = *buttonObject->GetComponent<Image>();
    EXPECT_EQ(image.Tint(), button->normalColor);
    EventSystem::Current().PointerDown(1, {200, 100});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image.Tint(), button->pressedColor);
    EXPECT_EQ(image.color, Color::White());  // the tint leaves the authored colour alone
    // Released away from the button: the press ends and the tint goes back, but this is no click.
    EventSystem::Current().PointerUp(1, {10, 10});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image.Tint(), button->normalColor);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiButton, ANonInteractableButtonIgnoresTapsButStillCoversWhatIsBelow) {
    // The setups are plain function pointers, so their lambdas capture nothing and get the new
    // canvas and button as arguments.
    struct Case {
        const char* what;
        void (*setup)(GameObject& canvas, Button& button);
    };
    // Three places that can switch a button off: its own flag, a group on the same object and a
    // group on an ancestor.
    const Case cases[] = {
        {"its own switch", [](GameObject&, Button& b) { b.SetInteractable(false); }},
        {"a group on it", [](GameObject&, Button& b) { b.GetGameObject().AddComponent<OpacityGroup>().interactable = false; }},
        {"a group above", [](GameObject& c, Button&) { c.AddComponent<OpacityGroup>().SetInteractable(false); }},
    };
    for (const Case& c : cases) {
        // Switches off the canvas of the previous round, so that its button cannot take the tap
        // meant for the new one.
        canvas->SetActive(false);
        clicks.clear();
        below.clear();
        Build();
        c.setup(*canvas, *button);
        e.RunFrame();  // the look follows the groups in the frame
        Tap();
        EXPECT_TRUE(clicks.empty()) << c.what;
        // A button that is switched off still catches the pointer. If it let the tap through, the
        // image below would record it.
        EXPECT_TRUE(below.empty()) << c.what;
        EXPECT_FALSE(button->IsPressed()) << c.what;
        EXPECT_EQ(buttonObject->GetComponent<Image>()->Tint(), button->disabledColor) << c.what;
    }
}

// The groups above a control are kept between frames: each change to them, or to where the
// control hangs, still shows in its look in the next frame.
TEST_F(UiButton, TheLookFollowsEveryChangeOfTheGroupsAbove) {
    Image& image = *buttonObject->GetComponent<Image>();
    // Set by the second step and used by the later ones. The lambdas capture the variable itself
    // by reference, so they see the pointer once it is assigned.
    OpacityGroup* group = nullptr;
    // This group is shut from the beginning but does not matter until the button or its holder
    // hangs under it.
    GameObject& shut = GameObject::Create("Shut", &canvas->GetTransform());
    shut.AddComponent<RectTransform>();
    shut.AddComponent<OpacityGroup>().interactable = false;
    GameObject& holder = GameObject::Create("Holder", &canvas->GetTransform());
    holder.AddComponent<RectTransform>();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool interactable;
    };
    // The steps build on each other, so their order matters: each starts from the hierarchy the
    // one before left behind. After the group is destroyed, no later step touches it. The last two
    // move the holder and not the button, so the change happens two levels above the control.
    const Step steps[] = {
        {"as built", [] {}, true},
        {"a shut group added above", [&] { (group = &canvas->AddComponent<OpacityGroup>())->interactable = false; }, false},
        {"its switch turned on", [&] { group->interactable = true; }, true},
        {"turned off again", [&] { group->interactable = false; }, false},
        {"the group destroyed", [&] { Object::Destroy(group); }, true},
        {"the button moved under a shut group", [&] { button->GetTransform().SetParent(&shut.GetTransform()); }, false},
        {"the button moved under an open holder", [&] { button->GetTransform().SetParent(&holder.GetTransform()); }, true},
        {"the holder moved under the shut group", [&] { holder.GetTransform().SetParent(&shut.GetTransform()); }, false},
        {"the holder moved back", [&] { holder.GetTransform().SetParent(&canvas->GetTransform()); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        e.RunFrame();
        // The first frame still has the destroyed group during its run. The second is the one in
        // which the button can look without it.
        e.RunFrame();  // a destruction lands at the end of a frame
        // Checks the state and the look separately, since the tint could lag behind the answer of
        // IsInteractable.
        EXPECT_EQ(button->IsInteractable(), step.interactable);
        EXPECT_EQ(image.Tint(), step.interactable ? button->normalColor : button->disabledColor);
    }
}

namespace {

// A slider across the middle of a 400 x 200 screen: its slide area is x 100..300.
class UiSlider : public ::testing::Test {
protected:
    void SetUp() override {
        SetScreen(400, 200);
        auto& canvas = MakeCanvas("Canvas");
        auto& root = MakeImage("Slider", canvas, {0, 0}, {200, 20});
        // Both areas are stretched over the whole slider with no margins, which gives them the
        // same x 100..300 as the root.
        auto& fillArea = MakeElement("Fill Area", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // Fill and handle start with both x anchors at 0. The slider moves these anchors to show
        // its value: the fill's right one and, for the handle, its position.
        auto& fill = MakeElement("Fill", fillArea, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto& handleArea = MakeElement("Handle Area", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto& handle = MakeElement("Handle", handleArea, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 0}});
        slider = &root.AddComponent<Slider>();
        slider->fillRect = fill.GetComponent<RectTransform>();
        slider->handleRect = handle.GetComponent<RectTransform>();
        slider->onValueChanged.AddListener([this] { changes.push_back(slider->Value()); });
    }
    // Turns a fraction of the slide area into a screen point at mid height: 0.25 gives (150, 100).
    static Vector2 At(float fraction) { return {100 + 200 * fraction, 100}; }

    Engine e;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

}  // namespace

TEST_F(UiSlider, PressAndDragSetTheValueAlongTheArea) {
    auto& events = EventSystem::Current();
    events.PointerDown(1, At(0.25f));
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    events.PointerMove(1, At(0.75f));
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // x = 390 would be a fraction of 1.45, so the value stops at 1. The drag goes on because the
    // press began on the slider.
    events.PointerMove(1, {390, 180});  // past the right end, off the slider: still dragging
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    events.PointerMove(1, {0, 100});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    events.PointerUp(1, {0, 100});
    events.PointerMove(1, At(0.5f));  // released: moving changes nothing
    // Four values for four movements. The release repeats the last position and the later move has
    // no press, so neither adds an entry.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f, 0.0f}));

    // The fill and the handle follow the value.
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.4f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.4f);
    // 100 + 200 * 0.4 = 180: the anchors set by the slider really move the handle on the screen.
    EXPECT_NEAR(slider->handleRect->ScreenCenter().x, 180, 1e-3f);
}

TEST_F(UiSlider, WholeNumbersRoundAndOnlyChangesAreAnnounced) {
    slider->minValue = 0;
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Drops whatever the setup may have announced, so that the list starts with the first press.
    changes.clear();
    auto& events = EventSystem::Current();
    // 0.34 of the range 0..10 is 3.4, rounded to 3. Below, 3.2 gives 3 again and 3.6 gives 4.
    events.PointerDown(1, At(0.34f));
    EXPECT_EQ(slider->Value(), 3.0f);
    events.PointerMove(1, At(0.32f));  // still rounds to 3: no event
    events.PointerMove(1, At(0.36f));  // 4
    events.PointerUp(1, At(0.36f));
    EXPECT_EQ(changes, (std::vector<float>{3, 4}));

    // The value is 4 already, so nothing is announced.
    slider->SetValue(4);
    // Limited to the maximum, so the event carries 10 and not 13.
    slider->SetValue(12.6f);
    // Changes the value but adds nothing to the list, which is why 2 is missing from it below.
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(slider->Value(), 2.0f);
    // Limited to the minimum: 0 differs from the silent 2 and is therefore announced.
    slider->SetValue(-1);
    EXPECT_EQ(changes, (std::vector<float>{3, 4, 10, 0}));
}

TEST_F(UiSlider, ANonInteractableSliderDoesNotMove) {
    // No frame is run after this, so the switch has to work on the very next pointer event.
    slider->SetInteractable(false);
    EventSystem::Current().PointerDown(1, At(0.8f));
    EventSystem::Current().PointerMove(1, At(0.9f));
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(changes.empty());
}
