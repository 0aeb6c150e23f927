#pragma once
// The popups that tell the player what was just received: the base (a title and one continue
// button that closes it; each kind empties itself on closing), the reward line, the shop's
// purchase-done popup with its reveal, and the UI manager's opening of it. The callers grant and
// save before any of these opens: a popup only shows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "game/scene/ui/AirlinePassRewardPopupSlot.h"
#include "game/scene/ui/StorePurchaseDonePopupSlot.h"
#include "game/scene/views/ambience/PopupReveal.h"
#include "game/screens/framework/UIPopup.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopHooks.h"
#include "rx/Disposable.h"

namespace airport {

class IAPPurchaseAudio;
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}

class Airline;
class AircraftModel;
struct AirlinePassReward;
class BuildableConfiguration;
class BuildableSkin;
class CurrencyInfo;
enum class HaulType;

// The base of the reward popups.
class UIRewardPopup : public UIPopup {
public:
    static constexpr const char* kButtonTextKey = "IAP/PurchaseDone/ButtonText";
    struct BaseParts {
        engine::ui::Button* button = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* buttonText = nullptr;
    };
    UIRewardPopup(Orvelle::ScreenElement* element, BaseParts parts, ScreenLayer layer = ScreenLayer::Popup)
        : UIPopup(element, layer), _base(parts) {}
    ~UIRewardPopup() override;

    // The title, and the button's translated "Continue".
    void SetBasePopupData(const std::string& title);
    // Empties what the kind filled; runs as the popup closes.
    virtual void Clear() = 0;
    const BaseParts& Base() const { return _base; }

protected:
    void InitializeActions() override;
    void OpenActions() override {}
    void CloseActions() override { Clear(); }

private:
    BaseParts _base;
    int _buttonListener = 0;
    // The button the listener went on, by handle: the button's object (a child) may be freed
    // before this component when the popup's hierarchy goes down.
    engine::Ref<engine::ui::Button> _listenedButton;
};

// One reward line: a title, a description, an icon, and the mark of a temporary reward.
class UIRewardDetail : public engine::MonoBehaviour {
public:
    static constexpr const char* kDelivererIcon = "Icons/SP_Icon_Delivery";
    static constexpr const char* kWorkerIcon = "Icons/SP_Icon_Worker1";
    static constexpr const char* kSkinIcon = "Icons/SP_Icon_Skin";

    struct Content {
        std::string title;
        std::string description;
        std::string icon;  // the sprite's name
        bool temporary = false;
        bool operator==(const Content&) const = default;
    };
    struct Parts {
        engine::ui::Text* title = nullptr;
        engine::ui::Text* description = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::GameObject* temporaryDisplay = nullptr;  // may be absent
        engine::ui::CanvasGroup* canvasGroup = nullptr;  // what the reveal fades in
    };
    explicit UIRewardDetail(Parts parts) : _parts(parts) {}
    ~UIRewardDetail() override;

    // What each kind of line shows.
    static Content CurrencyContent(const CurrencyInfo& currency, int32_t count);
    static Content WorkerContent(bool isDeliverer, bool isTemporary, int32_t count, int32_t durationSeconds);
    static Content BuildableContent(const BuildableConfiguration& buildable);
    static Content SkinContent(const BuildableSkin& skin);

    void Init(const Content& content);
    void InitCurrency(const CurrencyInfo& currency, int32_t count) { Init(CurrencyContent(currency, count)); }
    void InitWorker(bool isDeliverer, bool isTemporary, int32_t count, int32_t duration) {
        Init(WorkerContent(isDeliverer, isTemporary, count, duration));
    }
    void InitBuildable(const BuildableConfiguration& buildable) { Init(BuildableContent(buildable)); }
    void InitSkin(const BuildableSkin& skin) { Init(SkinContent(skin)); }

    const Content& Shown() const { return _shown; }
    const Parts& GetParts() const { return _parts; }
    std::string TypeName() const override { return "UIRewardDetail"; }

private:
    Parts _parts;
    Content _shown;
};

