/*
 * Wires the news services to the rest of the game and builds the scene objects that show and load
 * news. The ports are filled with functions that look up their managers when called, so they can
 * be connected before those managers exist. The page assets are owned here for the life of the
 * program, and the displayers, parser and loader get plain pointers to them. The order matters:
 * ports first, then displayers, and the loader is switched on last.
 */
#include "game/screens/news/NewsConnection.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/ApplicationInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/scene/ui/PostInformationStateFactory.h"
#include "game/screens/news/WordOfDayPopup.h"
#include "game/screens/news/WordOfTheDayPopup.h"
#include "game/services/content/ImageStorage.h"
#include "game/services/liveops/news/ImageCacheHandler.h"
#include "game/services/liveops/news/NewsPorts.h"
#include "game/services/liveops/news/WordOfDayData.h"
#include "game/services/liveops/news/WordOfDayLoader.h"
#include "game/services/liveops/news/WordOfTheDayParser.h"
#include "game/services/liveops/news/WordOfTheDayParsingData.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"

namespace airport {
namespace {

const Kilnor::LogBuilder& NewsLog() {
    static const Kilnor::LogBuilder log("WordOfTheDay");
    return log;
}

// Sole owner of the three assets; everything else borrows them, so they must outlive the scene
// objects configured with them.
struct Assets {
    std::unique_ptr<WordOfTheDayPages> jsonToUi;
    std::unique_ptr<WordOfDayData> older;
    std::unique_ptr<ImageCacheHandler> cache;
};

Assets& Held() {
    static Assets assets;
    return assets;
}

// The news expiry: a news entry not shown within 5 minutes of its making is dropped.
constexpr int kNewsExpiryMinutes = 5;

}  // namespace

void NewsConnection::ConnectPorts() {
    NewsPorts& ports = NewsPorts::Get();
    ports.backendLoggedIn = [] {
        PlayFabManager* manager = PlayFabManager::Instance();
        // With no manager the stream stays silent instead of reporting false, so a caller waiting
        // for the login just keeps waiting.
        return manager ? rx::Observable<bool>(manager->LoggedIn()) : rx::Never<bool>();
    };
    ports.titleNews = [] { return PlayFabClientUtils::GetTitleNews(); };
    ports.gameReady = [] { return rx::Observable<bool>(GameInitializationStatus::GameReady()); };
    ports.appVersion = [] { return std::string(ApplicationInfo::Version); };
    // Reads the level at the moment of the call; the port does not report later changes.
    ports.playerLevel = [] { return PlayerLevelManager::CurrentLevel().Value(); };
    // Only the completion or failure of the load is passed on; the image information itself is
    // dropped.
    ports.loadImageInfo = [](const std::string& url) { return Glimmerby::ImageStorage::Instance().LoadImageInfo(url).AsUnitObservable(); };
    // Makes a fresh state on each call, so every entry has its own five minutes. It is ready when
    // the homepage is on top, and an entry that waits longer than that behind another screen
    // expires.
    ports.entryState = [] {
        PostInformationState state = PostInformationStateFactory::ReadyWhenHomepageOnTop();
        PostInformationStateFactory::ExpiredFromTimeSpan(state, TimeSpan::FromMinutes(kNewsExpiryMinutes));
        return state;
    };
    // The displayer is looked up at each run. If there is none, the port logs it and gives false,
    // so the caller gets an answer and does not hang.
    ports.runWordOfTheDay = [] {
        if (WordOfTheDay::WordOfTheDayDisplayer* displayer = WordOfTheDay::WordOfTheDayDisplayer::Instance()) return displayer->Run();
        NewsLog().Error().Write("No WordOfTheDayDisplayer in the scene: the news pages are not shown");
        return rx::Return(false);
    };
    ports.runWordOfDay = [] {
        if (WordOfDay::WordOfDayDisplayer* displayer = WordOfDay::WordOfDayDisplayer::Instance()) return displayer->Run();
        NewsLog().Error().Write("No WordOfDayDisplayer in the scene: the news pages are not shown");
        return rx::Return(false);
    };
}

void NewsConnection::CreateInScene(engine::Transform* parent) {
    // Must come before the loader is activated below, as news work can start at that point and
    // needs the ports filled.
    ConnectPorts();
    Assets& assets = Held();
    assets.jsonToUi = engine::ScriptableObject::CreateInstance<WordOfTheDayPages>();
    assets.older = engine::ScriptableObject::CreateInstance<WordOfDayData>();
    assets.cache = engine::ScriptableObject::CreateInstance<ImageCacheHandler>();

    engine::GameObject* displayers = engine::GameObject::Create("NewsDisplayers", parent);
    // This displayer, its popup template and the parser further down all get the same pages
    // object, which is how they share one set of pages.
    displayers->AddComponent<WordOfTheDay::WordOfTheDayDisplayer>()->Configure(assets.jsonToUi.get(),
                                                                               WordOfTheDay::PopupTemplate(assets.jsonToUi.get()), parent);
    // The picture cache goes to this displayer and to the loader, so both work with the same one.
    displayers->AddComponent<WordOfDay::WordOfDayDisplayer>()->Configure(
        assets.older.get(), WordOfDay::PopupTemplate(assets.older.get(), WordOfDay::ContentItemLibrary::Default()), parent, assets.cache.get());

    // Made inactive: the loader wakes (and may find the player logged in) once configured.
    engine::GameObject* loaderObject = engine::GameObject::Create("WordOfDayLoader");
    loaderObject->SetActive(false);
    auto* parser = loaderObject->AddComponent<WordOfTheDayParser>();
    parser->SetPages(assets.jsonToUi.get());
    auto* loader = loaderObject->AddComponent<WordOfDayLoader>();
    loader->Configure(assets.older.get(), assets.cache.get(), parser);
    // Activating is the last step: parser, pages and cache are all in place when the loader wakes.
    loaderObject->SetActive(true);
}

// These three give null until the scene has been created. The pointers are borrowed and must not
// be deleted by the caller.
WordOfTheDayPages* NewsConnection::JsonToUiPages() { return Held().jsonToUi.get(); }
WordOfDayData* NewsConnection::OlderPages() { return Held().older.get(); }
ImageCacheHandler* NewsConnection::PictureCache() { return Held().cache.get(); }

}  // namespace airport
