// The ads' lines in the log. For their own files only.
#pragma once

#include "framework/core/qel_debug.h"

namespace QEL::ads_log {

inline void Note(std::string_view message) { QELDebugExtensions::Log(QELDebug::ADS, message); }
inline void Warn(std::string_view message) { QELDebugExtensions::Warning(QELDebug::ADS, message); }
inline void Complain(std::string_view message) { QELDebugExtensions::Error(QELDebug::ADS, message); }

}  // namespace QEL::ads_log
