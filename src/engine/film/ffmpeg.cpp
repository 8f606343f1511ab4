/*
 * Loads FFmpeg's functions once, on first use, and turns negative results into exceptions with
 * FFmpeg's own reason.
 */
#include "engine/film/ffmpeg.h"

#include <fmt/format.h>

namespace engine {

const Ffmpeg& Ffmpeg::Get() {
  // If loading throws, the static stays unset and the next call tries again.
  static const Ffmpeg kFunctions = [] {
    Ffmpeg functions;
    functions.av_log_set_level(AV_LOG_QUIET);
    return functions;
  }();
  return kFunctions;
}

int Ffmpeg::Check(int result, std::string_view doing) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE] = "";
  Get().av_strerror(result, reason, sizeof reason);
  throw std::runtime_error(fmt::format("cannot {}: {}", doing, reason));
}

}  // namespace engine
