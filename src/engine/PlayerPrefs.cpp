#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "rx/Scheduler.h"

namespace airport::engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int32_t, float, std::string>;

constexpr int kFormat = 1;
// The file needs three levels (document, entry list, entry); anything deeper is refused while
// parsing, before it is built, so no later step recurses through it.
constexpr int kMaxNesting = 16;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::string explicitPath;     // set by SetStorePath
    std::string path;             // the file in use
    bool loaded = false;
    bool dirty = false;           // changes not yet on disk
    bool writeScheduled = false;  // an end-of-frame write is queued
};

struct Shared {
    std::mutex mutex;
    Store store;
};

void WritePendingAtExit();

// Never destroyed, so the write at exit finds it whatever the order of static destruction.
Shared& Instance() {
    static Shared* const shared = [] {
        auto* created = new Shared;
        std::atexit(WritePendingAtExit);
        return created;
    }();
    return *shared;
}
std::mutex& Mutex() { return Instance().mutex; }
Store& S() { return Instance().store; }

// A fresh start drops changes not yet written, as a process that ends without writing them would.
const RuntimeReset kReset("engine.PlayerPrefs", [] {
    std::lock_guard lock(Mutex());
    S() = Store{};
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

// The float a finite double rounds to, or none when it lies beyond the float range (a cast would
// be undefined there). Doubles just above FLT_MAX that round to it count as inside.
std::optional<float> NarrowToFloat(double d) {
    static const double kLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);  // FLT_MAX + half its ulp
    if (!std::isfinite(d) || std::fabs(d) >= kLimit) return std::nullopt;
    const double max = std::numeric_limits<float>::max();
    if (d > max) return std::numeric_limits<float>::max();
    if (d < -max) return -std::numeric_limits<float>::max();
    return static_cast<float>(d);
}

Json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // The shortest decimal for the float reads well; it is used only when it reads back exactly
    // through the double the JSON parser produces, else the float's exact double is written.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    const double shortest = std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
    if (NarrowToFloat(shortest) == f) return shortest;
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
    const auto f = NarrowToFloat(v.get<double>());
    if (!f) throw std::runtime_error("float value beyond the float range");
    return *f;
}

int32_t IntFromJson(const Json& v, const std::string& key) {
    // Read in the number's own kind: a conversion to another would wrap.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT32_MAX)) throw std::runtime_error("int value of '" + key + "' out of range");
        return static_cast<int32_t>(u);
    }
    if (!v.is_number_integer()) throw std::runtime_error("int value of '" + key + "' is not an integer in range");
    const auto i = v.get<int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) throw std::runtime_error("int value of '" + key + "' out of range");
    return static_cast<int32_t>(i);
}

// ---- file ----------------------------------------------------------------------------------

std::string Serialise(const Store& s) {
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
    const Json doc = Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxNesting)
            throw std::runtime_error("nested deeper than " + std::to_string(kMaxNesting) + " levels");
        return true;
    });  // throws parse_error
    if (!doc.is_object()) throw std::runtime_error("not a JSON object");
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer() || *format != kFormat)
        throw std::runtime_error("unknown format");
    const Json& entries = doc.at("entries");
    if (!entries.is_array()) throw std::runtime_error("entries is not a list");
    std::map<std::string, Value, std::less<>> values;
    static const Json kNone;
    for (const Json& entry : entries) {
        if (!entry.is_object()) throw std::runtime_error("an entry is not an object");
        std::string key = GetText(entry, "key", "keyHex");
        const std::string type = entry.at("type").get<std::string>();
        const Json& v = entry.contains("value") ? entry.at("value") : kNone;
        Value value;
        if (type == "int") {
            value = IntFromJson(v, key);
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
// renames it over the old one, then flushes the folder, so a crash leaves either the old or the
// new store, never half of one.
void WriteAtomically(const std::string& path, const std::string& content) {
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    const std::string temp = path + ".tmp";
    // Whatever an earlier crash (or anyone) left under the temporary name is replaced, never
    // opened: a FIFO or a link there must not block or redirect the write.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) throw std::runtime_error(ErrnoText("unlink"));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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
        const std::string message = ErrnoText("close");
        ::unlink(temp.c_str());
        throw std::runtime_error(message);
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

// What is at the store path. Broken: it is there but is no store (moved aside). Unreadable: it
// may be sound but cannot be read now (left alone).
struct StoreFile {
    enum class Kind { Absent, Read, Broken, Unreadable } kind = Kind::Absent;
    std::string text;    // Read
    std::string reason;  // Broken, Unreadable
};

StoreFile ReadStoreFile(const std::string& path) {
    using Kind = StoreFile::Kind;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR: a file stands where a folder of the path should be; nothing to read, and the
        // first write reports it.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {Kind::Unreadable, {}, ErrnoText("stat")};
    }
    if (S_ISDIR(st.st_mode)) return {Kind::Unreadable, {}, "it is a folder"};
    // A FIFO, socket or device is never opened: opening or reading it can block for ever.
    if (!S_ISREG(st.st_mode)) return {Kind::Broken, {}, "it is not a regular file"};
    // Non-blocking in case it was replaced by one of those since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {Kind::Unreadable, {}, ErrnoText("open")};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) return {Kind::Unreadable, {}, ErrnoText("fstat")};
    if (!S_ISREG(st.st_mode)) return {Kind::Broken, {}, "it is not a regular file"};
    StoreFile file{Kind::Read, {}, {}};
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return {Kind::Unreadable, {}, ErrnoText("read")};
        }
        file.text.append(buffer, static_cast<size_t>(n));
    }
    return file;
}

