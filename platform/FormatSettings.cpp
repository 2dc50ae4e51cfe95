/*
 * Holds the process settings as an immutable record behind a shared pointer; replacing them swaps
 * the pointer under a mutex, so snapshots already handed out keep the old record alive.
 */
#include "platform/FormatSettings.h"

#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;

// Built on first use; callers must hold g_mutex.
std::shared_ptr<const TFormatSettings>& Slot() {
  static std::shared_ptr<const TFormatSettings> slot = std::make_shared<const TFormatSettings>();
  return slot;
}

void Install(std::shared_ptr<const TFormatSettings> settings) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Slot() = std::move(settings);
}

}  // namespace

TFormatSettings BrazilianFormatSettings() { return TFormatSettings{}; }

std::shared_ptr<const TFormatSettings> FormatSettingsSnapshot() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return Slot();
}

TFormatSettings CurrentFormatSettings() { return *FormatSettingsSnapshot(); }

void SetFormatSettings(const TFormatSettings& settings) {
  Install(std::make_shared<const TFormatSettings>(settings));
}

// Nested guards must end in reverse order of creation, or an older record comes back.
ScopedFormatSettings::ScopedFormatSettings(const TFormatSettings& settings)
    : previous_(FormatSettingsSnapshot()) {
  SetFormatSettings(settings);
}

ScopedFormatSettings::~ScopedFormatSettings() { Install(previous_); }

}  // namespace platform