// What the reward popups' reveals share: the backgrounds fade in to the colours they were made
// with, the gold lines and the titles slide in from either side (the titles from transparent to
// their colours), the shine lights up. Each kind adds its own parts. (The design's layout-group
// switch and particles have no stand-in: these trees lay themselves out and draw no particles.)
class UIRewardRevealAnimation : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* rewardImage = nullptr;
        engine::ui::Image* shineImage = nullptr;
        engine::ui::RectTransform* topLineImage = nullptr;
        engine::ui::RectTransform* bottomLineImage = nullptr;
        engine::ui::Image* fadeBackgroundImage = nullptr;
        engine::ui::Image* backgroundImage = nullptr;
        engine::ui::Text* bigTitleText = nullptr;
        engine::ui::Text* subTitleText = nullptr;
    };
    static constexpr float kLineY = 2;

    explicit UIRewardRevealAnimation(Parts parts);
    ~UIRewardRevealAnimation() override;
    const Parts& Shared() const { return _shared; }
    const engine::Color& SavedBackgroundColor() const { return _backgroundColor; }

protected:
    // Everything shared at its start: transparent reward image, shine and titles (their places
    // kept), the lines and titles out of sight, the backgrounds clear, the layout disabled.
    void PlaceSharedStart();
    // The shared tweens, all started together.
    void PlaySharedTweens();

private:
    popup_reveal::SidePair Lines() const;
    popup_reveal::SidePair Titles() const;

    Parts _shared;
    engine::Color _fadeBackgroundColor;
    engine::Color _backgroundColor;
    engine::Color _bigTitleColor;
    engine::Color _subTitleColor;
    engine::Vector2 _bigTitleTextBasePos;
    engine::Vector2 _subTitleTextBasePos;
    bool _basePositionsSaved = false;
};

// The purchase-done popup's reveal: the shared one, the reward image shrinking into place, the
// lines one after the other, the continue button growing from a sliver while its flash fades.
class UIStorePurchaseAnimationPopup : public UIRewardRevealAnimation {
public:
    struct Parts {
        UIRewardRevealAnimation::Parts shared;
        engine::Transform* validateButton = nullptr;
        engine::ui::Image* flashButtonImage = nullptr;
    };
    explicit UIStorePurchaseAnimationPopup(Parts parts) : UIRewardRevealAnimation(parts.shared), _parts(parts) {}
    ~UIStorePurchaseAnimationPopup() override;

    // Puts everything at its start, keeps the lines to reveal, and plays the reveal.
    void InitAnimation(std::vector<UIRewardDetail*> rewardLines);
    void OpenAnimation();
    void StopAnimation();
    const std::vector<UIRewardDetail*>& RewardItems() const { return _rewardItemsList; }
    std::string TypeName() const override { return "UIStorePurchaseAnimationPopup"; }

private:
    popup_reveal::ButtonFlash ValidateButton() const;
    Parts _parts;
    std::vector<UIRewardDetail*> _rewardItemsList;
};

// The airline-pass reward popup's reveal: the shared one, the reward fading in, and the "tap to
// continue" text pulsing without end.
class UIAirlinePassRewardAnimationPopup : public UIRewardRevealAnimation {
public:
    struct Parts {
        UIRewardRevealAnimation::Parts shared;
        engine::GameObject* canvas = nullptr;
        engine::ui::CanvasGroup* rewardCanvasGroup = nullptr;
        engine::ui::Text* tapText = nullptr;
    };
    explicit UIAirlinePassRewardAnimationPopup(Parts parts);
    ~UIAirlinePassRewardAnimationPopup() override;

    void InitAnimation();
    void OpenAnimation();
    void StopAnimation();
    // How many times the reveal was started (what tests read).
    int Started() const { return _started; }
    const Parts& GetParts() const { return _parts; }
    std::string TypeName() const override { return "UIAirlinePassRewardAnimationPopup"; }

private:
    Parts _parts;
    engine::Color _tapToContinueColor;
    int _started = 0;
};

// What a completed purchase gave: a special pack's first four items on the left and the others
// on the right, any other bundle's items in one column at the bottom.
class UIStorePurchaseDonePopup : public UIRewardPopup, public IStorePurchaseDonePopup {
public:
    static constexpr int kLeftColumnItems = 4;
    static constexpr const char* kUnsupportedType = "Item type not supported! Type is ";
    // The purchase sounds of the sound banks: a hard-currency pack's and a special pack's.
    static constexpr const char* kBasePackEvent = "event:/UI/Purchase";
    static constexpr const char* kSpecialPackEvent = "event:/UI/SpecialPackPurchase";

