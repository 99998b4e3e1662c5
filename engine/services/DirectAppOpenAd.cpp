/*
 * Hands a shared reference to the ad to the current DirectAdNetwork.
 */
#include "engine/services/DirectAppOpenAd.h"

#include "engine/services/DirectAdNetwork.h"

namespace engine {

void DirectAppOpenAd::Show() { DirectAdNetwork::Current().ShowAppOpen(shared_from_this()); }

}  // namespace engine
