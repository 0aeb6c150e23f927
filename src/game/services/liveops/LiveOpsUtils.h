#pragma once
// Live-operations questions the skins ask: whether an airline may be played (the remote list of
// farmable airlines names it) and whether a live event is the main event now running.
namespace airport {

class Airline;
class LiveEventData;

class LiveOpsUtils {
public:
    // In the farmable list; without a remote list every airline counts as playable (else no
    // airline content would ever show before the first answer).
    static bool IsPlayable(const Airline* airline);
};

class LiveEventDataExtensions {
public:
    // The main live event runs and carries this event's id; false for no event.
    static bool IsActive(const LiveEventData* event);
};

}  // namespace airport
