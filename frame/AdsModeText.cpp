/*
 * Writes one of three fixed texts at start, chosen by whether the ads service casts to LocalAdsSdk
 * and, if so, whether it shows adverts.
 */
#include "frame/AdsModeText.h"

#include "engine/services/local_ads_sdk.h"
#include "engine/services/services.h"

STAGE_REGISTER(AdsModeText)

void AdsModeText::start() {
  auto* text = object()->get<stage::TextMesh>();
  if (!text) {
    stage::log_error("AdsModeText on '" + object()->name() + "' needs a TextMesh");
    return;
  }
  auto* local = dynamic_cast<stage::LocalAdsSdk*>(stage::world().services().ads.get());
  text->set_text(!local ? kOther : local->shows_adverts() ? kShown : kHidden);
}
