/*
 * Keeps a club's limits and announces them through static events, and toggles the interface
 * elements that the Play button replaces.
 */
#include "hub/location/location_controller.h"

#include "framework/layout/get_screen.h"

namespace Location {

REGISTER(LocationController);
REGISTER(LocationUIController);

// Half the view comes off, so that its edge stops at the limit: an edge of 20 and a width of 10
// keep the centre at 15 or less.
float LocationController::GetOffsetXCameraMAX() const { return _xCameraMAX - GetScreen::width() / 2; }

float LocationController::GetOffsetXCameraMIN() const { return _xCameraMIN + GetScreen::width() / 2; }

void LocationController::ChangeXMaxCamera(float xMaxCamera) {
  _xCameraMAX = xMaxCamera;
  xCameraMaxChanged(GetOffsetXCameraMAX());
}

void LocationController::OnFirstFrame() {
  xCameraMaxChanged(GetOffsetXCameraMAX());
  xCameraMinChanged(GetOffsetXCameraMIN());
  yCameraMaxChanged(_yCameraMAX);
  yCameraMinChanged(_yCameraMIN);
  xActivityMaxChanged(_xActivityMAX);
  xActivityMinChanged(_xActivityMIN);
  yActivityMaxChanged(_yActivityMAX);
  yActivityMinChanged(_yActivityMIN);
  yPersonageMaxChanged(_yPersonageMAX);
  yPersonageMinChanged(_yPersonageMIN);
}

void LocationUIController::ShowUIElements(bool show) {
  for (const Ref<Node>& element : UIToHide) element->ActivateIf(show);
}

}  // namespace Location
