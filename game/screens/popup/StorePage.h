#pragma once
// The application's store page, for the rating and update popups.

namespace Vantrix {

void OpenStorePage();

}  // namespace Vantrix
