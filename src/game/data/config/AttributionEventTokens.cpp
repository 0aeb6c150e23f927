/*
 * Loads the seven event tokens, all of which must pass the same form check. One local helper reads
 * and checks a key, so a malformed token is refused under the name of its own key.
 */
#include "game/data/config/AttributionEventTokens.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

bool AttributionEventTokens::IsToken(const std::string& text) {
    if (text.size() != kTokenLength) return false;
    // Compares plain character ranges, so the result does not depend on the locale: "abc12x"
    // passes, "Abc123" fails on its capital.
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void AttributionEventTokens::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    const auto token = [&reader](const char* key) {
        std::string value = reader.String(key);
        if (!IsToken(value)) reader.Fail(key, "must be six lower-case letters or digits");
        return value;
    };
    _tutorialCompletedToken = token("tutorialCompletedToken");
    _levelUpToken = token("levelUpToken");
    _hcSpentToken = token("hcSpentToken");
    _airlineUnlockedToken = token("airlineUnlockedToken");
    _iapToken = token("iapToken");
    _shopAdWatchedToken = token("shopAdWatchedToken");
    _shopPurchaseToken = token("shopPurchaseToken");
}

}  // namespace airport
