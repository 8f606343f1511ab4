/*
 * Hands the authored settings and the current time to the shader of the neighbouring ScreenEffect
 * once per late frame, so a changed setting shows without further calls.
 */
#include "toolkit/capture/crt_post_process.h"

#include "engine/render/screen_effect.h"

namespace CameraView {

REGISTER(CRTPostProcess);

void CRTPostProcess::OnLateFrame() {
  const Ref<ScreenEffect> effect = Get<ScreenEffect>();
  // The assignment replaces the whole set, so numbers put there by other code do not last. The
  // keys must match the shader's names.
  effect->numbers = {{"u_time", static_cast<float>(Clock::Now())},
                     {"u_bend", bend},
                     {"u_scanline_size_1", scanlineSize1},
                     {"u_scanline_speed_1", scanlineSpeed1},
                     {"u_scanline_size_2", scanlineSize2},
                     {"u_scanline_speed_2", scanlineSpeed2},
                     {"u_scanline_amount", scanlineAmount},
                     {"u_vignette_size", vignetteSize},
                     {"u_vignette_smoothness", vignetteSmoothness},
                     {"u_vignette_edge_round", vignetteEdgeRound},
                     {"u_noise_size", noiseSize},
                     {"u_noise_amount", noiseAmount}};
  // Each offset fills x and y, with zeros behind it.
  effect->vectors = {{"u_red_offset", {redOffset, 0, 0}},
                     {"u_blue_offset", {blueOffset, 0, 0}},
                     {"u_green_offset", {greenOffset, 0, 0}}};
}

}  // namespace CameraView
