#pragma once
// What the news loader and selections reach above their tier: the backend's login, its title
// news, the game's readiness, the application version, the player's level, the image store, the
// post-information entries' readiness (the homepage on top, the news expiry) and the two news
// popups. Filled by the news screens' connection (screens/news/NewsConnection) before the main
// scene starts; tests fill them with fakes. An unset port gives nothing: no login, no news, level
// 1, no picture to fetch, an entry always ready, and a popup that cannot run (false at once).
#include <functional>
#include <string>
#include <vector>

#include "game/services/tutorial/PostInformationScheduler.h"
#include "platform/backend/BackendTypes.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

struct NewsPorts {
    // The backend client's logged-in flag (current value first).
    std::function<rx::Observable<bool>()> backendLoggedIn;
    // One title-news request: its items in backend order once, or an error.
    std::function<rx::Observable<std::vector<platform::BackendNewsItem>>()> titleNews;
    // GameReady (the first true value counts).
    std::function<rx::Observable<bool>()> gameReady;
    std::function<std::string()> appVersion;
    std::function<int()> playerLevel;
    // The image store's record of the picture at the address (downloaded when not stored yet):
    // one value once it is there, or an error.
    std::function<rx::Observable<rx::Unit>(const std::string& url)> loadImageInfo;
    // A news entry's state: ready while the homepage is on top, expired 5 minutes after it was made.
    std::function<PostInformationState()> entryState;
    // The popups' running functions: true once shown, false once closed (false at once when
    // there is nothing to show or no popup).
    std::function<rx::Observable<bool>()> runWordOfTheDay;
    std::function<rx::Observable<bool>()> runWordOfDay;

    static NewsPorts& Get();
};

}  // namespace airport
