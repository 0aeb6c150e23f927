#pragma once
// The buildable information popup: one instance for the whole game, hosting the shared part
// (name, picture, description, sell element, open/closed switch, details-tab title), the service
// buildings' common block and one content a buildable kind, each with up to four pages (general,
// upgrades, details, parking) switched by the tab toggles. The UI manager reaches it through
// IBuildableInformationPopup, which it sets when made.
//
// Every subscription of an opening ends when the popup hides; a content drops its bindings when
// bound again or hidden. References to buildables are weak. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/data/core/BuildableInfoPopupTab.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIPopup.h"
#include "rx/CompositeDisposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class Buildable;
class CustomToggle;
class EquipmentPopupInfoContainer;
class IUpgrade;
class PopupInfoDismantle;
class PopupInfoUpgrade;
class ServiceEquipmentPopupInfoCommon;
class SwitchActivationButton;

// How the container drives a content.
class IDetailPopupInfo {
public:
    virtual ~IDetailPopupInfo() = default;
    virtual void Hide() = 0;
    virtual void OpenGeneral() = 0;
    virtual void OpenDetails() = 0;
    virtual void OpenUpgrades() = 0;
    virtual void OpenParking() = 0;
    virtual bool HasDetails() const = 0;
    virtual bool HasUpgrades() const = 0;
    virtual bool HasParking() const = 0;
    virtual bool DisplayMainInformationOnDetails() const = 0;
    virtual rx::Observable<bool> IsUpgradeButtonInteractable() const = 0;
    virtual rx::Observable<bool> IsDetailsButtonInteractable() const = 0;
    virtual rx::Observable<bool> IsParkingButtonInteractable() const = 0;
};

// The base of every per-kind content, over any buildable (DetailPopupInfo<T> types it).
class DetailPopupInfoBase : public engine::MonoBehaviour, public IDetailPopupInfo {
public:
    static constexpr const char* kNoDetailsPage = "This popup has no details page!";
    static constexpr const char* kNoUpgradePage = "This popup has no upgrade page!";
    static constexpr const char* kNoParkingPage = "This popup has no parking page!";
    using UpgradeTemplate = std::function<PopupInfoUpgrade*(engine::Transform* parent)>;

    engine::ui::Canvas* _canvas = nullptr;
    engine::ui::Canvas* _generalCanvas = nullptr;
    engine::ui::Canvas* _upgradeCanvas = nullptr;
    engine::ui::Canvas* _servicesCanvas = nullptr;
    engine::ui::Canvas* _parkingCanvas = nullptr;
    engine::Transform* _upgradeLayout = nullptr;
    UpgradeTemplate _upgradeElement;
    PopupInfoDismantle* _sellButton = nullptr;
    bool _displayMainInformationInDetails = true;

    ~DetailPopupInfoBase() override { _compositDisposable.Dispose(); }

    void Display(Buildable* buildable);
    void Hide() override;
    void OpenGeneral() override;
    void OpenDetails() override;
    void OpenUpgrades() override;
    void OpenParking() override;
    bool HasDetails() const override { return _servicesCanvas != nullptr; }
    bool HasUpgrades() const override { return _upgradeCanvas != nullptr; }
    bool HasParking() const override { return _parkingCanvas != nullptr; }
    bool DisplayMainInformationOnDetails() const override { return _displayMainInformationInDetails; }
    rx::Observable<bool> IsUpgradeButtonInteractable() const override;
    rx::Observable<bool> IsDetailsButtonInteractable() const override;
    rx::Observable<bool> IsParkingButtonInteractable() const override;
    // Ends the bindings of the current display.
    virtual void Dispose() {
        _compositDisposable.Dispose();
        _compositDisposable = rx::CompositeDisposable();
    }

    Buildable* CurrentBuildable() const { return _buildable.Get(); }
    const std::vector<PopupInfoUpgrade*>& Upgrades() const { return _upgrades; }
    // The host, set when the popup is made (contents reach the shared part through it).
    void SetContainer(EquipmentPopupInfoContainer* container) { _container = container; }
    EquipmentPopupInfoContainer* Container() const { return _container; }

protected:
    virtual void InitializeBuildable(Buildable& buildable) = 0;
    virtual void OnDeselect(Buildable& buildable);
    void ClearUpgrades();
    void CreateUpgrade(IUpgrade* upgrade);
    void ClosePages();
    void OnDestroy() override { _compositDisposable.Dispose(); }
    // The bindings of the current display, ended by Dispose.
    rx::CompositeDisposable _compositDisposable;

private:
    engine::Ref<Buildable> _buildable;
    std::vector<PopupInfoUpgrade*> _upgrades;
    EquipmentPopupInfoContainer* _container = nullptr;
};

// Instantiated once for each kind, with the contents (BuildablePopupContents.cpp).
template <class T>
class DetailPopupInfo : public DetailPopupInfoBase {
public:
    T* Buildable() const;

protected:
    // Fills the content for one buildable of its kind.
    virtual void Initialize(T& buildable) = 0;
    void InitializeBuildable(airport::Buildable& buildable) final;
};

