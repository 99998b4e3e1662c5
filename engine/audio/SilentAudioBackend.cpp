/*
 * Records each play's settings in call order, ignoring voice and clip.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::Start(int, const std::shared_ptr<const AudioClip>&, const AudioPlay& play) {
    plays_.push_back(play);
}

}  // namespace engine
