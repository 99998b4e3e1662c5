/*
 * Forwards each banner call to the current DirectAdNetwork together with a shared reference to the
 * view, which therefore has to be owned by a shared_ptr already.
 */
#include "engine/services/DirectBannerView.h"

#include "engine/services/DirectAdNetwork.h"

namespace engine {

void DirectBannerView::LoadAd() { DirectAdNetwork::Current().LoadBanner(shared_from_this()); }
void DirectBannerView::Show() { DirectAdNetwork::Current().SetBannerVisible(shared_from_this(), true); }
void DirectBannerView::Hide() { DirectAdNetwork::Current().SetBannerVisible(shared_from_this(), false); }
void DirectBannerView::Destroy() { DirectAdNetwork::Current().DestroyBanner(shared_from_this()); }

}  // namespace engine
