#pragma once
// The player profile window: the player panel (editable name, level, experience bar, haul
// licences, what the next level unlocks), the airport panel (editable name, flights, passengers,
// capacity, workers, satisfactions, services in operation) and the coupon field, whose code goes to
// the backend's "CouponRedeem" function; a granted coupon shows its shop bundle. Opened as the
// window UIWindowId::Profile (UIManager::OpenProfileScreen, the header's profile button, the U
// key). Both panels are rebuilt at each opening; the names are stored at every keystroke.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/data/config/ScreenConfig.h"
#include "game/screens/framework/TypedScreens.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
namespace platform {
struct BackendError;
}

// One haul licence: green contour and opaque haul image when obtained, else both translucent white.
class PlayerProfileFlightLicense : public engine::MonoBehaviour {
public:
    engine::ui::Image* contourImage = nullptr;
    engine::ui::Image* haulTypeImage = nullptr;
    engine::GameObject* obtainedImage = nullptr;
    void SetAsUnlocked(bool unlocked);
    std::string TypeName() const override { return "PlayerProfileFlightLicense"; }
};

class PlayerProfileNextLevelUnlock : public engine::MonoBehaviour {
public:
    engine::ui::Image* nextLevelUnlockImage = nullptr;
    std::string TypeName() const override { return "PlayerProfileNextLevelUnlock"; }
};

class PlayerProfileOperationalService : public engine::MonoBehaviour {
public:
    engine::ui::Image* operationalServiceImage = nullptr;
    std::string TypeName() const override { return "PlayerProfileOperationalService"; }
};

class PlayerProfile : public TypedUIWindow<WindowConfig> {
public:
    static constexpr const char* kFeatureId = "player_profile_window";
    static constexpr const char* kCouponFunction = "CouponRedeem";
    static constexpr const char* kCouponParameter = "code";
    static constexpr const char* kUniqueIdText = "TBD";
    static constexpr const char* kXpSpriteTag = "<sprite=12 tint=1>";

    struct Parts {
        engine::ui::InputField* _playerInfoNameInput = nullptr;
        engine::ui::Text* _playerInfoLevelBadge = nullptr;
        engine::ui::Text* _playerInfoUniqueId = nullptr;
        engine::ui::Text* _playerInfoLevel = nullptr;
        engine::ui::Text* _playerInfoXp = nullptr;
        engine::ui::Text* _playerInfoHauls = nullptr;
        engine::ui::Slider* _playerInfoXpSlider = nullptr;
        PlayerProfileFlightLicense* _shortHaulLicense = nullptr;
        PlayerProfileFlightLicense* _mediumHaulLicense = nullptr;
        PlayerProfileFlightLicense* _longHaulLicense = nullptr;
        engine::Transform* _playerInfoNextLevelUnlocksHolder = nullptr;
        engine::ui::InputField* _airportInfoNameInput = nullptr;
        engine::ui::Text* _airportInfoTotalFlights = nullptr;
        engine::ui::Text* _airportInfoCommercialFlights = nullptr;
        engine::ui::Text* _airportInfoGaFlights = nullptr;
        engine::ui::Text* _airportInfoTotalPassengers = nullptr;
        engine::ui::Text* _airportInfoPaxSaturationLimit = nullptr;
        engine::ui::Text* _airportInfoOutsideConstructionsLimit = nullptr;
        engine::ui::Text* _airportInfoInsideConstrutionsLimit = nullptr;
        engine::ui::Text* _airportInfoAirlinesSatisfaction = nullptr;
        engine::ui::Text* _airportInfoPaxSatisfaction = nullptr;
        engine::Transform* _airportInfoServicesHolder = nullptr;
        // The item templates: each makes one item under the holder, at its index in the row.
        std::function<PlayerProfileNextLevelUnlock*(engine::Transform* holder, int index)> _nextLevelUnlockObject;
        std::function<PlayerProfileOperationalService*(engine::Transform* holder, int index)> _operationalServiceObject;
        engine::ui::InputField* _couponInput = nullptr;
        engine::ui::Button* _couponButton = nullptr;
    };

    PlayerProfile(Orvelle::ScreenElement* element, const WindowConfig* config, Parts parts)
        : TypedUIWindow<WindowConfig>(element, config), parts_(parts) {}
    const Parts& GetParts() const { return parts_; }

    void RefreshPlayerInfo();
    void RefreshAirportInfo();
    void OnClickSendCoupon();

    static void PlayerNameInputValueChanged(const engine::ui::InputField& input);
    static void AirportNameInputValueChanged(const engine::ui::InputField& input);

    // "{0} %" of the satisfaction taken to the nearest whole number, halves to the even one.
    static std::string AirlinesSatisfactionText(float satisfaction);
    // Boarded over theoretically boarded as a percentage, "-" when none could have boarded.
    static std::string PaxSatisfactionText(int64_t boarded, int64_t theoreticalBoarded);
    // The localization key of a coupon's failure reason; empty for a reason outside the four.
    static std::string CouponErrorKey(const std::string& reason);
    // The last word of an error message (split at spaces).
    static std::string LastWord(const std::string& message);
    // The backend's answers, with the code that was sent (the field may have changed since).
    static void OnCouponRedeemed(const std::string& code, const std::string& functionResult, int64_t milliseconds);
    static void OnCouponFailed(const std::string& code, const platform::BackendError& error);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OpenActions() override;

private:
    void RefreshNextLevelUnlocks(int32_t level);
    void RefreshServices();
    Parts parts_;
    rx::CompositeDisposable tied_;
    int couponListener_ = -1;
};

struct PlayerProfileUi {
    // The window under `parent` (a screen canvas), registered as UIWindowId::Profile, with the U
    // key that opens it from the homepage.
    static PlayerProfile* CreateInScene(engine::Transform* parent);
    static PlayerProfile* Window();
};

}  // namespace airport
