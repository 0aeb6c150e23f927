/*
 * Takes log lines from any thread, filters them by type and hands them to the live captures,
 * standard error and a rotating file. The Debug logging calls end in LogSinkAccess::Write, which
 * delivers each line under one mutex; the settings, the sinks and the capture list sit behind the
 * same lock in a single state. Captures receive the message as it was passed, markup included,
 * while the file receives text with the tags removed and a terminal gets styles and colours as
 * escape codes. A LogCapture registers itself on construction and unregisters on destruction, so
 * it sees only lines written during its lifetime.
 */
#include "engine/Debug.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include <unistd.h>

#include <spdlog/details/log_msg.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "base/RuntimeRegistry.h"
#include "base/TimeZoneInfo.h"
#include "engine/Clock.h"

namespace airport::engine {

namespace {

// Rich text -----------------------------------------------------------------------------------
// The engine's markup tags; anything else between "<" and ">" is text.
constexpr std::array<std::string_view, 40> kTagNames{
    "b", "i", "u", "s", "color", "size", "sprite", "material", "quad", "mark", "alpha", "font",
    "align", "link", "sub", "sup", "lowercase", "uppercase", "smallcaps", "allcaps", "nobr", "indent",
    "line-height", "line-indent", "margin", "cspace", "mspace", "voffset", "width", "pos", "rotate",
    "style", "gradient", "noparse", "br", "font-weight", "strikethrough", "underline", "page", "space"};

struct Tag {
    bool closing = false;
    std::string name;   // lower case
    std::string value;  // without quotes; empty when none
    size_t length = 0;  // of the whole tag in the text
};

// The tag starting at text[at] (a "<"), if it is one of the engine's.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    // For "<color=#F80>" at 0 the name ends at index 6, the value runs from 7 to 10, the ">" is at
    // 11 and the length is 12.
    Tag tag;
    size_t i = at + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < text.size() && (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '-')) {
        tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        ++i;
    }
    // This also turns away an empty name, so the "<" in "a < b" or "<3" stays text.
    if (std::find(kTagNames.begin(), kTagNames.end(), tag.name) == kTagNames.end()) return std::nullopt;
    // A closing tag takes no value: "</color=red>" stops at the "=" and fails the check for ">"
    // below.
    if (i < text.size() && text[i] == '=' && !tag.closing) {
        const size_t start = ++i;
        while (i < text.size() && text[i] != '>' && text[i] != '<' && text[i] != '\n') ++i;
        tag.value = std::string(text.substr(start, i - start));
        // Quotes are dropped only as a matching pair; a single stray quote stays part of the
        // value.
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front())
            tag.value = tag.value.substr(1, tag.value.size() - 2);
        // "<color=>" and "<color=\"\">" are therefore shown as text.
        if (tag.value.empty()) return std::nullopt;
    }
    // The ">" must follow the name or value directly, so "<b >" and a tag cut off by the end of
    // the text are not tags.
    if (i >= text.size() || text[i] != '>') return std::nullopt;
    tag.length = i + 1 - at;
    return tag;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" as a 24-bit foreground (the alpha is ignored).
std::optional<std::string> HexColor(std::string_view value) {
    if (value.empty() || value[0] != '#') return std::nullopt;
    const std::string_view hex = value.substr(1);
    // Checked for all digits first, so the -1 of HexDigit never enters the sums below. A lone "#"
    // passes here and is refused by its length.
    if (!std::all_of(hex.begin(), hex.end(), [](char c) { return HexDigit(c) >= 0; })) return std::nullopt;
    int rgb[3];
    if (hex.size() == 3 || hex.size() == 4) {
        // Times 17 repeats the digit: "#F80" gives 255, 136, 0 and so "38;2;255;136;0".
        for (int k = 0; k < 3; ++k) rgb[k] = HexDigit(hex[k]) * 17;
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (int k = 0; k < 3; ++k) rgb[k] = HexDigit(hex[2 * k]) * 16 + HexDigit(hex[2 * k + 1]);
    } else {
        return std::nullopt;
    }
    return "38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]);
}

