// The push-notification tags: the player's id (never empty), level and satisfaction follow their
// values once the game is ready; the segment tags are reconciled once with the device's
// ("PushTags.json"): stale "Playfab_" tags deleted, missing ones added, other tags kept.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/startup/OneSignalTagsSetter.h"
#include "game/services/startup/PlayFabManager.h"
#include "platform/push/PushNotificationService.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using engine::testing::TempFolder;
using Push = platform::PushNotificationService;

// Runs the tag setter against a tag file in a temporary folder. A test writes "PushTags.json",
// calls Start to create the setter and mark the game ready, then feeds a segment list through
// Segments. Results are read from two places: the captured log shows what was decided, and
// Push::Stored() shows the tags that remain.
class PushTags : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetPersistentDataPath(folder.Path().string()); }
    void Frames(int count = 8) { engine::EngineLoop::Step(count); }
    // The setter exists before the game is marked ready, and a test that needs stored tags must
    // write the file before this call.
    void Start() {
        engine::GameObject::Create("OneSignal")->AddComponent<OneSignalTagsSetter>();
        GameInitializationStatus::TagGameAsReady();
        Frames();
    }
    // Each id fills both fields of its segment, so "new" leads to the tag "Playfab_new" whichever
    // field is read.
    void Segments(const std::vector<std::string>& ids) {
        std::vector<platform::BackendSegment> list;
        for (const auto& id : ids) list.push_back({id, id});
        PlayerSegments::Asset().Refresh(list);
        Frames();
    }
    bool Logged(const std::string& line) const { return log.Contains(engine::LogType::Log, line); }
    // rfind with position 0 matches only at the beginning of a message, so a whole kind of line
    // can be ruled out whatever tags it names.
    bool LoggedStarting(const std::string& start) const {
        for (const auto& message : log.Messages(engine::LogType::Log))
            if (message.rfind(start, 0) == 0) return true;
        return false;
    }

    TempFolder folder;
    engine::LogCapture log;
};

TEST_F(PushTags, TheSegmentTagsAreReconciledOnceAndOtherTagsAreKept) {
    // One tag for each outcome: "old" has no segment and goes, "keep" has one and stays, "new" is
    // missing here and is added. The last two lack the prefix, so the reconciliation leaves them
    // alone.
    TempFolder::Write(folder.Path() / "PushTags.json", R"({"Playfab_old": "1", "Playfab_keep": "1", "PlayerLevel": "3", "Custom": "x"})");
    Start();
    Segments({"keep", "new"});
    EXPECT_TRUE(Logged("[One Signal] Getting list of tags"));
    EXPECT_TRUE(Logged("[One Signal] Deleting linked Playfab tags: Playfab_old"));
    EXPECT_TRUE(Logged("[One Signal] Adding linked Playfab tags: [Playfab_new, 1]"));
    const Push::Tags tags = Push::Stored();
    EXPECT_EQ(tags.count("Playfab_old"), 0u);
    EXPECT_EQ(tags.at("Playfab_keep"), "1");
    EXPECT_EQ(tags.at("Playfab_new"), "1");
    EXPECT_EQ(tags.at("Custom"), "x");
    // The level tag does not keep the file's "3": it takes the current level.
    EXPECT_EQ(tags.at("PlayerLevel"), std::to_string(PlayerLevelManager::CurrentLevel().Value()));

    // A later list is not reconciled again.
    log.Clear();
    // A second reconciliation would delete "Playfab_keep" and "Playfab_new", as the list is now
    // empty. The log was cleared so that the first pass cannot satisfy the search.
    Segments({});
    EXPECT_FALSE(Logged("[One Signal] Getting list of tags"));
}

TEST_F(PushTags, NoSegmentsDeleteEverySegmentTagAndExactlyTheWantedOnesChangeNothing) {
    TempFolder::Write(folder.Path() / "PushTags.json", R"({"Playfab_a": "1", "Playfab_b": "1"})");
    Start();
    // An empty list still counts as a list: the pass runs with nothing wanted, so both stored tags
    // are stale.
    Segments({});
    EXPECT_TRUE(Logged("[One Signal] Deleting linked Playfab tags: Playfab_a,Playfab_b"));
    EXPECT_FALSE(LoggedStarting("[One Signal] Adding"));
    EXPECT_EQ(Push::Stored().count("Playfab_a"), 0u);
}

TEST_F(PushTags, TheWantedTagsAlreadyThereAreNeitherDeletedNorSent) {
    TempFolder::Write(folder.Path() / "PushTags.json", R"({"Playfab_a": "1"})");
    Start();
    Segments({"a"});
    // This line proves that the pass ran, so the two absences below mean "no difference found" and
    // not "nothing happened".
    EXPECT_TRUE(Logged("[One Signal] Getting list of tags"));
    EXPECT_FALSE(LoggedStarting("[One Signal] Deleting"));
    EXPECT_FALSE(LoggedStarting("[One Signal] Adding"));
}

TEST_F(PushTags, AnUnreadableTagFileHoldsNoListSoEveryWantedTagIsAdded) {
    // The array is cut off, so it cannot be parsed. Nothing counts as stored, and both wanted tags
    // are missing.
    TempFolder::Write(folder.Path() / "PushTags.json", "[1, 2");
    Start();
    Segments({"a", "b"});
    EXPECT_TRUE(Logged("[One Signal] Adding linked Playfab tags: [Playfab_a, 1],[Playfab_b, 1]"));
    EXPECT_EQ(Push::Stored().at("Playfab_b"), "1");
}

TEST_F(PushTags, ThePlayerIdLevelAndSatisfactionFollowTheirValuesAndAnEmptyIdIsNeverSent) {
    // The manager is there but has not logged in, so its player id is still empty when the game
    // becomes ready.
    engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
    Start();
    EXPECT_FALSE(LoggedStarting("[One Signal] Setting tag PlayerId"));
    // Both values change after the start, so the lines below show that the tags follow later
    // changes too.
    PlayerLevelManager::CurrentLevel().SetValue(7);
    PlayerAirlinesData::GlobalSatisfaction().SetValue(0.75f);
    Frames();
    EXPECT_TRUE(Logged("[One Signal] Setting tag PlayerLevel with value 7"));
    EXPECT_TRUE(Logged("[One Signal] Setting tag GlobalSatisfaction with value 0.75"));
    PlayFabManager::Instance()->Login();
    Frames();
    const std::string id = PlayFabManager::Instance()->PlayerPlayFabId().Value();
    // With an empty id the checks below would compare against nothing, so the test stops here.
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(Logged("[One Signal] Setting tag PlayerId with value " + id));
    EXPECT_EQ(Push::Stored().at("PlayerId"), id);
    EXPECT_EQ(Push::Stored().at("PlayerLevel"), "7");
}

}  // namespace
}  // namespace airport
