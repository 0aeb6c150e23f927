/*
 * Turns a chain of modifier calls into one filtered line on the engine log. The modifiers work on
 * copies, so a static builder can be the starting point of many entries. Write finds the key's
 * configuration, checks the level and the isolation, then picks the Debug call by log type. The
 * copies point to the same settings slot, so a load made through one serves the rest.
 */
#include "game/data/kilnor/LogBuilder.h"

#include "engine/Resources.h"
#include "game/data/kilnor/LogsSettings.h"
#include "game/data/tinkerholt/BuiltInResources.h"

namespace Kilnor {

using airport::engine::Debug;
using airport::engine::LogType;

// Sits behind a shared_ptr, which lets the const Settings() fill it, and is defined here so that
// the header needs only a forward declaration of LogsSettings.
struct LogBuilder::SettingsSlot {
    airport::engine::Ref<LogsSettings> asset;
};

LogBuilder::LogBuilder(std::string key) : key_(std::move(key)), settings_(std::make_shared<SettingsSlot>()) {}

LogBuilder::LogBuilder(std::string key, std::string message, const airport::engine::Object* context, LogType logType,
                       std::exception_ptr exception)
    : key_(std::move(key)),
      message_(std::move(message)),
      context_(context),
      logType_(logType),
      exception_(exception),
      settings_(std::make_shared<SettingsSlot>()) {}

LogBuilder LogBuilder::Append(std::string_view message) const {
    LogBuilder copy = *this;
    copy.message_ += message;
    return copy;
}

LogBuilder LogBuilder::Append(std::string_view message, std::string_view color) const {
    return Append(Strings::WithColorOnEditor(message, color));
}

LogBuilder LogBuilder::Introduce() const {
    const LogsSettings* settings = Settings();
    // Without the asset the defaults of LogConstants apply, so a message can be built before the
    // settings exist; only Write insists on them.
    return Append(settings ? settings->Constants.Introduce : LogConstants{}.Introduce);
}

LogBuilder LogBuilder::Separate() const {
    const LogsSettings* settings = Settings();
    return Append(settings ? settings->Constants.Separate : LogConstants{}.Separate);
}

// Sets the type along with the exception, because Write looks at exception_ only in its Exception
// case.
LogBuilder LogBuilder::Exception(std::exception_ptr exception) const {
    LogBuilder copy = WithType(LogType::Exception);
    copy.exception_ = exception;
    return copy;
}

LogBuilder LogBuilder::Context(const airport::engine::Object* context) const {
    LogBuilder copy = *this;
    copy.context_ = context;
    return copy;
}

LogBuilder LogBuilder::WithType(LogType type) const {
    LogBuilder copy = *this;
    copy.logType_ = type;
    return copy;
}

const LogsSettings* LogBuilder::Settings() const {
    // As long as the slot tests empty, each call tries the load again.
    if (!settings_->asset)
        settings_->asset = airport::engine::Ref<LogsSettings>(
            Tinkerholt::BuiltInResources::Load<LogsSettings>(LogsSettings::kAssetName));
    return settings_->asset.Get();
}

void LogBuilder::Write(std::optional<std::string_view> message, std::optional<std::string_view> color) const {
    const LogsSettings* settings = Settings();
    if (!settings) {
        // Comes before the key lookup, so a missing asset is reported for keys that have no
        // configuration as well.
        Debug::LogError(kMissingSettings);
        return;
    }
    const LogConfig* config = (*settings)[key_];
    if (!config) return;
    // Log, Verbose and Assert share the Default flag. The Release flags are not consulted: a
    // configuration with only WarningRelease (16) stops a warning, since 16 & 8 = 0.
    LogDisplayability needed = LogDisplayability::Default;
    switch (logType_) {
        case LogType::Error: needed = LogDisplayability::Error; break;
        case LogType::Warning: needed = LogDisplayability::Warning; break;
        case LogType::Exception: needed = LogDisplayability::Exception; break;
        default: needed = LogDisplayability::Default; break;
    }
    if (!HasFlag(config->Displayability, needed)) return;
    if (settings->HasIsolatedElement() && !config->Isolated) return;

    LogBuilder entry = *this;
    // A colour without a message is ignored.
    if (message) entry = color ? entry.Append(*message, *color) : entry.Append(*message);
    // Tag name "CDN", the default Introduce and the message "uploaded" give "[CDN]: uploaded" and
    // a line break.
    const std::string line = "[" + config->Tag.Name + "]" + settings->Constants.Introduce + entry.message_ + "\n";
    switch (logType_) {
        case LogType::Error: Debug::LogError(line, context_); break;
        case LogType::Warning: Debug::LogWarning(line, context_); break;
        case LogType::Log: Debug::Log(line, context_); break;
        case LogType::Verbose: Debug::LogVerbose(line, context_); break;
        case LogType::Exception:
            // The built line is not used here: the exception goes out in its place, and without
            // one nothing is written.
            if (exception_) Debug::LogException(exception_, context_);
            break;
        case LogType::Assert: break;
    }
}

std::string Strings::WithColorOnEditor(std::string_view text, std::string_view) { return std::string(text); }
std::string Strings::WithBoldOnEditor(std::string_view text) { return std::string(text); }
std::string Strings::WithItalicOnEditor(std::string_view text) { return std::string(text); }

}  // namespace Kilnor
