// The upload timer on a manual clock: a normal upload each interval, a backup only when an
// offline run ends (never at start), and nothing once the component is gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "rx/ReactiveProperty.h"
#include "game/save/usersave/SaveUploadCron.h"
#include "game/services/startup/PlayFabClientUtils.h"

namespace airport {
namespace {

using Type = PlayFabSaveType;

TEST(SaveUploadCron, AsksForANormalUploadEachIntervalAndABackupWhenAnOfflineRunEnds) {
    auto backend = std::make_shared<LocalSaveBackendService>();
    PlayFabClientUtils::SetService(backend);
    rx::ReactiveProperty<bool> running{false};
    TimeSpan now = TimeSpan::FromSeconds(1000);
    PlayFabSaveUploadCronConfig config;
    config.SetUploadIntervalInSeconds(60.0f);
    engine::GameObject* object = engine::GameObject::Create("SaveUploadCron");
    auto* cron = object->AddComponent<SaveUploadCron>();
    cron->Configure(config, rx::Observable<bool>(running), [&now] { return now; });
    EXPECT_TRUE(backend->Uploads().empty()) << "no backup at start, though no run is going on";

    now = TimeSpan::FromSeconds(1059);
    cron->Update();
    EXPECT_TRUE(backend->Uploads().empty());
    now = TimeSpan::FromSeconds(1060);
    cron->Update();
    // A long pause asks once, then the ticks go on at the interval.
    now = TimeSpan::FromSeconds(1300);
    cron->Update();
    cron->Update();
    EXPECT_EQ(backend->Uploads(), (std::vector<Type>{Type::Normal, Type::Normal}));

    running.SetValue(true);
    running.SetValue(false);
    EXPECT_EQ(backend->Uploads(), (std::vector<Type>{Type::Normal, Type::Normal, Type::Backup}));

    engine::Object::DestroyImmediate(object);
    running.SetValue(true);
    running.SetValue(false);
    EXPECT_EQ(backend->Uploads().size(), 3u);
}

}  // namespace
}  // namespace airport
