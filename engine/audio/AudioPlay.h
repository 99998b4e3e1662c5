#pragma once
// One play as the silent backend records it, for tests to read back.
#include <string>

namespace engine {

struct AudioPlay {
    double gameTime = 0;  // Time::GameTime of the frame
    double realTime = 0;  // Time::RealtimeSinceStartup of the frame
    std::string source;   // the source's object name
    std::string clip;     // the clip's name
    float volume = 0;     // effective: the source's volume x the scale, 0 when muted
    bool oneShot = false;
    bool loop = false;
};

}  // namespace engine
