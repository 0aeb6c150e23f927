#pragma once
// The A/B icon table of the shop's entry: the experiment variable it waits for and the icons the
// variable's value picks from (value i: the i-th icon, from 0). The first icon shows until then.
//
// Content-pack form ("$type": "ShopIconABTestingInfo"): "abTestingId" (the variable's name, not
// blank) and "shopIcons" (sprite names, at least one).
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ShopIconABTestingInfo : public ServerUpdatableConfig {
public:
    const std::string& ABTestingId() const { return _abTestingId; }
    const std::vector<std::string>& ShopIcons() const { return _shopIcons; }
    void Read(ConfigReader& reader) override;

private:
    std::string _abTestingId;
    std::vector<std::string> _shopIcons;
};

}  // namespace airport