    struct Parts {
        engine::ui::Text* description = nullptr;
        engine::Transform* leftLayout = nullptr;
        engine::Transform* rightLayout = nullptr;
        engine::Transform* bottomLayout = nullptr;
        engine::ui::Image* image = nullptr;
        UIStorePurchaseAnimationPopup* animation = nullptr;
        // The purchase sound (may be absent: no sound).
        IAPPurchaseAudio* iapPurchaseAudio = nullptr;
        // Makes one reward line under the layout (the line's template).
        std::function<UIRewardDetail*(engine::Transform* layout, int index)> detail;
    };
    UIStorePurchaseDonePopup(Orvelle::ScreenElement* element, BaseParts base, Parts parts)
        : UIRewardPopup(element, base), _p(std::move(parts)) {}
    ~UIStorePurchaseDonePopup() override;

    void SetContent(const std::string& title, const std::string& description, const std::string& imageUrl, BundleType type,
                    const std::vector<BundleItem>& items, std::optional<int64_t> duration, bool withFirstPurchaseBonus);
    void Clear() override;
    // The purchase sound of the bundle type, when the popup has an audio component.
    void TriggerAudio(BundleType bundleType);

    // IStorePurchaseDonePopup: opened, then filled; the request's callback runs once it leaves
    // the screen stack.
    void OpenWith(StorePurchaseDonePopupRequest request) override;
    bool IsShown() const override { return IsInStack(); }
    // The continue button's press (what a player's tap does).
    void Continue();

    // The lines of the last content, by layout, in order.
    const std::vector<UIRewardDetail*>& LeftLines() const { return _left; }
    const std::vector<UIRewardDetail*>& RightLines() const { return _right; }
    const std::vector<UIRewardDetail*>& BottomLines() const { return _bottom; }
    // The address of the picture the popup shows, as the bundle gives it.
    const std::string& ImageAddress() const { return _imageUrl; }
    // What is fetched for it: a plain path ("folder/name.png") on the image host, or an address of
    // such a path already on it; anything else (another host, "..", odd characters) is not
    // fetched, with a warning. Empty: nothing (also while no host is set).
    static std::string PictureAddress(const std::string& imageUrl);
    const Parts& GetParts() const { return _p; }

    // Under `parent` (a canvas of its own, over the windows); sets itself as the UI manager's
    // purchase-done popup. With `playForPlayer` (nobody to tap: headless, auto-play) each opening
    // closes itself on the next frame.
    static UIStorePurchaseDonePopup* CreateInScene(engine::Transform* parent, bool playForPlayer);

protected:
    void OnDestroy() override;

private:
    UIRewardDetail* CreateItem(const BundleItem& item, engine::Transform* layout, std::vector<UIRewardDetail*>& into,
                               std::optional<int64_t> duration, bool withFirstPurchaseBonus);

    Parts _p;
    std::vector<UIRewardDetail*> _left;
    std::vector<UIRewardDetail*> _right;
    std::vector<UIRewardDetail*> _bottom;
    std::string _imageUrl;
    bool _playForPlayer = false;
    rx::Disposable _closing;
    rx::Disposable _imageLoad;
};

// Shown once an airline-pass rank's reward was collected: the rank in its title, the airline's
// logo, the reward's picture and amount by its kind, then the reveal.
class UIAirlinePassRewardPopup : public UIRewardPopup, public IAirlinePassRewardPopup {
public:
    static constexpr const char* kTitleKey = "Popup/AirlinePassReward/Title";
    static constexpr const char* ExperienceIconPath = "Common/SP_Common_Xp";
    static constexpr const char* DeliveryPath = "Icons/SP_Icon_Delivery";
    static constexpr const char* WorkerPath = "Icons/SP_Icon_Worker1";
    static constexpr const char* DutyFreePath = "Icons/SP_Icon_Category_DutyFree";
    static constexpr const char* BlueprintPath = "Icons/SP_Icon_Blueprint";
    static constexpr const char* kCouldNotSet = "Could not set reward of type ";

