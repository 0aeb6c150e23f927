#pragma once
// The local definition of a live event, found by the id that remote configuration names: what the
// event does when it starts and when it ends (lists of actions, run in list order). Upgrades, skins
// and buildables refer to it to mark themselves as content of that event.
//
// Content-pack form ("$type": "LiveEventData"): "id", "startActions" and "endActions" (optional
// lists of actions, each an object with its "$type": see LiveEventAction.h).
//
// LiveEventDataList ("$type": "LiveEventDataList"): "items", the LiveEventData ids the build knows.
#include <memory>
#include <vector>

#include "game/data/config/LiveEventAction.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class LiveEventData : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<std::unique_ptr<LiveEventAction>>& StartActions() const { return _startActions; }
    const std::vector<std::unique_ptr<LiveEventAction>>& EndActions() const { return _endActions; }

    // For definitions built in code (tests).
    void SetId(std::string id) { _id = std::move(id); }
    void AddStartAction(std::unique_ptr<LiveEventAction> action) { _startActions.push_back(std::move(action)); }
    void AddEndAction(std::unique_ptr<LiveEventAction> action) { _endActions.push_back(std::move(action)); }

private:
    std::vector<std::unique_ptr<LiveEventAction>> _startActions;
    std::vector<std::unique_ptr<LiveEventAction>> _endActions;
};

class LiveEventDataList : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<LiveEventData*>& Items() const { return _items; }
    void Set(std::vector<LiveEventData*> items) { _items = std::move(items); }

private:
    std::vector<LiveEventData*> _items;
};

}  // namespace airport
