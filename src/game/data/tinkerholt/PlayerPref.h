#pragma once
// Typed preferences over the engine's player-preferences store. A wrapper holds only its key and
// default; every read and write goes to the store at once, so two wrappers on one key agree.
//   auto volume = PlayerPref<>::Float("music_volume", 0.8f);
//   volume.SetValue(0.5f);
// Booleans are stored as the integers 1 and 0 (any other stored integer reads false); dates as
// invariant text "MM/dd/yyyy HH:mm:ss" (see PlayerPrefsUtils).
#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"

namespace Tinkerholt::Preferences {

class PlayerPrefString;
class PlayerPrefInt;
class PlayerPrefFloat;
class PlayerPrefBool;
class PlayerPrefDateTime;

template <class T = void>
class PlayerPref {
public:
    virtual ~PlayerPref() = default;

    const std::string& Key() const { return key_; }
    const T& DefaultValue() const { return defaultValue_; }
    virtual T Value() const = 0;
    virtual void SetValue(const T& value) = 0;
    // Deletes the key from the store.
    void Clear() const;

protected:
    PlayerPref(std::string key, T defaultValue) : key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

private:
    std::string key_;
    T defaultValue_;
};

// The factories: PlayerPref<>::String(key, default) and so on.
template <>
class PlayerPref<void> {
public:
    static PlayerPrefString String(std::string key, std::string defaultValue = {});
    static PlayerPrefInt Int(std::string key, int32_t defaultValue = 0);
    static PlayerPrefFloat Float(std::string key, float defaultValue = 0.0f);
    static PlayerPrefBool Bool(std::string key, bool defaultValue = false);
    static PlayerPrefDateTime DateTime(std::string key, std::optional<airport::DateTime> defaultValue = std::nullopt);
};

void DeletePreference(const std::string& key);

template <class T>
void PlayerPref<T>::Clear() const {
    DeletePreference(key_);
}

class PlayerPrefString final : public PlayerPref<std::string> {
public:
    PlayerPrefString(std::string key, std::string defaultValue) : PlayerPref(std::move(key), std::move(defaultValue)) {}
    std::string Value() const override;
    void SetValue(const std::string& value) override;
};

class PlayerPrefInt final : public PlayerPref<int32_t> {
public:
    PlayerPrefInt(std::string key, int32_t defaultValue) : PlayerPref(std::move(key), defaultValue) {}
    int32_t Value() const override;
    void SetValue(const int32_t& value) override;
};

class PlayerPrefFloat final : public PlayerPref<float> {
public:
    PlayerPrefFloat(std::string key, float defaultValue) : PlayerPref(std::move(key), defaultValue) {}
    float Value() const override;
    void SetValue(const float& value) override;
};

class PlayerPrefBool final : public PlayerPref<bool> {
public:
    PlayerPrefBool(std::string key, bool defaultValue) : PlayerPref(std::move(key), defaultValue) {}
    bool Value() const override;
    void SetValue(const bool& value) override;
};

// Absent (and unreadable) dates read as the default, which is itself "none" unless given.
class PlayerPrefDateTime final : public PlayerPref<std::optional<airport::DateTime>> {
public:
    PlayerPrefDateTime(std::string key, std::optional<airport::DateTime> defaultValue)
        : PlayerPref(std::move(key), defaultValue) {}
    std::optional<airport::DateTime> Value() const override;
    // Storing none deletes the key.
    void SetValue(const std::optional<airport::DateTime>& value) override;
};

}  // namespace Tinkerholt::Preferences
