#pragma once
// An event placed in a clip: at `time` seconds into a pass, call `method` on the behaviours of the
// animator's object that have it.
#include <string>

namespace engine {

// The optional values an event hands to its method; a method without parameters ignores them.
struct AnimationEventArgument {
    float floatValue = 0;
    int intValue = 0;
    std::string stringValue;
};

struct AnimationEvent {
    double time = 0;
    std::string method;
    AnimationEventArgument argument;
};

}  // namespace engine
