#pragma once
// The interface native ad view. Screens that cover it raise `OnBlockNative` (true blocks, false
// unblocks every enabled view).
#include "engine/core/Behaviour.h"
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"

class NativeAdObject : public engine::Behaviour {
public:
    static inline engine::ProcessLocal<engine::Multicast<bool>> OnBlockNative;
};
