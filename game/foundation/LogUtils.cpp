/*
 * Prefixes each message with TAG and logs it while isLogged is true.
 */
#include "game/foundation/LogUtils.h"

#include "engine/core/Debug.h"

void LogUtils::Write(const std::string& text) {
    if (isLogged) engine::Debug::Log(TAG + text);
}
