/*
 * Loads the settings asset on first use and keeps it, with a default-constructed object in its
 * place when none loads.
 */
#include "services/service_settings.h"

namespace QEL {

REGISTER(ServiceSettings);

ServiceSettings& ServiceSettings::Get() {
  static Asset<ServiceSettings> settings = Catalog::Load<ServiceSettings>("ServiceSettings");
  if (!settings) settings = std::make_shared<ServiceSettings>();
  return *settings;
}

}  // namespace QEL