// The shared part: name, picture, the details tab's title and icon, the small title with the
// description, the sell element and, for equipment, the open/closed switch.
class BuildablePopupInfo : public engine::MonoBehaviour {
public:
    engine::ui::Text* _equipmentName = nullptr;
    engine::ui::Image* _equipmentImage = nullptr;
    PopupInfoDismantle* _sellButton = nullptr;
    SwitchActivationButton* _closeEquipmentButton = nullptr;
    engine::ui::Image* _detailsImage = nullptr;
    engine::ui::Text* _detailsTitle = nullptr;
    engine::ui::Text* _equipmentSmallTitle = nullptr;

    void Initialize(Buildable* buildable, EquipmentPopupInfoContainer* container);
    void UpdateMainImage(Buildable* buildable);
    void UpdateSprite() { UpdateMainImage(_buildable.Get()); }
    // When the popup's element becomes invisible: the buildable, if still there, is deselected.
    void CustomOnDisable();
    Buildable* CurrentBuildable() const { return _buildable.Get(); }
    std::string TypeName() const override { return "BuildablePopupInfo"; }

    // What the selection bar's action buttons say of a buildable id: the details tab's title key
    // and icon (the first open-information button on Details). Set by the selection bar when it
    // exists; none: the title is empty and the image has no sprite.
    struct DetailsTabInfo {
        std::string titleKey;
        std::string icon;
    };
    static std::function<std::optional<DetailsTabInfo>(const std::string& buildableId)>& DetailsTabSource();

private:
    engine::Ref<Buildable> _buildable;
};

class EquipmentPopupInfoContainer : public UIPopup, public IBuildableInformationPopup {
public:
    // The contents, by kind (the kind table's order); null for a kind whose content is not made.
    struct Contents {
        DetailPopupInfoBase* taxiway = nullptr;
        DetailPopupInfoBase* runway = nullptr;
        DetailPopupInfoBase* ramp = nullptr;
        DetailPopupInfoBase* generalAviationRamp = nullptr;
        DetailPopupInfoBase* fuelDepot = nullptr;
        DetailPopupInfoBase* fuelStation = nullptr;
        DetailPopupInfoBase* catering = nullptr;
        DetailPopupInfoBase* boardingDesk = nullptr;
        DetailPopupInfoBase* policeControl = nullptr;
        DetailPopupInfoBase* securityGate = nullptr;
        DetailPopupInfoBase* checkInDesk = nullptr;
        DetailPopupInfoBase* shop = nullptr;
        DetailPopupInfoBase* administrativeBuilding = nullptr;
        DetailPopupInfoBase* decoration = nullptr;
        DetailPopupInfoBase* vehicleDepot = nullptr;
        DetailPopupInfoBase* inspectionBuilding = nullptr;
    };
    struct Parts {
        BuildablePopupInfo* sharedBuildablePopup = nullptr;  // required
        ServiceEquipmentPopupInfoCommon* serviceEquipmentCommon = nullptr;
        Contents contents;
        CustomToggle* generalButton = nullptr;
        CustomToggle* upgradeButton = nullptr;
        CustomToggle* detailsButton = nullptr;
        CustomToggle* parkingButton = nullptr;
        engine::GameObject* sellParent = nullptr;
        engine::GameObject* mainInfos = nullptr;
        // The tabs and content area, hidden for a kind without a content (the plane hangar).
        engine::GameObject* contentArea = nullptr;
        engine::ui::Canvas* canvas = nullptr;  // on while the popup shows
    };

    EquipmentPopupInfoContainer(Orvelle::ScreenElement* element, Parts parts);
    ~EquipmentPopupInfoContainer() override;

    // IBuildableInformationPopup
    bool SetContent(Buildable* buildable, BuildableInfoPopupTab tab) override;
    void OpenThroughContainer() override;
    void CloseThroughContainer() override;
    bool IsOpen() const override { return IsInStack(); }
    Buildable* CurrentBuildable() const override;

    // Switches pages; a value outside the four tabs throws std::out_of_range.
    void OpenTab(BuildableInfoPopupTab tab);
    const rx::IReadOnlyReactiveProperty<BuildableInfoPopupTab>& CurrentTab() const { return _currentTab; }
    IDetailPopupInfo* CurrentPopup() const { return _currentPopup; }
    BuildablePopupInfo* SharedBuildablePopup() const { return _parts.sharedBuildablePopup; }
    const Parts& GetParts() const { return _parts; }
    // The content the kind table picks for a buildable (the hangar: none).
    DetailPopupInfoBase* ContentFor(Buildable* buildable) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    void UpdateCurrentPopup(DetailPopupInfoBase* content);
    void RaisePopupOpenEvent(Buildable& buildable);

    Parts _parts;
    rx::ReactiveProperty<BuildableInfoPopupTab> _currentTab{BuildableInfoPopupTab::General};
    IDetailPopupInfo* _currentPopup = nullptr;
    rx::CompositeDisposable _disposables;
    rx::CompositeDisposable _lifetime;
};

// The close button of the popup.
class CloseSelectionPopupInfoButton : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "CloseSelectionPopupInfoButton"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _listener = 0;
};

}  // namespace airport
