/*
 * Ties the data name "Joystick" and three field names to the component's public members, so data
 * can address them.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& r) {
    r.RegisterComponent<Joystick>("Joystick")
        .Field("handle", &Joystick::handle)
        .Field("deadZone", &Joystick::deadZone)
        .Field("handleRange", &Joystick::handleRange);
}

}  // namespace engine
