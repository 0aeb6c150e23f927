#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"

namespace airport::engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int32_t, float, std::string>;

constexpr int kFormat = 1;

struct State {
    std::map<std::string, Value, std::less<>> values;
    std::string explicitPath;  // set by SetStorePath
    std::string path;          // the file in use
    bool loaded = false;
};

State& S() {
    static State state;
    return state;
}
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

const RuntimeReset kReset("engine.PlayerPrefs", [] {
    std::lock_guard lock(Mutex());
    S() = State{};
});

// ---- text encoding -------------------------------------------------------------------------

bool IsValidUtf8(std::string_view s) {
    try {
        (void)Json(std::string(s)).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

std::string ToHex(std::string_view s) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

std::string FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) throw std::runtime_error("odd-length hex text");
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::runtime_error("bad hex digit");
    };
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return out;
}

void PutText(Json& entry, const char* field, const char* hexField, const std::string& text) {
    if (IsValidUtf8(text)) entry[field] = text;
    else entry[hexField] = ToHex(text);
}

std::string GetText(const Json& entry, const char* field, const char* hexField) {
    if (entry.contains(hexField)) return FromHex(entry.at(hexField).get<std::string>());
    return entry.at(field).get<std::string>();
}

Json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // The shortest decimal for the float reads well; it is used only when it reads back exactly
    // through the double the JSON parser produces, else the float's exact double is written.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    const double shortest = std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
    if (static_cast<float>(shortest) == f) return shortest;
    return static_cast<double>(f);
}

float FloatFromJson(const Json& v) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
        throw std::runtime_error("bad float text '" + s + "'");
    }
    if (!v.is_number()) throw std::runtime_error("float value is not a number");
    return static_cast<float>(v.get<double>());
}

// ---- file ----------------------------------------------------------------------------------

std::string Serialise(const State& s) {
    Json entries = Json::array();
    for (const auto& [key, value] : s.values) {
        Json entry = Json::object();
        PutText(entry, "key", "keyHex", key);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            entry["type"] = "int";
            entry["value"] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = FloatToJson(*f);
        } else {
            entry["type"] = "string";
            PutText(entry, "value", "valueHex", std::get<std::string>(value));
        }
        entries.push_back(std::move(entry));
    }
    Json doc = {{"format", kFormat}, {"entries", std::move(entries)}};
    return doc.dump(1, '\t') + "\n";
}

std::map<std::string, Value, std::less<>> Parse(const std::string& text) {
    const Json doc = Json::parse(text);  // throws parse_error
    if (!doc.is_object()) throw std::runtime_error("not a JSON object");
    if (doc.value("format", 0) != kFormat) throw std::runtime_error("unknown format");
    std::map<std::string, Value, std::less<>> values;
    for (const Json& entry : doc.at("entries")) {
        std::string key = GetText(entry, "key", "keyHex");
        const std::string type = entry.at("type").get<std::string>();
        const Json& v = entry.contains("value") ? entry.at("value") : Json();
        Value value;
        if (type == "int") {
            if (!v.is_number_integer()) throw std::runtime_error("int value of '" + key + "' is not an integer");
            const int64_t i = v.get<int64_t>();
            if (i < INT32_MIN || i > INT32_MAX) throw std::runtime_error("int value of '" + key + "' out of range");
            value = static_cast<int32_t>(i);
        } else if (type == "float") {
            value = FloatFromJson(v);
        } else if (type == "string") {
            value = GetText(entry, "value", "valueHex");
        } else {
            throw std::runtime_error("unknown type '" + type + "' of '" + key + "'");
        }
        if (!values.emplace(std::move(key), std::move(value)).second) throw std::runtime_error("duplicate key");
    }
    return values;
}

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Writes the whole file under a temporary name in the same folder, flushes it to disk and
// renames it over the old one, so a crash leaves either the old or the new store, never half.
void WriteAtomically(const std::string& path, const std::string& content) {
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error(ErrnoText("open"));
    auto fail = [&](const char* what) {
        const std::string message = ErrnoText(what);
        ::close(fd);
        ::unlink(temp.c_str());
        throw std::runtime_error(message);
    };
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write");
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) fail("fsync");
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        throw std::runtime_error(ErrnoText("close"));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string message = ErrnoText("rename");
        ::unlink(temp.c_str());
        throw std::runtime_error(message);
    }
    // Make the rename itself durable.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string CorruptSuffix() {
    return ".corrupt-" + Clock::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'", CultureInfo::InvariantCulture());
}

