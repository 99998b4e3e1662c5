/*
 * Describes the interface components to a TypeRegistry, pairing the strings that scene and prefab
 * data use with C++ members. RegisterUiTypes is the single way in and runs three file-local steps
 * over the same registry: layout, graphics, controls. Each step chains Field and Method calls on
 * the builder that a Register call returns. Nothing is kept here between calls; what is described
 * lives in the registry passed in. A member without an entry here cannot be reached by name
 * through these descriptions, so a new authored property needs a line as well as a declaration.
 */
#include "engine/ui/UiTypes.h"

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

namespace engine {

namespace {

// Control itself is not registered: it would be an authorable component that does nothing.
template <class T>
TypeBuilder<T> ControlFields(TypeBuilder<T> builder) {
    // The member pointers belong to Control, not T, so this compiles only for a T derived from
    // Control. Because Control has no registration to name through Base, its shared fields are
    // repeated on each concrete control instead, and a field added here reaches both Button and
    // Slider.
    builder.Field("interactable", &Control::interactable)
        .Field("targetGraphic", &Control::targetGraphic)
        .Field("normalColor", &Control::normalColor)
        .Field("pressedColor", &Control::pressedColor)
        .Field("disabledColor", &Control::disabledColor)
        .Method("SetInteractable", &Control::SetInteractable);
    // Handing the builder back lets the caller go on chaining the control's own fields after the
    // shared ones.
    return builder;
}

// Covers components that place, scale, fade or clip other elements. None of them names a Base.
void RegisterLayout(TypeRegistry& r) {
    // The same property appears as a field and as a setter. The field is a pointer to the data
    // member, so access through it does not run SetSortingOrder; only the method entry does.
    r.RegisterComponent<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder).Method("SetSortingOrder", &Canvas::SetSortingOrder);
    r.RegisterComponent<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Method("SetMatchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight);
    // Fields only: the rectangle has no setter callable by name, unlike its neighbours here.
    r.RegisterComponent<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    // This interactable is the group's own member, separate from the one ControlFields adds to a
    // control under the same string.
    r.RegisterComponent<OpacityGroup>("OpacityGroup")
        .Field("alpha", &OpacityGroup::alpha)
        .Field("interactable", &OpacityGroup::interactable)
        .Field("blocksRaycasts", &OpacityGroup::blocksRaycasts)
        .Method("SetAlpha", &OpacityGroup::SetAlpha)
        .Method("SetInteractable", &OpacityGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &OpacityGroup::SetBlocksRaycasts);
    r.RegisterComponent<Mask>("Mask")
        .Field("showMaskGraphic", &Mask::showMaskGraphic)
        .Method("SetShowMaskGraphic", &Mask::SetShowMaskGraphic);
}

// Enumerations come ahead of the components that use them, and Graphic ahead of the types that
// name it as their Base. Keep that order when adding a graphic.
void RegisterGraphics(TypeRegistry& r) {
    // Each pair maps a data string to an enumerator, so "Radial" gives FillMethod::Radial.
    // Renaming the enumerator in C++ leaves existing data readable as long as the string stays.
    r.RegisterEnum<FillMethod>("FillMethod",
                               {{"None", FillMethod::None}, {"Horizontal", FillMethod::Horizontal}, {"Radial", FillMethod::Radial}});
    r.RegisterEnum<FillOrigin>("FillOrigin", {{"Left", FillOrigin::Left}, {"Right", FillOrigin::Right}});
    r.RegisterEnum<TextAlignment>("TextAlignment", {{"UpperLeft", TextAlignment::UpperLeft},
                                                    {"UpperCenter", TextAlignment::UpperCenter},
                                                    {"UpperRight", TextAlignment::UpperRight},
                                                    {"MiddleLeft", TextAlignment::MiddleLeft},
                                                    {"MiddleCenter", TextAlignment::MiddleCenter},
                                                    {"MiddleRight", TextAlignment::MiddleRight},
                                                    {"LowerLeft", TextAlignment::LowerLeft},
                                                    {"LowerCenter", TextAlignment::LowerCenter},
                                                    {"LowerRight", TextAlignment::LowerRight}});
    // Abstract: the graphics below inherit it (and a game's own graphics may).
    r.RegisterComponent<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
    // Base brings in color and raycastTarget, so only what Image adds is listed.
    r.RegisterComponent<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("texture", &Image::texture)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("material", &Image::material)
        .Method("SetFillAmount", &Image::SetFillAmount);
    r.RegisterComponent<RawImage>("RawImage").Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    // `font` stays a file name: Text opens its fonts itself.
    r.RegisterComponent<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Method("SetText", &Text::SetText)
        .Method("SetFontSize", &Text::SetFontSize)
        .Method("SetWrap", &Text::SetWrap);
}

// Button and Slider pass through ControlFields first, then add what is their own.
void RegisterControls(TypeRegistry& r) {
    ControlFields(r.RegisterComponent<Button>("Button")).Field("onClick", &Button::onClick);
    // Both ways of setting the value are callable by name, so data that must not raise a change
    // has SetValueWithoutNotify to choose.
    ControlFields(r.RegisterComponent<Slider>("Slider"))
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Method("SetNormalizedValue", &Slider::SetNormalizedValue)
        .Method("SetMinValue", &Slider::SetMinValue)
        .Method("SetMaxValue", &Slider::SetMaxValue)
        .Method("SetWholeNumbers", &Slider::SetWholeNumbers);
}

}  // namespace

void RegisterUiTypes(TypeRegistry& r) {
    RegisterLayout(r);
    RegisterGraphics(r);
    RegisterControls(r);
}

}  // namespace engine
