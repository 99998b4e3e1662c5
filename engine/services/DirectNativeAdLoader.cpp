/*
 * Sends each load request, with shared ownership of the loader, to DirectAdNetwork.
 */
#include "engine/services/DirectNativeAdLoader.h"

#include "engine/services/DirectAdNetwork.h"

namespace engine {

void DirectNativeAdLoader::LoadAd() { DirectAdNetwork::Current().LoadNative(shared_from_this()); }

}  // namespace engine