// Keeps an unreadable store for inspection instead of overwriting it.
// Returns false when the file could not be moved: the caller then keeps away from it.
bool MoveAside(const std::string& path, const std::string& reason) {
    std::string aside = path + CorruptSuffix();
    for (int n = 2; fs::exists(aside); ++n) aside = path + CorruptSuffix() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: the store " + path + " could not be read (" + reason +
                        ") nor moved aside (" + ec.message() +
                        "); starting with empty preferences that are not saved");
        return false;
    }
    Debug::LogWarning("PlayerPrefs: the store " + path + " could not be read (" + reason + "); moved it to " +
                      aside + " and started with empty preferences");
    return true;
}

// ---- state (caller holds the mutex) ------------------------------------------------------------

void LoadLocked(State& s) {
    s.loaded = true;
    s.values.clear();
    s.path = s.explicitPath;
    if (s.path.empty() && !Application::PersistentDataPath().empty())
        s.path = (fs::path(Application::PersistentDataPath()) / PlayerPrefs::kFileName).string();
    if (s.path.empty()) return;

    std::error_code ec;
    if (!fs::exists(s.path, ec)) return;  // a first run
    std::ifstream in(s.path, std::ios::binary);
    if (!in) {
        // Moved aside like a corrupt store, so the next change cannot overwrite values we could not read.
        if (!MoveAside(s.path, "the file cannot be opened")) s.path.clear();
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();
    try {
        s.values = Parse(buffer.str());
    } catch (const std::exception& e) {
        if (!MoveAside(s.path, e.what())) s.path.clear();
    }
}

State& Ready() {
    State& s = S();
    if (!s.loaded) LoadLocked(s);
    return s;
}

void PersistLocked(State& s) {
    if (s.path.empty()) return;
    try {
        WriteAtomically(s.path, Serialise(s));
    } catch (const std::exception& e) {
        // The values stay in memory; the next change tries again.
        Debug::LogError("PlayerPrefs: cannot write " + s.path + ": " + e.what());
    }
}

template <typename T>
void Set(std::string_view key, T value) {
    std::lock_guard lock(Mutex());
    State& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) s.values.emplace(std::string(key), Value(std::move(value)));
    else it->second = Value(std::move(value));
    PersistLocked(s);
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    std::lock_guard lock(Mutex());
    State& s = Ready();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

}  // namespace

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(Mutex());
    return Ready().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(Mutex());
    State& s = Ready();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    PersistLocked(s);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(Mutex());
    State& s = Ready();
    s.values.clear();
    PersistLocked(s);
}

void PlayerPrefs::Save() {
    std::lock_guard lock(Mutex());
    PersistLocked(Ready());
}

void PlayerPrefs::SetStorePath(std::string path) {
    std::lock_guard lock(Mutex());
    State& s = S();
    s.explicitPath = std::move(path);
    if (s.explicitPath.empty()) {
        // Memory only from now on, keeping the values.
        s.loaded = true;
        s.path.clear();
        return;
    }
    LoadLocked(s);
}

void PlayerPrefs::Load() {
    std::lock_guard lock(Mutex());
    LoadLocked(S());
}

std::string PlayerPrefs::StorePath() {
    std::lock_guard lock(Mutex());
    return Ready().path;
}

}  // namespace airport::engine