// The engine's colour names: the terminal's own colour where it has one, else 24-bit.
std::string ForegroundOf(std::string_view value) {
    // Lower-cased for the name lookup only; HexColor gets the original value, as it reads digits
    // of either case.
    std::string name(value);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Named {
        std::string_view name;
        std::string_view sgr;
    };
    static constexpr std::array<Named, 22> kNames{{
        {"black", "30"}, {"red", "31"}, {"green", "32"}, {"yellow", "33"}, {"blue", "34"},
        {"magenta", "35"}, {"fuchsia", "35"}, {"cyan", "36"}, {"aqua", "36"}, {"white", "37"},
        {"grey", "90"}, {"gray", "90"}, {"brown", "38;2;165;42;42"}, {"darkblue", "38;2;0;0;160"},
        {"lightblue", "38;2;173;216;230"}, {"lime", "38;2;0;255;0"}, {"maroon", "38;2;128;0;0"},
        {"navy", "38;2;0;0;128"}, {"olive", "38;2;128;128;0"}, {"orange", "38;2;255;165;0"},
        {"purple", "38;2;128;0;128"}, {"teal", "38;2;0;128;128"},
    }};
    for (const auto& named : kNames)
        if (named.name == name) return std::string(named.sgr);
    if (auto hex = HexColor(value)) return *hex;
    return "39";  // unknown colour: the terminal's default
}

std::string Sgr(std::string_view codes) { return "\x1b[" + std::string(codes) + "m"; }

// Removes the markup, or (ansi) turns it into escapes.
std::string RenderRichText(std::string_view text, bool ansi) {
    // Without a "<" there can be no tag, so the common plain message skips the scan.
    if (text.find('<') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::vector<std::string> colors;  // the open colours, innermost last
    // Nesting depths. A terminal style is simply on or off, so only the outermost pair writes
    // codes: in "<b>x<b>y</b>z</b>" bold starts before x and ends after z.
    int bold = 0, italic = 0, underline = 0, strike = 0;
    auto toggle = [&](int& depth, bool closing, std::string_view on, std::string_view off) {
        if (closing) {
            // A closing tag with nothing open writes nothing and keeps the depth from going
            // negative.
            if (depth == 0) return;
            if (--depth == 0) out += Sgr(off);
        } else if (depth++ == 0) {
            out += Sgr(on);
        }
    };
    for (size_t i = 0; i < text.size();) {
        const std::optional<Tag> tag = text[i] == '<' ? ReadTag(text, i) : std::nullopt;
        if (!tag) {
            // A "<" that starts no tag is copied as a single character, and the scan resumes right
            // behind it, so a real tag further on is still found.
            out += text[i++];
            continue;
        }
        i += tag->length;
        // Plain output needs only the skip over the tag. With ansi set, recognised tags without a
        // branch below, such as "<size=20>", vanish the same way.
        if (!ansi) continue;
        const std::string& name = tag->name;
        if (name == "color") {
            if (!tag->closing) {
                colors.push_back(ForegroundOf(tag->value));
                out += Sgr(colors.back());
            } else if (!colors.empty()) {
                colors.pop_back();
                // The terminal keeps no stack of colours, so the enclosing one is sent again:
                // after "<color=red>a<color=blue>b</color>" the code 31 returns.
                out += Sgr(colors.empty() ? "39" : colors.back());
            }
        } else if (name == "b") {
            toggle(bold, tag->closing, "1", "22");
        } else if (name == "i") {
            toggle(italic, tag->closing, "3", "23");
        } else if (name == "u" || name == "underline") {
            toggle(underline, tag->closing, "4", "24");
        } else if (name == "s" || name == "strikethrough") {
            toggle(strike, tag->closing, "9", "29");
        }
    }
    // Tags left open would otherwise colour whatever the terminal prints next. Balanced text has
    // already switched everything off and gets no extra reset.
    if (!colors.empty() || bold || italic || underline || strike) out += Sgr("0");
    return out;
}

bool StandardErrorIsTerminal() { return ::isatty(::fileno(stderr)) == 1; }

}  // namespace

// The one sink. Everything is guarded by one mutex, so the single-threaded spdlog sinks are safe
// and a line is never interleaved with another.
class LogSinkAccess {
public:
    struct State {
        // Not owned; each pointer is valid because the capture's destructor removes it under the
        // mutex.
        std::vector<LogCapture*> captures;
        // Created by the first line that needs it and kept from then on, even while standard error
        // is disabled.
        std::shared_ptr<spdlog::sinks::stderr_sink_st> standardError;
        std::shared_ptr<spdlog::sinks::rotating_file_sink_st> file;
        LogType minimum = LogType::Log;
        bool standardErrorEnabled = true;
        Debug::ContextNameHook contextName;
    };
    static State& S() {
        // Built on first use, so a line logged by another file's static initialiser finds it
        // ready.
        static State state;
        return state;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }

