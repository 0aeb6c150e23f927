#pragma once
// The blocking in-game loading overlay's state: the requests that hold it, by id, and the text it
// shows. Several requesters may hold it at once; it ends when the last one lets go. The overlay
// that draws it reads InProgress and Text. A request is either drawn in a screen flow of its own
// (Show: the screens under it are hidden meanwhile) or over the screens as they are
// (ShowOverScreens: a rewarded ad, whose popup must stay open to receive the reward); while only
// requests of the second kind are open, ShownOverScreens is true. Main thread only.
#include <map>
#include <string>

#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {

enum class InGameLoadingIds { Auth = 0, CatchUp = 1, Shop = 2, Coupon = 3 };

class InGameLoading {
public:
    // InProgress true and Text the given text; an id already shown keeps its first text.
    static void Show(InGameLoadingIds id, const std::string& text);
    // The same, drawn over the open screens without hiding them (an id already shown keeps its kind).
    static void ShowOverScreens(InGameLoadingIds id, const std::string& text);
    // Removes the request; with none left, InProgress false and Text empty. Nothing for an id not shown.
    static void Hide(InGameLoadingIds id);
    static const rx::IReadOnlyReactiveProperty<bool>& InProgress();
    static const rx::IReadOnlyReactiveProperty<std::string>& Text();
    // True while requests are open and every one of them is drawn over the screens.
    static const rx::IReadOnlyReactiveProperty<bool>& ShownOverScreens();
    // The open requests and the text each was shown with.
    static const std::map<InGameLoadingIds, std::string>& CurrentStack();
};

}  // namespace airport
