#pragma once
// The source tree's English texts for the screens' tests that read what a window shows.
#include <fstream>
#include <iterator>
#include <string>

#include "game/data/config/support/TestPack.h"
#include "platform/localization/Localization.h"

namespace airport::testing {

// Loads the default pack's English texts (the language is left as it is).
inline void LoadEnglishTexts() {
    std::ifstream file(DefaultContentRoot() / "localization" / "English.json");
    platform::Localization::LoadFromJson("English", std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
}

}  // namespace airport::testing
