// The cup that fills a result page which has little to say.
#pragma once

namespace Popup {

void BuildResultCup();
void HideResultCup();
void ShowResultCup(float y);

}  // namespace Popup
