#pragma once
// Live-operations questions the skins ask: whether an airline may be played (the remote list of
// farmable airlines names it), whether a live event features it, and whether a live event is
// the main event now set.
namespace airport {

class Airline;
class LiveEventData;

class LiveOpsUtils {
public:
    // In the farmable list; without a remote list every airline counts as playable (else no
    // airline content would ever show before the first answer).
    static bool IsPlayable(const Airline* airline);
    // Some live event the manager holds (main first, then secondary) lists the airline's id.
    static bool IsTemporary(const Airline* airline);
};

class LiveEventDataExtensions {
public:
    // A main live event is set and its definition carries this event's id (its end date is not
    // looked at: it stays active until its end timer fires); false for no event.
    static bool IsActive(const LiveEventData* event);
};

}  // namespace airport
