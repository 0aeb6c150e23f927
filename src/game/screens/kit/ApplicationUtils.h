#pragma once
// What the screens ask of the application itself. There is no application store on this
// platform: opening the game's store page logs the page's address (an application setting) and
// counts the request, which is what a store's client would take.
#include <string>

namespace airport {

class ApplicationUtils {
public:
    // The address of the game's page in the store; empty until the application sets it.
    static std::string& StorePageAddress();
    static void NavigateToStorePage();
    // How many times the store page was asked for in this run.
    static int StorePageRequests();
    // The invitation link of the players' community server (an application setting): opened
    // through the application's link opener; empty, a warning and nothing opened.
    static std::string& DiscordServerAddress();
    static void NavigateToDiscordServer();
    // The save reset's wipe: the local save (with the badge database), the downloaded-file cache
    // and every preference.
    static void DeleteLocalSaveAndCache();
};

}  // namespace airport
