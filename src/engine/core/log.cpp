/*
 * Sends each message two ways: to standard error from the echo level upwards, and to the journal's
 * listeners at whatever level. ReportFailure feeds the exception being handled into the same path
 * as an error line.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

Log::Level g_echo_from = Log::Level::Warning;

// Allocated once and never freed, so statics that go at exit can still record.
std::vector<Journal::Listener>& Listeners() {
  static auto& listeners = *new std::vector<Journal::Listener>;
  return listeners;
}

}  // namespace

void Journal::Record(std::string_view kind, std::string_view name, const Data& details) {
  for (const Listener& listener : Listeners()) listener(kind, name, details);
}

bool Journal::HasListeners() { return !Listeners().empty(); }

void Journal::Listen(Listener listener) { Listeners().push_back(std::move(listener)); }

void Log::Write(Level level, std::string_view message) {
  const char* label = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
  // Not fmt::print, which throws when the stream is closed or full.
  if (level >= g_echo_from) std::fputs(fmt::format("{}: {}\n", label, message).c_str(), stderr);
  if (Journal::HasListeners()) Journal::Record("log", message, Data::Map{{"level", label}});
}

void Log::EchoFrom(Level level) { g_echo_from = level; }

void ReportFailure(Owner culprit, std::string_view doing) {
  const std::string who = culprit && culprit != Owner::RunLong() ? culprit.Get()->DebugName() : "the game";
  try {
    // Rethrown only to learn its type. Call this from inside a handler: with no exception in
    // flight, a bare throw ends the program.
    throw;
  } catch (const std::exception& failure) {
    Log::Error("{} failed in {}: {}", who, doing, failure.what());
  } catch (...) {
    Log::Error("{} failed in {}", who, doing);
  }
}

}  // namespace engine
