/*
 * Fills and switches the popup that describes a selected buildable. SetContent is the entry: it
 * fills the shared part and the service block, lets ContentFor pick the content for the
 * buildable's type, displays it, hides the one it replaces and opens the requested tab. The tab
 * toggles lead back into OpenTab, which tells the current content which page canvas to show.
 * SetContent has to come before the popup opens, because OpenActions binds the toggles to the
 * content chosen there. CloseActions hides that content, ends the opening's subscriptions and
 * deselects the buildable.
 */
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"

#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/scene/buildables/core/BuildableFinancialCategory.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/management/AdministrativeBuilding.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/IServiceEquipment.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/buildables/ServiceEquipmentPopupInfoCommon.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/GameEvent.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "platform/localization/Localization.h"
#include "rx/Observable.h"

namespace airport {
namespace {

// Accepts null, so callers can pass optional parts unchecked, and leaves an object alone that is
// already in the wanted state.
void SetActive(engine::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}
void EnableCanvas(engine::ui::Canvas* canvas, bool enabled) {
    if (canvas && canvas->Enabled() != enabled) canvas->SetEnabled(enabled);
}
// OpenTab also gets here from a toggle's own listener, so the toggle may already be selected.
void Select(CustomToggle* toggle) {
    if (toggle) toggle->SetSelected(true, false);
}

}  // namespace

// ---- DetailPopupInfoBase ----

void DetailPopupInfoBase::Display(Buildable* buildable) {
    // The order matters: the old bindings and rows go before the new ones are made, _buildable is
    // set before InitializeBuildable because CreateUpgrade reads it, and the canvas comes on once
    // the content is filled.
    Dispose();
    _buildable = buildable;
    ClearUpgrades();
    if (buildable) InitializeBuildable(*buildable);
    EnableCanvas(_canvas, true);
}

void DetailPopupInfoBase::Hide() {
    EnableCanvas(_canvas, false);
    // The reference is weak, so a buildable destroyed while shown is skipped here. _buildable
    // itself is kept, and CurrentBuildable still answers after hiding.
    if (Buildable* buildable = _buildable.Get()) OnDeselect(*buildable);
    ClearUpgrades();
    Dispose();
}

void DetailPopupInfoBase::OnDeselect(Buildable& buildable) { buildable.UnselectBuildable(); }

void DetailPopupInfoBase::ClearUpgrades() {
    // The rows are owned by this content. They are destroyed at once rather than later, so old
    // rows do not share the layout with those the next display creates.
    for (PopupInfoUpgrade* row : _upgrades)
        if (row) engine::Object::DestroyImmediate(row->gameObject());
    _upgrades.clear();
}

// Does nothing unless the upgrade, the row template and the layout are all there, so a content
// without an upgrade page may call it freely.
void DetailPopupInfoBase::CreateUpgrade(IUpgrade* upgrade) {
    if (!upgrade || !_upgradeElement || !_upgradeLayout) return;
    PopupInfoUpgrade* row = _upgradeElement(_upgradeLayout);
    if (!row) return;
    row->Init(upgrade, _sellButton, BuildableFinancialCategory(_buildable.Get()), false);
    // Every tutorial hook under the row points at its position in the list.
    row->SetFunnelIndex(static_cast<int>(_upgrades.size()));
    // Added after its index was taken from the list's size: the first row gets 0, the third gets
    // 2.
    _upgrades.push_back(row);
}

// Turns off the four page canvases but leaves _canvas, the content's own, as it is. The Open
// methods call this first so that one page shows at a time.
void DetailPopupInfoBase::ClosePages() {
    EnableCanvas(_generalCanvas, false);
    EnableCanvas(_servicesCanvas, false);
    EnableCanvas(_upgradeCanvas, false);
    EnableCanvas(_parkingCanvas, false);
}

void DetailPopupInfoBase::OpenGeneral() {
    ClosePages();
    EnableCanvas(_generalCanvas, true);
}

void DetailPopupInfoBase::OpenDetails() {
    // Checked before ClosePages, so a refused request logs an error and leaves the present page
    // showing. Upgrades and parking work the same way. The details page is the one in
    // _servicesCanvas.
    if (!HasDetails()) {
        engine::Debug::LogError(kNoDetailsPage);
        return;
    }
    ClosePages();
    EnableCanvas(_servicesCanvas, true);
}

void DetailPopupInfoBase::OpenUpgrades() {
    if (!HasUpgrades()) {
        engine::Debug::LogError(kNoUpgradePage);
        return;
    }
    ClosePages();
    EnableCanvas(_upgradeCanvas, true);
}

void DetailPopupInfoBase::OpenParking() {
    if (!HasParking()) {
        engine::Debug::LogError(kNoParkingPage);
        return;
    }
    ClosePages();
    EnableCanvas(_parkingCanvas, true);
}

// The defaults are streams of a single value: upgrades and parking follow whether the page exists,
// details is true. A content whose answer changes while shown overrides these with a live stream.
rx::Observable<bool> DetailPopupInfoBase::IsUpgradeButtonInteractable() const { return rx::Return(HasUpgrades()); }
rx::Observable<bool> DetailPopupInfoBase::IsDetailsButtonInteractable() const { return rx::Return(true); }
rx::Observable<bool> DetailPopupInfoBase::IsParkingButtonInteractable() const { return rx::Return(HasParking()); }

// ---- BuildablePopupInfo ----

std::function<std::optional<BuildablePopupInfo::DetailsTabInfo>(const std::string&)>& BuildablePopupInfo::DetailsTabSource() {
    // Returned by reference, so that the provider installs itself by assigning to it. A static
    // local is built on first use, which makes it independent of the order in which other files'
    // statics are initialized.
    static std::function<std::optional<DetailsTabInfo>(const std::string&)> source;
    return source;
}
namespace {
// Registers a reset that empties the source, so that no function set before a reset is called
// after it.
const RuntimeReset kReset("screens.BuildablePopupInfo", [] { BuildablePopupInfo::DetailsTabSource() = nullptr; });
}

// A null buildable clears the reference and returns, leaving the texts and pictures as they were.
void BuildablePopupInfo::Initialize(Buildable* buildable, EquipmentPopupInfoContainer* /*container*/) {
    _buildable = buildable;
    if (!buildable) return;
    if (_equipmentName) _equipmentName->SetText(buildable->BuildableName());
    UpdateMainImage(buildable);
    if (_sellButton) _sellButton->Init(buildable);
    const std::string id = buildable->BuildableId();
    std::optional<DetailsTabInfo> details;
    // Calling an empty std::function throws, hence the check. No source and no entry for this id
    // end alike: empty title, no icon.
    if (DetailsTabSource()) details = DetailsTabSource()(id);
    const std::string title = details ? platform::Localization::Translate(details->titleKey) : std::string();
    if (_detailsTitle) _detailsTitle->SetText(title);
    if (_detailsImage) {
        _detailsImage->sprite = details ? details->icon : std::string();
        // Without an icon it would draw as a bare square: it is not drawn then.
        _detailsImage->SetEnabled(!_detailsImage->sprite.empty());
    }
    const BuildableConfiguration* configuration = buildable->Configuration();
    const std::string description = configuration ? platform::Localization::Translate(configuration->Description()) : std::string();
    // With an empty title the coloured part is empty but the line break stays, so the description
    // keeps its place on the second line.
    if (_equipmentSmallTitle) _equipmentSmallTitle->SetText("<color=#b0b1e6>" + title + "</color><br>" + description);
    if (_closeEquipmentButton) {
        // The open/closed switch is for equipment; for other buildables it is hidden and not
        // initialized, so it must not be relied on to hold the current buildable.
        const bool equipment = dynamic_cast<IEquipment*>(buildable) != nullptr;
        SetActive(_closeEquipmentButton->gameObject(), equipment);
        if (equipment) _closeEquipmentButton->Init(buildable);
    }
}

void BuildablePopupInfo::UpdateMainImage(Buildable* buildable) {
    if (_equipmentImage && buildable) _equipmentImage->sprite = buildable->GetCurrentMiniature();
}

// CloseActions calls this after hiding the content. For a plane hangar, which has no content whose
// Hide would deselect it, this is the call that does so on closing.
void BuildablePopupInfo::CustomOnDisable() {
    if (Buildable* buildable = _buildable.Get()) buildable->UnselectBuildable();
}

// ---- EquipmentPopupInfoContainer ----

EquipmentPopupInfoContainer::EquipmentPopupInfoContainer(Orvelle::ScreenElement* element, Parts parts)
    : UIPopup(element), _parts(parts) {}

// Inside a destructor the virtual call resolves to this class's OnDestroy. It withdraws the popup
// from the UI manager even if the engine did not call OnDestroy before.
EquipmentPopupInfoContainer::~EquipmentPopupInfoContainer() { OnDestroy(); }

void EquipmentPopupInfoContainer::Awake() {
    UIPopup::Awake();
    EnableCanvas(_parts.canvas, false);
    // A new kind's content has to be added to this list as well as to ContentFor; otherwise it
    // gets no container and its canvas is not turned off at the start.
    for (DetailPopupInfoBase* content :
         {_parts.contents.taxiway, _parts.contents.runway, _parts.contents.ramp, _parts.contents.generalAviationRamp,
          _parts.contents.fuelDepot, _parts.contents.fuelStation, _parts.contents.catering, _parts.contents.boardingDesk,
          _parts.contents.policeControl, _parts.contents.securityGate, _parts.contents.checkInDesk, _parts.contents.shop,
          _parts.contents.administrativeBuilding, _parts.contents.decoration, _parts.contents.vehicleDepot,
          _parts.contents.inspectionBuilding})
        if (content) {
            content->SetContainer(this);
            EnableCanvas(content->_canvas, false);
        }
    UIManager::SetBuildableInformationPopup(this);
}

void EquipmentPopupInfoContainer::OnDestroy() {
    // _disposables holds the subscriptions of one opening, _lifetime the toggle listeners, which
    // last as long as the popup.
    _disposables.Dispose();
    _lifetime.Dispose();
    // Compared first, so that another popup registered since then keeps its place.
    if (UIManager::BuildableInformationPopup() == this) UIManager::SetBuildableInformationPopup(nullptr);
    UIPopup::OnDestroy();
}

Buildable* EquipmentPopupInfoContainer::CurrentBuildable() const {
    return _parts.sharedBuildablePopup ? _parts.sharedBuildablePopup->CurrentBuildable() : nullptr;
}

// The first cast that succeeds decides, so a type derived from another one in the list must be
// tested before its base. A null buildable fails each cast and gets the decoration content.
DetailPopupInfoBase* EquipmentPopupInfoContainer::ContentFor(Buildable* buildable) const {
    const Contents& c = _parts.contents;
    // Kinds whose own content comes with a later screen (fuel depot, fuel station, catering
    // building, vehicle depot, inspection building) show the shared part over the decoration
    // content until theirs is made.
    auto orDecoration = [&c](DetailPopupInfoBase* content) { return content ? content : c.decoration; };
    if (dynamic_cast<Taxiway*>(buildable)) return orDecoration(c.taxiway);
    if (dynamic_cast<Runway*>(buildable)) return orDecoration(c.runway);
    if (dynamic_cast<Ramp*>(buildable)) return orDecoration(c.ramp);
    if (dynamic_cast<GeneralAviationRamp*>(buildable)) return orDecoration(c.generalAviationRamp);
    if (dynamic_cast<FuelDepot*>(buildable)) return orDecoration(c.fuelDepot);
    if (dynamic_cast<FuelStation*>(buildable)) return orDecoration(c.fuelStation);
    if (dynamic_cast<CateringBuilding*>(buildable)) return orDecoration(c.catering);
    if (dynamic_cast<BoardingDesk*>(buildable)) return orDecoration(c.boardingDesk);
    if (dynamic_cast<PoliceControl*>(buildable)) return orDecoration(c.policeControl);
    if (dynamic_cast<SecurityGate*>(buildable)) return orDecoration(c.securityGate);
    if (dynamic_cast<Shop*>(buildable)) return orDecoration(c.shop);
    if (dynamic_cast<CheckInDesk*>(buildable)) return orDecoration(c.checkInDesk);
    if (dynamic_cast<AdministrativeBuilding*>(buildable)) return orDecoration(c.administrativeBuilding);
    if (dynamic_cast<VehicleDepot*>(buildable)) return orDecoration(c.vehicleDepot);
    if (dynamic_cast<InspectionBuilding*>(buildable)) return orDecoration(c.inspectionBuilding);
    // Must stay above the last return, which would otherwise give the hangar the decoration
    // content.
    if (dynamic_cast<PlaneHangar*>(buildable)) return nullptr;
    return c.decoration;
}

// Returns true once the popup is filled for the buildable, and false when there is nothing for it
// to show: a null buildable or one still under construction. In both false cases the present
// content is untouched.
bool EquipmentPopupInfoContainer::SetContent(Buildable* buildable, BuildableInfoPopupTab tab) {
    if (!buildable) return false;
    if (buildable->CurrentBuilderStatus() == BuilderStatus::BeingConstructed) {
        // A construction opens the speed-up popup instead.
        UIManager::OpenBuildableSpeedUpPopup(buildable);
        return false;
    }
    // Set before the service block is refreshed, since Refresh receives _currentTab and should
    // find the requested tab in it.
    _currentTab.SetValue(tab);
    _disposables.Dispose();
    // A disposed composite ends at once whatever is added to it, so a fresh one takes its place
    // for later subscriptions.
    _disposables = rx::CompositeDisposable();
    if (_parts.sharedBuildablePopup) _parts.sharedBuildablePopup->Initialize(buildable, this);
    if (_parts.serviceEquipmentCommon) {
        if (auto* service = dynamic_cast<IServiceEquipment*>(buildable))
            _parts.serviceEquipmentCommon->Refresh(buildable, service, _currentTab);
        else
            _parts.serviceEquipmentCommon->HideAllServiceRelatedDetails();
    }
    // From here the order counts: the content is displayed, then made current, and then OpenTab
    // acts on the current one.
    DetailPopupInfoBase* content = ContentFor(buildable);
    if (content) {
        SetActive(_parts.contentArea, true);
        content->Display(buildable);
        UpdateCurrentPopup(content);
    } else {
        // A plane hangar shows the shared part alone: the previous kind's content is not left
        // current behind it.
        if (_currentPopup) _currentPopup->Hide();
        _currentPopup = nullptr;
        SetActive(_parts.contentArea, false);
    }
    OpenTab(tab);
    RaisePopupOpenEvent(*buildable);
    return true;
}

// Finds the event by the name in the configuration among the loaded GameEvent objects. No
// configuration, an empty name or no match raises nothing, and of several events with the same
// name the first found is raised.
void EquipmentPopupInfoContainer::RaisePopupOpenEvent(Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (!configuration || configuration->PopupOpenEvent().empty()) return;
    for (GameEvent* gameEvent : engine::Resources::FindObjectsOfTypeAll<GameEvent>())
        if (gameEvent && gameEvent->Name() == configuration->PopupOpenEvent()) {
            gameEvent->Raise();
            return;
        }
}

void EquipmentPopupInfoContainer::UpdateCurrentPopup(DetailPopupInfoBase* content) {
    // A content reused for another buildable of its kind is not hidden: that would destroy the
    // rows Display has just made and deselect the buildable just shown.
    if (_currentPopup && _currentPopup != content) _currentPopup->Hide();
    _currentPopup = content;
    // Toggles for pages this content lacks are hidden. A content with an upgrade canvas but no
    // details or parking canvas shows General and Upgrades. The content must not be null here.
    if (_parts.upgradeButton) SetActive(_parts.upgradeButton->gameObject(), content->HasUpgrades());
    if (_parts.detailsButton) SetActive(_parts.detailsButton->gameObject(), content->HasDetails());
    if (_parts.parkingButton) SetActive(_parts.parkingButton->gameObject(), content->HasParking());
    if (_parts.generalButton) SetActive(_parts.generalButton->gameObject(), true);
}

// Reached from SetContent and from the toggles. Besides the page it sets the surroundings: General
// and Upgrades show the sell element and the main information, Details hides the sell element,
// Parking hides both.
void EquipmentPopupInfoContainer::OpenTab(BuildableInfoPopupTab tab) {
    _currentTab.SetValue(tab);
    switch (tab) {
        case BuildableInfoPopupTab::General:
            if (_currentPopup) _currentPopup->OpenGeneral();
            SetActive(_parts.sellParent, true);
            SetActive(_parts.mainInfos, true);
            Select(_parts.generalButton);
            return;
        case BuildableInfoPopupTab::Upgrades:
            if (_currentPopup) _currentPopup->OpenUpgrades();
            SetActive(_parts.sellParent, true);
            SetActive(_parts.mainInfos, true);
            Select(_parts.upgradeButton);
            return;
        case BuildableInfoPopupTab::Details:
            if (_currentPopup) _currentPopup->OpenDetails();
            SetActive(_parts.sellParent, false);
            // The content decides whether the main information stays beside its details; with no
            // content it stays.
            SetActive(_parts.mainInfos, !_currentPopup || _currentPopup->DisplayMainInformationOnDetails());
            Select(_parts.detailsButton);
            return;
        case BuildableInfoPopupTab::Parking:
            if (_currentPopup) _currentPopup->OpenParking();
            SetActive(_parts.sellParent, false);
            SetActive(_parts.mainInfos, false);
            Select(_parts.parkingButton);
            return;
    }
    // The four cases return, so this is reached by a value outside the enumeration's tabs, for
    // instance one cast from an integer.
    throw std::out_of_range("BuildableInfoPopupTab");
}

void EquipmentPopupInfoContainer::OpenThroughContainer() {
    UIPopupContainer* container = Container();
    if (IsInStack()) {
        // Already up with its new content: the other popups close, this one is not closed and
        // opened again (that would hide the content just shown).
        if (!container) return;
        // Collected first and closed afterwards, because closing a popup can change the list of
        // active popups while it is being walked.
        std::vector<UIPopup*> others;
        for (int i = 0; i < container->ActivePopupCount(); ++i)
            if (UIPopup* popup = container->ActivePopups()[i]; popup != this) others.push_back(popup);
        for (UIPopup* popup : others) container->CloseUiPopup(popup);
        return;
    }
    if (container)
        container->OpenUiPopup(this, true);
    else
        Open();
}

void EquipmentPopupInfoContainer::CloseThroughContainer() {
    if (UIPopupContainer* container = Container())
        container->CloseUiPopup(this);
    else
        Close();
}

void EquipmentPopupInfoContainer::InitializeActions() {
    // A switch of tabs can report one toggle going off and another going on; reacting to the
    // second alone opens one page per switch.
    auto follow = [this](CustomToggle* toggle, BuildableInfoPopupTab tab) {
        if (!toggle) return;
        const int id = toggle->OnValueChanged().AddListener([this, tab](bool on) {
            if (on) OpenTab(tab);
        });
        // The listener captures this popup by plain pointer, so it has to be removed when the
        // popup goes. The toggle is held weakly because it may be destroyed first.
        _lifetime.Add(rx::Disposable::Create([toggle = engine::Ref<CustomToggle>(toggle), id] {
            if (CustomToggle* t = toggle.Get()) t->OnValueChanged().RemoveListener(id);
        }));
    };
    follow(_parts.generalButton, BuildableInfoPopupTab::General);
    follow(_parts.detailsButton, BuildableInfoPopupTab::Details);
    follow(_parts.upgradeButton, BuildableInfoPopupTab::Upgrades);
    follow(_parts.parkingButton, BuildableInfoPopupTab::Parking);
}

void EquipmentPopupInfoContainer::OpenActions() {
    EnableCanvas(_parts.canvas, true);
    // Without a content, as for the hangar, there are no page streams to follow.
    if (!_currentPopup) return;
    auto bind = [this](rx::Observable<bool> stream, CustomToggle* toggle) {
        if (!toggle) return;
        // Kept in _disposables, so CloseActions ends it and the next opening binds to whichever
        // content is current then.
        _disposables.Add(stream.Subscribe([toggle = engine::Ref<CustomToggle>(toggle)](const bool& interactable) {
            if (CustomToggle* t = toggle.Get()) t->SetInteractable(interactable);
        }));
    };
    bind(_currentPopup->IsUpgradeButtonInteractable(), _parts.upgradeButton);
    bind(_currentPopup->IsDetailsButtonInteractable(), _parts.detailsButton);
    bind(_currentPopup->IsParkingButtonInteractable(), _parts.parkingButton);
}

void EquipmentPopupInfoContainer::CloseActions() {
    EnableCanvas(_parts.canvas, false);
    // Hiding clears the content's rows and bindings and deselects its buildable. The pointer is
    // kept, so CurrentPopup still names this content after closing.
    if (_currentPopup) _currentPopup->Hide();
    _disposables.Dispose();
    _disposables = rx::CompositeDisposable();
    if (_parts.serviceEquipmentCommon) _parts.serviceEquipmentCommon->EndBinding();
    if (_parts.sharedBuildablePopup) _parts.sharedBuildablePopup->CustomOnDisable();
}

// ---- CloseSelectionPopupInfoButton ----

void CloseSelectionPopupInfoButton::Awake() {
    // The id is kept for OnDestroy, which needs it to remove this listener.
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
        _listener = button->onClick.AddListener([] { UIManager::CloseBuildableInformationPopup(); });
}

void CloseSelectionPopupInfoButton::OnDestroy() {
    // An id of 0 means that no listener was added, as when Awake found no button on the object.
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>(); button && _listener) button->onClick.RemoveListener(_listener);
    _listener = 0;
}

}  // namespace airport
