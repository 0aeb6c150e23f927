/*
 * Remembers one user name per sign-in platform and obtains sign-in tokens for them from the
 * backend. The store reads the whole JSON object, changes one key and writes it all back, either
 * to a file or, without a data folder, to a static object that a runtime reset empties. Token
 * requests are separate from the store: the caller passes the user in.
 */
#include "platform/signin/LocalSignIn.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "platform/backend/BackendClient.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace airport::platform {
namespace {

// The same word is the key in the stored object and the platform name sent to the backend, so
// changing it would lose remembered users.
const char* Key(LocalSignInPlatform platform) { return platform == LocalSignInPlatform::Games ? "games" : "social"; }

constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr size_t kMaxUserLength = 64;

// Without a data folder the users are remembered for the run only.
nlohmann::json& Memory() {
    static nlohmann::json memory = nlohmann::json::object();
    return memory;
}
const RuntimeReset kReset("platform.LocalSignInStore", [] { Memory() = nlohmann::json::object(); });
bool InMemory() { return engine::Application::PersistentDataPath().empty(); }

std::filesystem::path FilePath() { return std::filesystem::path(engine::Application::PersistentDataPath()) / LocalSignInStore::kFileName; }

// Each failure yields an empty object, so callers can search or assign keys without checking
// first.
nlohmann::json ReadFile() {
    if (InMemory()) return Memory();
    std::error_code ec;
    const std::filesystem::path path = FilePath();
    if (!std::filesystem::exists(path, ec)) return nlohmann::json::object();
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        engine::Debug::LogWarning("[SignIn] LocalSignIn.json is unreadable or too large: no user is remembered");
        return nlohmann::json::object();
    }
    std::ifstream in(path);
    // Malformed text gives a discarded value instead of an exception, and the object test below
    // catches it.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogWarning("[SignIn] LocalSignIn.json is not a JSON object: no user is remembered");
        return nlohmann::json::object();
    }
    return json;
}

void WriteFile(const nlohmann::json& json) {
    if (InMemory()) {
        Memory() = json;
        return;
    }
    const std::filesystem::path path = FilePath();
    // Written under another name and then renamed, so a failed write keeps the previous users.
    // Failures are logged but not returned to the caller.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out) {
            engine::Debug::LogWarning("[SignIn] LocalSignIn.json could not be written");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::string message = "[SignIn] LocalSignIn.json could not be written: ";
        message += ec.message();
        engine::Debug::LogWarning(message);
    }
}

// The limit counts bytes, not letters: 64 pass, 65 do not.
bool ValidUser(const std::string& user) { return !user.empty() && user.size() <= kMaxUserLength; }

}  // namespace

std::optional<std::string> LocalSignInStore::User(LocalSignInPlatform platform) {
    const nlohmann::json json = ReadFile();
    const auto found = json.find(Key(platform));
    // The stored value is checked on reading: a number, an empty text or an overlong one counts as
    // no user.
    if (found == json.end() || !found->is_string() || !ValidUser(found->get<std::string>())) return std::nullopt;
    return found->get<std::string>();
}

// Gives the remembered user, or "player" when there is none; it stores nothing, so the caller has
// to call Remember.
std::string LocalSignInStore::InteractiveUser(LocalSignInPlatform platform) { return User(platform).value_or("player"); }

void LocalSignInStore::Remember(LocalSignInPlatform platform, const std::string& user) {
    // Starts from the stored object so that the other platform's user is kept.
    nlohmann::json json = ReadFile();
    json[Key(platform)] = user;
    WriteFile(json);
}

void LocalSignInStore::Forget(LocalSignInPlatform platform) {
    nlohmann::json json = ReadFile();
    json.erase(Key(platform));
    WriteFile(json);
}

void LocalSignInTokens::Request(LocalSignInPlatform platform, const std::string& user, std::function<void(std::string)> onToken) {
    // Both callbacks need the same function, so they share one moved copy. A failure reaches
    // onToken as an empty string, which callers must take as no token.
    auto shared = std::make_shared<std::function<void(std::string)>>(std::move(onToken));
    BackendClient::RequestLocalSignInToken(Key(platform), user, [shared](const std::string& token) {
        if (*shared) (*shared)(token);
    }, [shared](const BackendError& error) {
        engine::Debug::LogWarning("[SignIn] The backend gave no sign-in token: " + error.GenerateErrorReport());
        if (*shared) (*shared)(std::string());
    });
}

}  // namespace airport::platform
