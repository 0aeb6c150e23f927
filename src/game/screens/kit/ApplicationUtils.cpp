/*
 * Keeps the two addresses and the store request counter in one shared state, acts on them when a
 * screen asks, and wipes the local data. The address accessors return references into that state,
 * so the application sets an address by assigning to the result.
 */
#include "game/screens/kit/ApplicationUtils.h"

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/content/CacheManager.h"

namespace airport {
namespace {

struct StoreState {
    std::string address;
    std::string discord;
    int requests = 0;
};
// Made on first use, so it is ready whenever another file's static initialiser calls it.
StoreState& Store() {
    static StoreState state;
    return state;
}
// The reset assigns over the same object, so references handed out earlier stay valid and read as
// empty.
const RuntimeReset kApplicationUtilsReset("ui.ApplicationUtils", [] { Store() = StoreState{}; });

}  // namespace

std::string& ApplicationUtils::StorePageAddress() { return Store().address; }

void ApplicationUtils::NavigateToStorePage() {
    // Counted before the address is checked, so a request with no address set counts too.
    ++Store().requests;
    if (Store().address.empty()) {
        engine::Debug::LogWarning("[ApplicationUtils] No store page is set for this build");
        return;
    }
    engine::Debug::Log("[ApplicationUtils] Store page: " + Store().address);
}

int ApplicationUtils::StorePageRequests() { return Store().requests; }

std::string& ApplicationUtils::DiscordServerAddress() { return Store().discord; }

void ApplicationUtils::NavigateToDiscordServer() {
    if (Store().discord.empty()) {
        engine::Debug::LogWarning("[ApplicationUtils] No community server link is set for this build");
        return;
    }
    engine::Application::OpenURL(Store().discord);
}

void ApplicationUtils::DeleteLocalSaveAndCache() {
    UserSaveManager::DeleteUserSave();
    CacheManager::DeleteCache();
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace airport