    static constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";
    static std::unique_ptr<spdlog::formatter> Formatter() {
        return std::make_unique<spdlog::pattern_formatter>(kPattern, spdlog::pattern_time_type::utc);
    }

    static spdlog::level::level_enum LevelOf(LogType type) {
        switch (type) {
            case LogType::Log: return spdlog::level::info;
            case LogType::Warning: return spdlog::level::warn;
            case LogType::Verbose: return spdlog::level::debug;
            // Error, Assert and Exception all appear as errors in the output; captures keep the
            // exact type.
            default: return spdlog::level::err;
        }
    }
    static bool Passes(LogType type, LogType minimum) {
        // Exceptions get through whatever the minimum is. Other types compare by enumerator value,
        // so the order of LogType's values is part of this rule.
        if (type == LogType::Exception) return true;
        return static_cast<int>(type) <= static_cast<int>(minimum);
    }

    static void Write(LogType type, std::string_view message, const Object* context) {
        // The game's local time (device clock plus the process's zone), read outside the lock.
        // spdlog is told the time is UTC so that it adds no zone of its own.
        const int64_t unixTicks =
            Clock::UtcNowTicks() + TimeZoneInfo::LocalUtcOffset().Ticks() - Clock::kUnixEpochTicks;
        std::lock_guard lock(Mutex());
        State& s = S();
        // The filter comes before the captures, so a line below the minimum level reaches none of
        // them either.
        if (!Passes(type, s.minimum)) return;
        for (auto* capture : s.captures) capture->entries_.push_back({type, std::string(message), context});

        // Captures have been served by now; with no output left, the rendering is saved.
        if (!s.standardErrorEnabled && !s.file) return;

        std::string decorated;
        std::string_view text = message;
        if (context && s.contextName) {
            // The hook runs with the mutex held. It must not log or call anything else that takes
            // this mutex, which is not recursive.
            decorated = std::string(message) + " (context: " + s.contextName(context) + ")";
            text = decorated;
        }
        // A tick is 100 ns, so 10,000,000 ticks become 1,000,000,000 ns, one second.
        const auto time = spdlog::log_clock::time_point(
            std::chrono::duration_cast<spdlog::log_clock::duration>(std::chrono::nanoseconds(unixTicks * 100)));
        // The log_msg only views the text, so the rendered string must outlive the sink's log
        // call; the named locals below see to that.
        auto messageOf = [&](const std::string& rendered) {
            return spdlog::details::log_msg(time, spdlog::source_loc{}, "airport", LevelOf(type),
                                            spdlog::string_view_t(rendered.data(), rendered.size()));
        };
        try {
            // Asked on every line: the descriptor may be redirected while the game runs.
            const bool terminal = s.standardErrorEnabled && StandardErrorIsTerminal();
            // Left empty when only a terminal listens, as nothing would read it. The file and a
            // redirected standard error share this one rendering.
            const std::string plain = terminal && !s.file ? std::string() : RenderRichText(text, false);
            if (s.standardErrorEnabled) {
                if (!s.standardError) {
                    s.standardError = std::make_shared<spdlog::sinks::stderr_sink_st>();
                    s.standardError->set_formatter(Formatter());
                }
                if (terminal) {
                    const std::string colored = RenderRichText(text, true);
                    s.standardError->log(messageOf(colored));
                } else {
                    s.standardError->log(messageOf(plain));
                }
            }
            if (s.file) {
                s.file->log(messageOf(plain));
                // Flushed at once so the lines before a crash are on disk.
                s.file->flush();
            }
        } catch (const std::exception& e) {
            // A failing sink (disk full, closed descriptor) must never take the game down.
            std::fprintf(stderr, "[log sink failure] %s\n", e.what());
        }
    }
};

