#pragma once
// Makes Guid::NewGuid repeatable: once seeded, new ids come from a generator of that seed instead
// of the device's entropy, so that a run from a fixed seed names its objects (and what derives
// from their ids, such as the flights' seeds) the same way every time. Reset with the runtime.
#include <cstdint>

namespace airport {

void SeedNewGuids(uint64_t seed);

}  // namespace airport