    // The backgrounds' looks (the pack has no materials: a tint stands for each).
    static constexpr engine::Color kRewardDefaultMaterial{0.16f, 0.25f, 0.42f, 1.0f};
    static constexpr engine::Color kBlueprintMaterial{0.10f, 0.36f, 0.72f, 1.0f};

    struct Parts {
        engine::ui::Image* airlineIcon = nullptr;
        engine::ui::Text* rewardText = nullptr;
        engine::ui::Image* currencyImage = nullptr;
        engine::ui::Image* buildableImage = nullptr;
        engine::ui::Image* rewardIcon = nullptr;
        engine::ui::Image* rewardBackground = nullptr;
        engine::GameObject* blueprintGrid = nullptr;
        UIAirlinePassRewardAnimationPopup* animation = nullptr;
    };
    UIAirlinePassRewardPopup(Orvelle::ScreenElement* element, BaseParts base, Parts parts)
        : UIRewardPopup(element, base), _p(parts) {}
    ~UIAirlinePassRewardPopup() override;

    void SetContent(const AirlinePassReward& airlinePassReward, const Airline& airline);
    // False (the error logged, no reveal) for a type the popup cannot show.
    bool SetRewardData(const AirlinePassReward& airlinePassReward);
    void Clear() override;

    // IAirlinePassRewardPopup.
    bool IsShown() const override { return IsInStack(); }
    void OpenWith(const AirlinePassReward& reward, const Airline& airline) override;

    const Parts& GetParts() const { return _p; }
    const Airline* ShownAirline() const { return _airline; }
    bool BlueprintMaterialOn() const { return _blueprintMaterialOn; }

    // Under `parent`; sets itself as the UI manager's airline-pass reward popup. With
    // `playForPlayer` each opening closes itself on the next frame.
    static UIAirlinePassRewardPopup* CreateInScene(engine::Transform* parent, bool playForPlayer);

protected:
    void OnDestroy() override;

private:
    void ShowPicture(engine::ui::Image* image, const std::string& sprite);

    Parts _p;
    const Airline* _airline = nullptr;
    bool _blueprintMaterialOn = false;
    bool _playForPlayer = false;
};

// One aircraft an unlocked airline brings: its picture in the airline's livery, name and haul.
class UIAircraftRewardDetail : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* aircraftImage = nullptr;
        engine::ui::Text* haul = nullptr;
        engine::ui::Image* haulIcon = nullptr;
        engine::ui::Text* aircraftName = nullptr;
    };
    explicit UIAircraftRewardDetail(Parts parts) : _parts(parts) {}
    ~UIAircraftRewardDetail() override;
    void Init(const AircraftModel& model, const Airline& airline);
    // The translated haul; another haul type logs an error and gives the empty text.
    static std::string GetHaulText(HaulType haulType);
    const Parts& GetParts() const { return _parts; }
    std::string TypeName() const override { return "UIAircraftRewardDetail"; }

private:
    Parts _parts;
};

// Shown when an airline is unlocked: its logo and one line per aircraft model it flies.
class UIAirlineUnlockRewardPopup : public UIRewardPopup {
public:
    static constexpr const char* kTitleKey = "Menus/AirlineUnlock/RewardTitle";
    struct Parts {
        engine::ui::Image* airlineImage = nullptr;
        engine::Transform* layoutGroup = nullptr;
        std::function<UIAircraftRewardDetail*(engine::Transform* layout, int index)> aircraftReward;
    };
    UIAirlineUnlockRewardPopup(Orvelle::ScreenElement* element, BaseParts base, Parts parts)
        : UIRewardPopup(element, base), _p(std::move(parts)) {}
    ~UIAirlineUnlockRewardPopup() override;

    void SetContent(const Airline& airline);
    void Clear() override;
    const std::vector<UIAircraftRewardDetail*>& Lines() const { return _lines; }
    const Parts& GetParts() const { return _p; }

    // Under `parent`; opens at each airline unlock, filled with that airline. With
    // `playForPlayer` each opening closes itself on the next frame.
    static UIAirlineUnlockRewardPopup* CreateInScene(engine::Transform* parent, bool playForPlayer);

protected:
    void OnDestroy() override;

private:
    Parts _p;
    std::vector<UIAircraftRewardDetail*> _lines;
    rx::Disposable _unlocks;
};

}  // namespace airport
