/*
 * Fills in the description from which the engine starts the game: its names, its first scene, the
 * hooks to run before and after that scene, and one door between scenes. Each hook pairs a name
 * with a function, and nothing in the tables is called while the description is built. A hook that
 * relies on another's work must stand below it in the same table, or in the later one.
 */
#include "app/clubtown.h"

#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/game_bootstrapper.h"
#include "gameflow/finger/finger.h"
#include "media/bundles/bundles_manager.h"
#include "media/bundles/localization_bundles.h"
#include "media/localization/localization_manager.h"
#include "media/video/video_playback.h"
#include "model/scenes.h"
#include "services/ads/ads_manager.h"
#include "services/ads/banner_lifecycle.h"
#include "services/analytics/analytics_providers.h"
#include "services/store/in_app_update.h"

// The hooks run in the order in which they stand here, and so do the loadables that they register.
GameDescription Clubtown() {
  // The fields must keep the order in which GameDescription declares them, or the designated
  // initializers do not compile. The door's two scenes are named through the Scenes enumerators,
  // so the compiler checks that these exist. The button is plain text, which nothing checks here.
  return {
      .name = "Clubtown",
      .identifier = "org.clubtown.game",
      .version = "1.0.0",
      .first_scene = std::string(SceneLoaderBase::zero_scene),
      .before_first_scene =
          {
              {"GameBootstrapper", GameBootstrapper::Initialize},
              {"QELSettings", [] { QELSettings::settings(); }},
              {"FingerManager", QEL_Tutorials::FingerManager::Init},
              {"InAppUpdate", InAppUpdate::Init},
              {"SplashMovie", SplashMovie::Play},
              {"AnalyticsEngineLog", AnalyticsEngineLog::Subscrbe},
          },
      .after_first_scene =
          {
              {"SceneLoaderBase", SceneLoaderBase::StaticAwake},
              {"PauseManager", PauseManager::StaticAwake},
              {"InitLocalization", InitLocalization::Init},
              {"LocalizationBundlesStorage", AssetBundles::LocalizationBundlesStorage::Init},
              {"BundlesManager", AssetBundles::BundlesManager::StaticAwake},
              {"AdsManager", AdsManager::AwakeManager},
              {"AnalyticsMobileLog", AnalyticsMobileLog::Subscribe},
              {"AnalyticsAttributionLog", AnalyticsAttributionLog::Start},
              {"SmallBannerLifecycle", SmallBannerLifecycle::StaticAwake},
          },
      .doors = {{.scene = std::string(NameOf(Scenes::VideoPlayer)),
                 .from = std::string(NameOf(Scenes::MainMenu)),
                 .button = "PlayVideoButton"}},
  };
}
