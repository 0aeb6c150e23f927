#pragma once
// The store's settings from the content pack: the application identifier that begins the backend
// inventory's coupon ids ("<identifier>.couponhc100").
#include <string>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class StoreInfo : public ServerUpdatableConfig {
public:
    const std::string& ApplicationIdentifier() const { return _applicationIdentifier; }
    void SetApplicationIdentifier(std::string identifier) { _applicationIdentifier = std::move(identifier); }
    void Read(ConfigReader& reader) override;

private:
    std::string _applicationIdentifier;
};

}  // namespace airport
