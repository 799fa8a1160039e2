#pragma once
// What both start-scene variants share: the consent pop-up stays until the player has agreed
// once; afterwards (now or on any later launch) the variant's loading animation runs and the
// main menu opens. There is no way to decline.
#include <string>

#include "engine/stage.h"

class ConsentSplash : public stage::Behaviour {
 public:
  stage::ObjectRef Consent;  // the consent pop-up with its two buttons

  template <class T>
  static void describe_consent(stage::ClassInfo<T>& c) {
    c.field("Consent", &ConsentSplash::Consent);
    c.method("GiveConsent", &ConsentSplash::GiveConsent);
    c.method("policy", &ConsentSplash::policy);
    c.method("LoadScene", &ConsentSplash::LoadScene);  // the variant's own, by virtual call
  }

 protected:
  void awake() override;
  void GiveConsent();
  void policy();
  // The variant's loading animation, ending with the load of the main menu.
  virtual stage::Routine LoadScene() = 0;
  // The privacy address the variant's policy button opens.
  virtual std::string privacy_address() const = 0;
};