namespace {

// Returns the settings to their starting values. The state holds the only reference to the file
// sink, so the reset also closes the file.
const RuntimeReset kReset("engine.Debug", [] {
    std::lock_guard lock(LogSinkAccess::Mutex());
    auto& s = LogSinkAccess::S();
    s.file.reset();
    s.minimum = LogType::Log;
    s.standardErrorEnabled = true;
    // Captures belong to their owners (they unregister themselves); the context hook is wiring.
});

}  // namespace

void Debug::Log(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Log, message, context); }
void Debug::LogVerbose(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Verbose, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Error, message, context); }
void Debug::LogAssertion(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Assert, message, context); }
void Debug::LogException(const std::exception& exception, const Object* context) {
    // Only the text of what() is kept; the exception's type does not appear in the line.
    LogSinkAccess::Write(LogType::Exception, exception.what(), context);
}
void Debug::LogException(std::exception_ptr exception, const Object* context) {
    try {
        // Rethrowing is the way to reach the object behind the pointer. A null pointer must not be
        // rethrown, so it skips ahead to the generic text.
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e, context);
        return;
    } catch (...) {
    }
    // Reached for a null pointer and for thrown values not derived from std::exception, such as an
    // int.
    LogSinkAccess::Write(LogType::Exception, kUnknownExceptionText, context);
}

bool Debug::OpenLogFile(const std::string& path) {
    std::shared_ptr<spdlog::sinks::rotating_file_sink_st> file;
    try {
        const std::filesystem::path p(path);
        // A bare file name has no folder to create.
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        // rotate_on_open keeps the previous run as the one backup.
        file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxLogFileBytes, 1, true);
        file->set_formatter(LogSinkAccess::Formatter());
    } catch (const std::exception& e) {
        // Written directly rather than logged. The state has not been touched yet, so a log file
        // opened earlier stays in use.
        std::fprintf(stderr, "[log] cannot open log file %s: %s\n", path.c_str(), e.what());
        return false;
    }
    // The file is opened before the lock is taken, so other threads keep logging during the disk
    // work; only the swap is guarded.
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::S().file = std::move(file);
    return true;
}

void Debug::CloseLogFile() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    // Lines written afterwards still go to the captures and, if enabled, to standard error.
    LogSinkAccess::S().file.reset();
}

void Debug::SetMinimumLevel(LogType minimum) {
    std::lock_guard lock(LogSinkAccess::Mutex());
    // Applies to lines written from now on; entries already captured stay.
    LogSinkAccess::S().minimum = minimum;
}
LogType Debug::MinimumLevel() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    return LogSinkAccess::S().minimum;
}
void Debug::SetStandardErrorEnabled(bool enabled) {
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::S().standardErrorEnabled = enabled;
}
// "<b>Hi</b> <3" becomes "Hi <3": the two known tags go and the "<3" stays.
std::string Debug::PlainText(std::string_view message) { return RenderRichText(message, false); }
std::string Debug::TerminalText(std::string_view message) { return RenderRichText(message, true); }

void Debug::SetContextNameHook(ContextNameHook hook) {
    std::lock_guard lock(LogSinkAccess::Mutex());
    // Replaces the earlier hook; an empty one leaves the context out of the output.
    LogSinkAccess::S().contextName = std::move(hook);
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    // The list keeps this object's address, so the capture must stay in place until its destructor
    // runs.
    LogSinkAccess::S().captures.push_back(this);
}
LogCapture::~LogCapture() {
    // Waits for a Write in progress; once the entry is gone no thread can reach this object
    // through the list.
    std::lock_guard lock(LogSinkAccess::Mutex());
    auto& captures = LogSinkAccess::S().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(LogSinkAccess::Mutex());
    // A copy, made under the lock, so the caller can walk it while other threads go on logging.
    return entries_;
}
std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(LogSinkAccess::Mutex());
    std::vector<std::string> out;
    // Keeps the order in which the lines were written.
    for (const auto& entry : entries_)
        if (entry.type == type) out.push_back(entry.message);
    return out;
}
bool LogCapture::Contains(LogType type, std::string_view message) const {
    std::lock_guard lock(LogSinkAccess::Mutex());
    // Compares the whole message, not a part of it, and as it was logged: with its markup and
    // without the context suffix.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.type == type && e.message == message; });
}
void LogCapture::Clear() {
    // The capture stays registered and goes on collecting afterwards.
    std::lock_guard lock(LogSinkAccess::Mutex());
    entries_.clear();
}

}  // namespace airport::engine
