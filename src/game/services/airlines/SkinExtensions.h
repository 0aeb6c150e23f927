#pragma once
// The skin rules: whether a buildable skin is free, owned (in the skin inventory, or its kind's
// default skin), may be shown (owned; else past the live-event gate, and an airline-pass reward
// only once its airline is unlocked), and the unlock that adds it to the inventory. Skins are
// compared by id. Main thread.
#include <string>

namespace airport {

class BuildableSkin;
class BuildableViewInfo;

class SkinExtensions {
public:
    // Neither purchasable nor an airline-pass reward.
    static bool IsFree(const BuildableSkin& skin);
    // The translation of its display-name key (empty without one).
    static std::string GetDisplayName(const BuildableSkin& skin);
};

class BuildableSkinExtensions {
public:
    // The first view info of the content pack that lists the skin, or null.
    static const BuildableViewInfo* ViewOf(const BuildableSkin& skin);
    static bool IsDefaultSkin(const BuildableSkin& skin);
    static bool IsUnlocked(const BuildableSkin& skin);
    static bool IsAvailable(const BuildableSkin& skin);
    // Adds it to the skin inventory (an id already held is kept once).
    static void Unlock(const BuildableSkin& skin);
};

}  // namespace airport
