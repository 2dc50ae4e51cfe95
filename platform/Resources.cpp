/*
 * Keeps a process-wide map from upper-cased names to views of resource bytes. Registration stores
 * only the view, loading hands out a copy, and each access holds the registry's mutex.
 */
#include "platform/Resources.h"

#include <mutex>
#include <unordered_map>

#include "platform/StrUtils.h"

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, std::string_view> entries;  // key: upper-cased name
};

// Created on first use, so generated sources may register during static initialisation.
Registry& TheRegistry() {
  // Initialisation of a local static is thread-safe, so concurrent first calls still get one
  // registry.
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterResource(std::string_view name, std::string_view bytes) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Lookups must fold the name the same way, or they would miss the entry.
  r.entries[UpperCase(name)] = bytes;
}

bool ResourceExists(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  return r.entries.count(UpperCase(name)) != 0;
}

std::string LoadResource(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.entries.find(UpperCase(name));
  if (it == r.entries.end()) throw EResNotFound("Resource " + std::string(name) + " not found");
  return std::string(it->second);
}

}  // namespace platform