std::string CorruptSuffix() {
    return ".corrupt-" + Clock::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'", CultureInfo::InvariantCulture());
}

// Keeps a broken store for inspection instead of overwriting it.
// Returns false when the file could not be moved: the caller then keeps away from it.
bool MoveAside(const std::string& path, const std::string& reason) {
    std::string aside = path + CorruptSuffix();
    std::error_code exists;
    for (int n = 2; fs::exists(fs::symlink_status(aside, exists)); ++n) aside = path + CorruptSuffix() + "-" + std::to_string(n);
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

// Writes the changes not yet on disk. A failure keeps them in memory (still pending): the next
// change, Save or the exit tries again.
void WritePendingLocked(Store& s, void (*report)(const std::string&)) {
    if (!s.dirty || s.path.empty()) return;
    try {
        WriteAtomically(s.path, Serialise(s));
        s.dirty = false;
    } catch (const std::exception& e) {
        report("PlayerPrefs: cannot write " + s.path + ": " + e.what());
    }
}

void LogWriteError(const std::string& message) { Debug::LogError(message); }

void LoadLocked(Store& s) {
    // What this session changed goes to the file it belongs to before another is read.
    WritePendingLocked(s, LogWriteError);
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.path = s.explicitPath;
    if (s.path.empty() && !Application::PersistentDataPath().empty())
        s.path = (fs::path(Application::PersistentDataPath()) / PlayerPrefs::kFileName).string();
    if (s.path.empty()) return;

    StoreFile file = ReadStoreFile(s.path);
    switch (file.kind) {
        case StoreFile::Kind::Absent: return;  // a first run
        case StoreFile::Kind::Unreadable:
            // It may hold sound values: never written over this session.
            Debug::LogWarning("PlayerPrefs: the store " + s.path + " cannot be read (" + file.reason +
                              "); left it in place and keeping this session's preferences in memory only");
            s.path.clear();
            return;
        case StoreFile::Kind::Broken:
            if (!MoveAside(s.path, file.reason)) s.path.clear();
            return;
        case StoreFile::Kind::Read: break;
    }
    try {
        s.values = Parse(file.text);
    } catch (const std::exception& e) {
        if (!MoveAside(s.path, e.what())) s.path.clear();
    }
}

Store& Ready() {
    Store& s = S();
    if (!s.loaded) LoadLocked(s);
    return s;
}

void WritePendingAtEndOfFrame() {
    std::lock_guard lock(Mutex());
    Store& s = S();
    s.writeScheduled = false;
    WritePendingLocked(s, LogWriteError);
}

// The changes of a frame are written together at its end (and at quit and exit).
void ChangedLocked(Store& s) {
    if (s.path.empty()) return;
    s.dirty = true;
    if (s.writeScheduled) return;
    s.writeScheduled = true;
    rx::Scheduler::MainThreadEndOfFrame().Schedule(WritePendingAtEndOfFrame);
}

// The engine log may already be gone at exit; standard error is not.
void WritePendingAtExit() {
    std::lock_guard lock(Mutex());
    WritePendingLocked(S(), [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
}

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

template <typename T>
void Set(std::string_view key, T value) {
    std::lock_guard lock(Mutex());
    Store& s = Ready();
    Value next(std::move(value));
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(next));
    } else {
        if (SameValue(it->second, next)) return;
        it->second = std::move(next);
    }
    ChangedLocked(s);
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    std::lock_guard lock(Mutex());
    Store& s = Ready();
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
    Store& s = Ready();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    ChangedLocked(s);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(Mutex());
    Store& s = Ready();
    s.values.clear();
    ChangedLocked(s);
}

void PlayerPrefs::Save() {
    std::lock_guard lock(Mutex());
    Store& s = Ready();
    s.dirty = true;
    WritePendingLocked(s, LogWriteError);
}

void PlayerPrefs::WritePendingChanges() {
    std::lock_guard lock(Mutex());
    WritePendingLocked(S(), LogWriteError);
}

void PlayerPrefs::SetStorePath(std::string path) {
    std::lock_guard lock(Mutex());
    Store& s = S();
    s.explicitPath = std::move(path);
    if (s.explicitPath.empty()) {
        // Memory only from now on, keeping the values; what is pending goes to the old file first.
        WritePendingLocked(s, LogWriteError);
        s.loaded = true;
        s.dirty = false;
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
