#pragma once
// Reward pictures sit on a downloaded background chosen by the reward's kind; currency rewards
// also show the currency's downloaded icon. This scene service holds the content's records (in
// the order searched), downloads every picture they name once the save has loaded, and loads them
// into reward views on request (the daily-reward calendars' items, the pass rank items).
//
// While the image host is unset (the pack's default) every address is empty: nothing is fetched
// and the views keep their own look. A picture that fails to load leaves its image hidden; the
// player is not told, and nothing waits on it.
#include <string>
#include <vector>

#include "game/data/core/RewardType.h"
#include "game/data/tinkerholt/Singleton.h"
#include "rx/Disposable.h"

namespace airport {

namespace engine::ui {
class Image;
}
class AirlinePassRewardUIConfig;
class ContentPack;
class Reward;

// Loads the picture at `url` into the image with the image store (two tries): the image is hidden
// while it loads and shown on the result, its stand-in tint cleared when a picture is in it; a
// failed load leaves it hidden. An empty address does nothing. The returned subscription ends the
// load's watch (the texture itself is released with the image's object).
rx::Disposable LoadRemotePicture(engine::ui::Image* image, const std::string& url);

class AirlinePassRewardUIManager : public Tinkerholt::Singleton<AirlinePassRewardUIManager> {
public:
    explicit AirlinePassRewardUIManager(std::vector<AirlinePassRewardUIConfig*> rewards) : _rewards(std::move(rewards)) {}

    // Sets the image host from the pack's settings and makes the scene's manager with the pack's
    // record list (none: an empty list, every lookup then fails with its error line).
    static AirlinePassRewardUIManager* Connect(const ContentPack& pack);

    // A currency reward: the first currency record of the same currency id (a plain record of
    // type Currency never matches it); otherwise the first record of that type. Null when none.
    const AirlinePassRewardUIConfig* GetCorrespondingRewardUIConfig(const Reward* reward, RewardType type) const;
    // The background (and, for a currency record, the icon when one is given) into the images;
    // each image is hidden while it loads and shown again on the result.
    void LoadRewardImages(const Reward* reward, RewardType type, engine::ui::Image* background, engine::ui::Image* icon);
    // Asks the image store for every record's picture, which downloads those it lacks. The store
    // opens beside the save a little after it loads: until it is ready the asks wait, a frame at
    // a time, without holding anything up.
    void PreDownloadRewards();

    const std::vector<AirlinePassRewardUIConfig*>& Rewards() const { return _rewards; }
    int PreDownloadRuns() const { return _preDownloadRuns; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AskForEveryPicture();

    bool _preDownloadWaiting = false;
    std::vector<AirlinePassRewardUIConfig*> _rewards;
    std::vector<rx::Disposable> _subscriptions;
    int _preDownloadRuns = 0;
};

}  // namespace airport
