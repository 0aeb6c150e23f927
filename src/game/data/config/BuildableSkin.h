#pragma once
// A skin of a buildable: the scene layer's look by name, its miniature sprite, the live event it
// belongs to when it is event content, and its airline, if any (its unlock rank is in that
// airline's pass).
//
// Content-pack form ("$type": "BuildableSkin"): "id", "miniature" (the miniature sprite's name,
// required), "isEventContent" (default false) and "event" (LiveEventData id, required for event
// content), "airline" (Airline id, optional).
#include <string>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Airline;
class LiveEventData;

class BuildableSkin : public ServerUpdatableConfig {
public:
    const std::string& Miniature() const { return _miniature; }
    bool IsEventContent() const { return _isEventContent; }
    LiveEventData* Event() const { return _event; }
    // Null for a skin of no airline.
    airport::Airline* Airline() const { return _airline; }

    void Read(ConfigReader& reader) override;

    // For skins built in code (tests, skins of downloadable content).
    void Set(std::string id, std::string miniature, LiveEventData* event = nullptr, bool isEventContent = false) {
        _id = std::move(id);
        _miniature = std::move(miniature);
        _event = event;
        _isEventContent = isEventContent;
    }

private:
    std::string _miniature;
    bool _isEventContent = false;
    LiveEventData* _event = nullptr;
    airport::Airline* _airline = nullptr;
};

}  // namespace airport
