#pragma once
// A keyed log entry built step by step and written to the engine log only when the LogsSettings
// asset allows that key at that level. Immutable: every modifier gives a new builder.
//   static const Kilnor::LogBuilder kLog("CDNUploadResult");
//   kLog.Append("uploaded ").Append(name).Warning().Write();
// A written line is "[" + tag name + "]" + Introduce + message + "\n". Error, Warning and Log go
// to the engine log at their level; Exception writes the builder's exception; Assert writes nothing.
// A key without configuration writes nothing; once any configuration is isolated, only isolated
// keys write. The settings are loaded on a builder's first write and shared by its copies.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Object.h"

namespace Kilnor {

class LogsSettings;

class LogBuilder {
public:
    explicit LogBuilder(std::string key);
    LogBuilder(std::string key, std::string message, const airport::engine::Object* context,
               airport::engine::LogType logType, std::exception_ptr exception);

    LogBuilder Append(std::string_view message) const;
    // The colour matters only in the editor; the text is unchanged here.
    LogBuilder Append(std::string_view message, std::string_view color) const;
    LogBuilder Return() const { return Append("\n"); }
    LogBuilder Introduce() const;
    LogBuilder Separate() const;
    LogBuilder Warning() const { return WithType(airport::engine::LogType::Warning); }
    LogBuilder Assert() const { return WithType(airport::engine::LogType::Assert); }
    LogBuilder Error() const { return WithType(airport::engine::LogType::Error); }
    LogBuilder Exception(std::exception_ptr exception) const;
    LogBuilder Context(const airport::engine::Object* context) const;

    void Write(std::optional<std::string_view> message = std::nullopt,
               std::optional<std::string_view> color = std::nullopt) const;

    const std::string& Key() const { return key_; }
    const std::string& Message() const { return message_; }
    airport::engine::LogType Type() const { return logType_; }

    static constexpr const char* kMissingSettings = "Can't log without a LogsSettings asset.";

private:
    struct SettingsSlot;
    LogBuilder WithType(airport::engine::LogType type) const;
    const LogsSettings* Settings() const;

    std::string key_;
    std::string message_;
    const airport::engine::Object* context_ = nullptr;
    airport::engine::LogType logType_ = airport::engine::LogType::Log;
    std::exception_ptr exception_;
    std::shared_ptr<SettingsSlot> settings_;
};

// Text decorations of the Kilnor library; outside the editor each gives the text back unchanged.
class Strings {
public:
    static std::string WithColorOnEditor(std::string_view text, std::string_view color);
    static std::string WithBoldOnEditor(std::string_view text);
    static std::string WithItalicOnEditor(std::string_view text);
};

}  // namespace Kilnor
