#pragma once
// The entries of a downloaded bundle (a zip archive of content-pack JSON assets), read from memory.
// They are data for the pack's loader, never code. Refused with a ContentFormatError: a broken
// archive, an encrypted entry, an entry that is a link, an entry name that is not a plain relative
// path, one named twice, one larger than the entry bound, more entries than the bound, or an
// entry whose bytes do not match its checksum. Folders are skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/ContentCatalog.h"

namespace airport::platform {

struct ContentBundleEntry {
    std::string name;
    std::string text;
};

std::vector<ContentBundleEntry> ReadContentBundle(const std::vector<uint8_t>& bytes, const ContentLimits& limits);

}  // namespace airport::platform
