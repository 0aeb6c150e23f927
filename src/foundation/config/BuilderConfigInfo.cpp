/*
 * Reads the builder settings; the default buildables are named by id and linked once the whole
 * pack is read.
 */
#include "foundation/config/BuilderConfigInfo.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/DefaultBuildables.h"

namespace airport {

void BuilderConfigInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.Reference("defaultBuildables", _defaultBuildables);
}

}  // namespace airport
