// What the services need to know of the world outside the game. It is the asset "ServiceSettings".
#pragma once

#include "framework/framework.h"

namespace QEL {

NAMED_ENUM(AdAudience, Mixed, Children, NotChildren);
NAMED_ENUM(AdConsent, Undefined, Accepted, Denied);

class ServiceSettings : public DataAsset {
 public:
  AUTHORED(ServiceSettings, DataAsset, ads_debug, audience, consent, interstitial_interval, remote_config_source,
           android_store_host, ios_lookup_host, ios_store_host, hidden_menu_code);

  // The defaults when there is no asset.
  static ServiceSettings& Get();

  bool ads_debug = false;
  AdAudience audience = AdAudience::Children;
  AdConsent consent = AdConsent::Undefined;
  float interstitial_interval = 30;  // the least real seconds between two
  std::string remote_config_source;  // a file or an https address that holds a JSON object; empty for none
  std::string android_store_host, ios_lookup_host, ios_store_host;  // "https://host"; empty for no store
  std::string hidden_menu_code;
};

}  // namespace QEL
