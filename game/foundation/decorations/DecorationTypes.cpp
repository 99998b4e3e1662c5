/*
 * Registers the decoration components under fixed names and ties each field name to a member
 * pointer. RegisterDecorationTypes is the entry point; it registers the other types itself and
 * calls the two global functions for the scroller and the frame-rate counter. Some names carry the
 * "Lumeno." prefix and some do not, so a name cannot be derived from where its class is declared.
 */
#include "game/foundation/decorations/DecorationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/foundation/decorations/BackgroundScroller.h"
#include "game/foundation/decorations/CutoutImageMask.h"
#include "game/foundation/decorations/FpsCounter.h"
#include "game/foundation/decorations/IconShake.h"
#include "game/foundation/decorations/KeyToggle.h"
#include "game/foundation/decorations/Rotator.h"
#include "game/foundation/decorations/ScaleScreenController.h"
#include "game/foundation/decorations/SmoothWave.h"
#include "game/foundation/decorations/WorldAnchor.h"

// Stands outside Lumeno because the class befriends a global function of this name;
// RegisterDecorationTypes itself has no access to these private members.
void RegisterBackgroundScroller(engine::TypeRegistry& r) {
    r.RegisterComponent<BackgroundScroller>("BackgroundScroller")
        .Field("_img", &BackgroundScroller::_img)
        .Field("_x", &BackgroundScroller::_x)
        .Field("_y", &BackgroundScroller::_y);
}

// Global for the same friend access. _timer is left out, being run-time state.
void RegisterFpsCounter(engine::TypeRegistry& r) {
    r.RegisterComponent<FpsCounter>("FpsCounter")
        .Field("isKeptAcrossScenes", &FpsCounter::isKeptAcrossScenes)
        .Field("_fpsText", &FpsCounter::_fpsText)
        .Field("_hudRefreshRate", &FpsCounter::_hudRefreshRate);
}

namespace Lumeno {

// IconShake and SmoothWave befriend this function, which lets it take pointers to their private
// fields.
void RegisterDecorationTypes(engine::TypeRegistry& r) {
    r.RegisterComponent<IconShake>("Lumeno.IconShake")
        .Field("shake", &IconShake::shake)
        .Field("maxSin", &IconShake::maxSin)
        .Field("timeShake", &IconShake::timeShake)
        .Field("startDelay", &IconShake::startDelay)
        .Field("delay", &IconShake::delay)
        .Field("autoPlay", &IconShake::autoPlay)
        .Field("loop", &IconShake::loop)
        .Method("PlayShake", &IconShake::PlayShake);
    // Registered without fields: the turn time is a constant in Rotator's source.
    r.RegisterComponent<Rotator>("Lumeno.Rotator");
    r.RegisterComponent<SmoothWave>("Lumeno.SmoothWave")
        .Field("offset", &SmoothWave::offset)
        .Field("timeWave", &SmoothWave::timeWave)
        .Field("maxLayer", &SmoothWave::maxLayer)
        .Field("waveLayer", &SmoothWave::waveLayer);
    r.RegisterComponent<CutoutImageMask>("Lumeno.CutoutImageMask").Base<engine::Image>();
    r.RegisterComponent<ScaleScreenController>("ScaleScreenController");
    RegisterBackgroundScroller(r);
    RegisterFpsCounter(r);
    r.RegisterComponent<KeyToggle>("KeyToggle").Field("key", &KeyToggle::key).Field("target", &KeyToggle::target);
    r.RegisterComponent<WorldAnchor>("WorldAnchor").Field("target", &WorldAnchor::target).Field("offset", &WorldAnchor::offset)
        .Field("coveredBy", &WorldAnchor::coveredBy);
}

}  // namespace Lumeno
