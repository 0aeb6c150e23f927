/*
 * Exercises the Resources asset cache against JSON files written to a temporary content folder,
 * and against JSON text and ready-made instances held in memory. The small asset classes append
 * their lifecycle callbacks to one shared journal, and tests compare its contents to tell when
 * assets were created, reused or destroyed. The fixture clears that journal and sets the content
 * folder before a test body runs. Refusals and failures are observed through a LogCapture, which
 * has to be constructed before the call whose messages it counts. Asset paths leave out the
 * ".json" that the files on disk carry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "support/TempFolder.h"

namespace airport::engine {
namespace {

using testing::TempFolder;

// The vector is built on the first call and lives for the whole process, so entries pile up across
// tests unless it is cleared.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class TestSettings : public ScriptableObject {
public:
    int speed = 0;
    std::string title;
    // "speed" is mandatory: at() throws when the key is missing and get<int>() throws on a text,
    // which supplies two of the bad-asset cases. A missing "title" just becomes empty.
    void FromJson(const nlohmann::json& data) override {
        speed = data.at("speed").get<int>();
        title = data.value("title", "");
    }

protected:
    // Each entry carries Name(), so the journal also shows whether the asset already had its name
    // when the callback ran.
    void Awake() override { Journal().push_back("Awake " + Name()); }
    void OnEnable() override { Journal().push_back("OnEnable " + Name()); }
    void OnDisable() override { Journal().push_back("OnDisable " + Name()); }
    void OnDestroy() override { Journal().push_back("OnDestroy " + Name()); }
};
// Adds nothing of its own: it lets "$type" pick a subclass that still satisfies a request for
// TestSettings.
class SpecialSettings : public TestSettings {};
// Unrelated to TestSettings, so it serves as the wrong type; it also loads without a "speed" key.
class OtherAsset : public ScriptableObject {};
class FaultyAsset : public ScriptableObject {
protected:
    // The throw checks that a failing callback does not make the load fail.
    void OnEnable() override { throw std::runtime_error("enable failed"); }
    void OnDestroy() override { Journal().push_back("OnDestroy " + Name()); }
};

// These objects register during static initialization, before any test runs. The strings are the
// names that "$type" and the untyped Load must use.
const AssetTypeRegistration<TestSettings> kTestSettings("TestSettings");
const AssetTypeRegistration<SpecialSettings> kSpecialSettings("SpecialSettings");
const AssetTypeRegistration<OtherAsset> kOtherAsset("OtherAsset");
const AssetTypeRegistration<FaultyAsset> kFaultyAsset("FaultyAsset");

class ServicesResources : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        Application::SetContentPath(content_.Path().string());
    }
    // Takes a file path with its extension, and a second call for the same file replaces the
    // content, which the caching tests depend on.
    void Put(const std::string& relative, const std::string& text) { TempFolder::Write(content_.Path() / relative, text); }
    std::string File(const std::string& relative) const { return (content_.Path() / relative).string(); }

    // GoogleTest builds a new fixture for every test, so files never leak from one test to
    // another.
    TempFolder content_;
};

TEST_F(ServicesResources, LoadsByPathAndCachesTheInstance) {
    Put("config/Speed.json", R"({"speed": 3, "title": "Fast"})");
    auto* asset = Resources::Load<TestSettings>("config/Speed");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->speed, 3);
    EXPECT_EQ(asset->title, "Fast");
    // The name is the last part of the asset path: "config/Speed" gives "Speed". The journal check
    // below shows it is set before Awake runs.
    EXPECT_EQ(asset->Name(), "Speed");
    EXPECT_EQ(asset->TypeName(), "TestSettings");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Speed", "OnEnable Speed"}));

    Put("config/Speed.json", R"({"speed": 9})");  // the cache answers; the file is not read again
    EXPECT_EQ(Resources::Load<TestSettings>("config/Speed"), asset);
    EXPECT_EQ(asset->speed, 3);
    // Still the two entries of the first load: a cache hit runs no callbacks.
    EXPECT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Resources::FindObjectsOfTypeAll<TestSettings>(), std::vector<TestSettings*>{asset});
    EXPECT_TRUE(Resources::FindObjectsOfTypeAll<OtherAsset>().empty());
}

// Absence is an ordinary answer, not an error, so one capture spans all three lookups and must
// stay empty.
TEST_F(ServicesResources, MissingAssetIsNullWithoutAMessage) {
    LogCapture capture;
    EXPECT_EQ(Resources::Load<TestSettings>("config/Nothing"), nullptr);
    Put("config/Folder.json/inner.json", "{}");  // a folder named like the file is not the file
    EXPECT_EQ(Resources::Load<TestSettings>("config/Folder"), nullptr);
    Application::SetContentPath("");
    EXPECT_EQ(Resources::Load<TestSettings>("config/Nothing"), nullptr);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(ServicesResources, BadAssetsAreNullAndLogAnErrorNamingTheFile) {
    // Each pair is a file text and a fragment of the reason expected in the log. The last text is
    // valid and names a registered type; it fails only because TestSettings was asked for.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"speed": 3)", "parse error"},
        {R"({"speed": "fast"})", "type must be number"},
        {R"({"title": "no speed"})", "key 'speed' not found"},
        {R"({"$type": "Unknown", "speed": 1})", "unknown asset type 'Unknown'"},
        {R"({"$type": 5, "speed": 1})", "$type is not a text"},
        {R"({"$type": "OtherAsset"})", "it is a OtherAsset, not a TestSettings"},
    };
    for (const auto& [text, reason] : cases) {
        Put("config/Bad.json", text);
        // Created inside the loop so that each case counts its own message alone.
        LogCapture capture;
        EXPECT_EQ(Resources::Load<TestSettings>("config/Bad"), nullptr) << text;
        const auto errors = capture.Messages(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // rfind with position 0 can match only at the start, so this tests for a prefix without
        // scanning the rest of the message.
        EXPECT_EQ(errors[0].rfind("Resources: cannot load " + File("config/Bad.json") + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
    }
    // Failures are not cached: a fixed file loads.
    Put("config/Bad.json", R"({"speed": 4})");
    ASSERT_NE(Resources::Load<TestSettings>("config/Bad"), nullptr);
    EXPECT_EQ(Resources::Load<TestSettings>("config/Bad")->speed, 4);
}

TEST_F(ServicesResources, PathsAreConfinedToTheContentFolder) {
    TempFolder outside;
    TempFolder::Write(outside.Path() / "Secret.json", R"({"speed": 666})");
    Put("config/Speed.json", R"({"speed": 1})");
    // The link sits inside the content folder but leads out of it. "link/Secret" contains no "..",
    // so its spelling alone does not give it away.
    std::filesystem::create_directory_symlink(outside.Path(), content_.Path() / "link");
    const std::string relativeOut =
        std::filesystem::relative(outside.Path() / "Secret", content_.Path()).generic_string();  // "../airport-test-…/Secret"

    // Several of these spellings would reach the existing config/Speed.json, so they are refused
    // for their form and not because a file is missing. Even "config/../config/Speed", which never
    // leaves the folder, is turned down.
    for (const std::string& path : {relativeOut, (outside.Path() / "Secret").string(), std::string("config\\Speed"),
                                    std::string("config/../config/Speed"), std::string("./config/Speed"),
                                    std::string("config//Speed"), std::string("config/Speed/"), std::string(""),
                                    std::string("link/Secret")}) {
        LogCapture capture;
        EXPECT_EQ(Resources::Load<TestSettings>(path), nullptr) << path;
        const auto warnings = capture.Messages(LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u) << path;
        EXPECT_EQ(warnings[0].rfind("Resources: refused asset path '" + path + "'", 0), 0u) << warnings[0];
    }
    EXPECT_TRUE(Resources::LoadAll<TestSettings>("../").empty());
    // A bad path given at registration throws, whereas a bad path in a lookup gives null or an
    // empty list.
    EXPECT_THROW(Resources::RegisterJson("../x", "{}"), std::invalid_argument);
    EXPECT_NE(Resources::Load<TestSettings>("config/Speed"), nullptr);
}

TEST_F(ServicesResources, TypeFieldChoosesTheClass) {
    Put("a/Special.json", R"({"$type": "SpecialSettings", "speed": 2})");
    Put("a/Plain.json", R"({"speed": 5})");
    auto* special = Resources::Load<TestSettings>("a/Special");
    ASSERT_NE(special, nullptr);
    EXPECT_NE(dynamic_cast<SpecialSettings*>(special), nullptr);
    // With no requested type the file's own "$type" decides, and the same cached instance comes
    // back.
    EXPECT_EQ(Resources::Load("a/Special"), special);
    EXPECT_EQ(Resources::Load("a/Special", "TestSettings"), special);  // a SpecialSettings is a TestSettings

    LogCapture capture;
    EXPECT_EQ(Resources::Load<OtherAsset>("a/Special"), nullptr);  // cached, but of another type
    EXPECT_EQ(Resources::Load("a/Plain"), nullptr);                 // untyped needs "$type"
    EXPECT_EQ(Resources::Load("a/Plain", "Nope"), nullptr);
    // One error for each of the three failed loads above. None of them leaves "a/Plain" unusable,
    // as the next load shows.
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 3u);
    auto* plain = dynamic_cast<TestSettings*>(Resources::Load("a/Plain", "TestSettings"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->speed, 5);
    EXPECT_TRUE(Resources::IsTypeRegistered("SpecialSettings"));
    // The name is already bound to TestSettings, so binding it to another class throws.
    EXPECT_THROW(Resources::RegisterType("TestSettings", typeid(OtherAsset), [] { return std::make_unique<OtherAsset>(); },
                                         &Resources::IsA<OtherAsset>),
                 std::logic_error);
}

// LoadAll<TestSettings>("f") must skip f/a for its type, notes.txt for its extension and g/x for
// its folder, and must merge the in-memory f/d with the files.
TEST_F(ServicesResources, LoadAllGathersAFolderSortedByPath) {
    Put("f/b.json", R"({"speed": 2})");
    Put("f/a.json", R"({"$type": "OtherAsset"})");
    Put("f/sub/c.json", R"({"$type": "SpecialSettings", "speed": 3})");
    Put("f/notes.txt", "not an asset");
    Put("g/x.json", R"({"speed": 100})");
    Resources::RegisterJson("f/d", R"({"speed": 4})");
    LogCapture capture;

    std::vector<int> speeds;
    for (auto* asset : Resources::LoadAll<TestSettings>("f")) speeds.push_back(asset->speed);
    EXPECT_EQ(speeds, (std::vector<int>{2, 4, 3}));  // f/b, f/d, f/sub/c
    // A trailing slash is accepted for a folder, although Load refuses it on an asset path.
    EXPECT_EQ(Resources::LoadAll<TestSettings>("f/").size(), 3u);
    EXPECT_EQ(Resources::LoadAll<OtherAsset>("f").size(), 1u);
    // The empty path means the whole content folder: the three from "f" plus g/x.
    EXPECT_EQ(Resources::LoadAll<TestSettings>("").size(), 4u);
    EXPECT_TRUE(Resources::LoadAll<TestSettings>("missing").empty());
    // Assets of another type are passed over silently here, while Load logs an error for them.
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(ServicesResources, MemorySourcesAndRuntimeAssets) {
    Put("m/Speed.json", R"({"speed": 1})");
    Resources::RegisterJson("m/Speed", R"({"speed": 7})");  // served in place of the file
    EXPECT_EQ(Resources::Load<TestSettings>("m/Speed")->speed, 7);

    // Malformed text is accepted at registration; the parse error appears only when the asset is
    // loaded.
    Resources::RegisterJson("m/Broken", "{");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<TestSettings>("m/Broken"), nullptr);
    ASSERT_EQ(capture.Messages(LogType::Error).size(), 1u);
    EXPECT_NE(capture.Messages(LogType::Error)[0].find("m/Broken (in memory)"), std::string::npos);

    auto built = ScriptableObject::CreateInstance<TestSettings>();
    EXPECT_EQ(Journal().back(), "OnEnable ");  // callbacks ran at creation, before it had a name
    built->speed = 11;
    // Taken before the move, because built is empty once ownership has passed to Resources.
    TestSettings* raw = built.get();
    EXPECT_EQ(Resources::Add("m/Built", std::move(built)), raw);
    EXPECT_EQ(raw->Name(), "Built");
    EXPECT_EQ(Resources::Load<TestSettings>("m/Built"), raw);
    // Add throws for a path already in use, for a path starting with a slash and for a null asset.
    EXPECT_THROW(Resources::Add("m/Built", std::make_unique<TestSettings>()), std::invalid_argument);
    EXPECT_THROW(Resources::Add("/abs", std::make_unique<TestSettings>()), std::invalid_argument);
    EXPECT_THROW(Resources::Add("m/Null", nullptr), std::invalid_argument);
}

TEST_F(ServicesResources, UnloadUnusedAssetsKeepsOnlyMarkedAssets) {
    Put("u/Kept.json", R"({"speed": 1})");
    Put("u/Dropped.json", R"({"speed": 2})");
    auto* kept = Resources::Load<TestSettings>("u/Kept");
    auto* dropped = Resources::Load<TestSettings>("u/Dropped");
    // Two flags are combined so that the unload has to test the one bit rather than compare the
    // whole value.
    kept->SetHideFlags(HideFlags::DontUnloadUnusedAsset | HideFlags::HideInHierarchy);
    // A Ref turns false when its object is destroyed, so the checks below never need to follow the
    // raw dropped pointer.
    Ref<TestSettings> keptRef(kept), droppedRef(dropped);
    Journal().clear();

    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnDisable Dropped", "OnDestroy Dropped"}));
    EXPECT_EQ(Resources::FindObjectsOfTypeAll<TestSettings>(), std::vector<TestSettings*>{kept});
    EXPECT_EQ(Resources::Load<TestSettings>("u/Kept"), kept);
    auto* again = Resources::Load<TestSettings>("u/Dropped");  // read afresh
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Journal().back(), "OnEnable Dropped");

    EXPECT_TRUE(Resources::UnloadAsset(kept));  // explicit unload ignores the mark
    EXPECT_FALSE(keptRef);
    // An asset that has already been unloaded gives false.
    EXPECT_FALSE(Resources::UnloadAsset(kept));
}

TEST_F(ServicesResources, AssetsDestroyedElsewhereAreReloaded) {
    Put("d/Speed.json", R"({"speed": 1})");
    Ref<TestSettings> first(Resources::Load<TestSettings>("d/Speed"));
    // This goes around Resources, so the cache has to notice that its entry is dead instead of
    // handing it out.
    Object::DestroyImmediate(first.Get());
    EXPECT_FALSE(first);
    EXPECT_TRUE(Resources::FindObjectsOfTypeAll<TestSettings>().empty());
    Ref<TestSettings> second(Resources::Load<TestSettings>("d/Speed"));
    EXPECT_TRUE(second);
    // Identities are compared and not addresses, since the allocator may place the new asset where
    // the old one was.
    EXPECT_NE(first.Identity(), second.Identity());
}

TEST_F(ServicesResources, CallbackExceptionsAreLoggedAndTheLoadGoesOn) {
    Put("e/Faulty.json", R"({"$type": "FaultyAsset"})");
    LogCapture capture;
    auto* faulty = Resources::Load("e/Faulty");
    ASSERT_NE(faulty, nullptr);
    // The message is the exception's what() text, and the asset is returned all the same.
    EXPECT_EQ(capture.Messages(LogType::Exception), std::vector<std::string>{"enable failed"});
}

TEST_F(ServicesResources, ResetDestroysEveryAssetAndForgetsMemorySources) {
    Put("r/Speed.json", R"({"speed": 1})");
    // The mark protects against UnloadUnusedAssets but must not protect against a reset.
    Resources::Load<TestSettings>("r/Speed")->SetHideFlags(HideFlags::DontUnloadUnusedAsset);
    Resources::RegisterJson("r/Memory", R"({"speed": 2})");
    ASSERT_NE(Resources::Load<TestSettings>("r/Memory"), nullptr);
    Journal().clear();

    RuntimeRegistry::ResetAll();
    EXPECT_EQ(Journal().size(), 4u);  // OnDisable + OnDestroy for both
    // The load of r/Speed below reads from disk and needs the content folder to be set.
    Application::SetContentPath(content_.Path().string());
    EXPECT_TRUE(Resources::FindObjectsOfTypeAll<TestSettings>().empty());
    // No r/Memory.json was ever written, so with the memory source forgotten nothing can answer
    // this path.
    EXPECT_EQ(Resources::Load<TestSettings>("r/Memory"), nullptr);
    EXPECT_NE(Resources::Load<TestSettings>("r/Speed"), nullptr);
}

}  // namespace
}  // namespace airport::engine
