#pragma once
// Content packs for tests: the default pack of the source tree copied into a temp folder, where a
// test can tamper with it, and small helpers to edit its JSON files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace airport::testing {

// The source tree's content pack (data/), found from this file's location.
inline std::filesystem::path DefaultContentRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() / "data";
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

private:
    engine::testing::TempFolder folder_;
};

}  // namespace airport::testing
