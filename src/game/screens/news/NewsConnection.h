#pragma once
// Connects the news pages to the game: fills the news services' ports (the backend's login and
// title news, the readiness, the version, the level, the image store, the entries' readiness and
// the two popups), makes the pages lists and the picture cache, the two displayers (their popups
// made on the Popup layer over the homepage) and the loader with the JSON-to-UI selection, which
// reads the title news once the player is logged in. Once per main scene, from GameReady on.
namespace airport {

namespace engine {
class Transform;
}
class WordOfDayData;
class WordOfTheDayPages;
class ImageCacheHandler;

class NewsConnection {
public:
    static void ConnectPorts();
    static void CreateInScene(engine::Transform* parent);
    // The run's lists and cache (made by CreateInScene; null before).
    static WordOfTheDayPages* JsonToUiPages();
    static WordOfDayData* OlderPages();
    static ImageCacheHandler* PictureCache();
};

}  // namespace airport
