#pragma once
// Content packs for tests: the default pack of the source tree copied into a temp folder, where a
// test can tamper with it, and small helpers to edit its JSON files.
#include <filesystem>
#include <functional>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"

#include "support/TempFolder.h"

namespace airport::testing {

// One row of a refusal table: a pack file edited so that loading it fails on `field` for `reason`.
struct RefusedEntry {
    const char* name;
    const char* file;
    std::function<void(nlohmann::json&)> edit;
    std::string field;
    std::string reason;
};

inline void PrintTo(const RefusedEntry& c, std::ostream* out) { *out << c.name; }

// The source tree's content pack (data/).
inline std::filesystem::path DefaultContentRoot() {
    return std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR);
}

class TestPack {
public:
    TestPack() {
        std::filesystem::copy(DefaultContentRoot() / "config", folder_.Path() / "config",
                              std::filesystem::copy_options::recursive);
    }
    std::string Root() const { return folder_.Path().string(); }
    std::filesystem::path File(const std::string& relative) const { return folder_.Path() / "config" / relative; }

    nlohmann::json Read(const std::string& relative) const {
        return nlohmann::json::parse(engine::testing::TempFolder::Read(File(relative)));
    }
    void Write(const std::string& relative, const nlohmann::json& value) const {
        engine::testing::TempFolder::Write(File(relative), value.dump(2));
    }
    void WriteText(const std::string& relative, const std::string& text) const {
        engine::testing::TempFolder::Write(File(relative), text);
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(File(relative)); }
    // Edits one file in place.
    template <class F>
    void Edit(const std::string& relative, F&& edit) const {
        nlohmann::json value = Read(relative);
        edit(value);
        Write(relative, value);
    }

    // Loads the pack, which must refuse it: the error names the field and holds the reason, and
    // names a file holding `file` when one is given.
    void ExpectRefused(const std::string& field, const std::string& reason, const std::string& file = {}) const {
        try {
            ContentPack::Load(Root());
            ADD_FAILURE() << "loaded";
        } catch (const ContentPackError& error) {
            if (!file.empty()) {
                EXPECT_NE(error.File().find(file), std::string::npos) << error.what();
            }
            EXPECT_EQ(error.Field(), field) << error.what();
            EXPECT_NE(error.Reason().find(reason), std::string::npos) << error.what();
        }
    }

private:
    engine::testing::TempFolder folder_;
};

// A copy of a configuration with one field set or taken away, for tables of broken entries.
inline nlohmann::json With(nlohmann::json base, const std::string& key, nlohmann::json value) {
    base[key] = std::move(value);
    return base;
}
inline nlohmann::json Without(nlohmann::json base, const std::string& key) {
    base.erase(key);
    return base;
}

}  // namespace airport::testing
