#include "platform/signin/LocalSignIn.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace airport::platform {
namespace {

const char* Key(LocalSignInPlatform platform) { return platform == LocalSignInPlatform::Games ? "games" : "social"; }
const char* Prefix(LocalSignInPlatform platform) { return platform == LocalSignInPlatform::Games ? "lgs1." : "lsn1."; }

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

bool ValidUser(const std::string& user) { return !user.empty() && user.size() <= kMaxUserLength; }

std::string Hex(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
std::optional<std::string> Unhex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = value(text[i]);
        const int low = value(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

}  // namespace

std::optional<std::string> LocalSignInStore::User(LocalSignInPlatform platform) {
    const nlohmann::json json = ReadFile();
    const auto found = json.find(Key(platform));
    if (found == json.end() || !found->is_string() || !ValidUser(found->get<std::string>())) return std::nullopt;
    return found->get<std::string>();
}

std::string LocalSignInStore::InteractiveUser(LocalSignInPlatform platform) { return User(platform).value_or("player"); }

void LocalSignInStore::Remember(LocalSignInPlatform platform, const std::string& user) {
    nlohmann::json json = ReadFile();
    json[Key(platform)] = user;
    WriteFile(json);
}

void LocalSignInStore::Forget(LocalSignInPlatform platform) {
    nlohmann::json json = ReadFile();
    json.erase(Key(platform));
    WriteFile(json);
}

std::string LocalSignInTokens::Make(LocalSignInPlatform platform, const std::string& user) {
    std::random_device device;
    std::ostringstream nonce;
    for (int i = 0; i < 4; ++i) nonce << std::hex << device();
    return std::string(Prefix(platform)) + Hex(user) + "." + nonce.str();
}

std::optional<std::string> LocalSignInTokens::Verify(LocalSignInPlatform platform, const std::string& token) {
    const std::string prefix = Prefix(platform);
    if (token.size() > 512 || token.rfind(prefix, 0) != 0) return std::nullopt;
    const size_t dot = token.find('.', prefix.size());
    if (dot == std::string::npos || dot + 1 >= token.size()) return std::nullopt;
    std::optional<std::string> user = Unhex(token.substr(prefix.size(), dot - prefix.size()));
    if (!user || !ValidUser(*user)) return std::nullopt;
    return user;
}

}  // namespace airport::platform
