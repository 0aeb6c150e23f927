#include "game/screens/builder/UIBuilderItem.h"

#include "engine/Color.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/StringExtensions.h"
#include "game/data/core/Utils.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/builder/BuildableExtensions.h"
#include "game/scene/builder/BuildablePlacer.h"
#include "game/scene/builder/BuilderContentManager.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/builder/UIBuildableSkinSelection.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace {

const engine::Color kAvailable{0.16f, 0.22f, 0.32f, 0.95f};
const engine::Color kLocked{0.22f, 0.22f, 0.24f, 0.95f};

bool FunnelInProgress() {
    FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

std::string Replace(std::string text, std::string_view key, const std::string& value) {
    if (const size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

void UIBuilderItem::Awake() {
    engine::Ref<UIBuilderItem> self(this);
    if (_parts.button)
        _parts.button->onClick.AddListener([self] {
            if (self && self->_state != State::SkinSelection) self->OnSelected();
        });
    if (_parts.skinButton)
        _parts.skinButton->onClick.AddListener([self] {
            if (!self) return;
            if (UIBuilderSkinSelection* panel = UIBuilderSkinSelection::Instance()) panel->Open(self.Get());
        });
    if (_parts.closeSkinButton) _parts.closeSkinButton->gameObject()->SetActive(false);
}

void UIBuilderItem::SetSelectedSkin(BuildableSkin* skin) {
    _selectedSkin = skin;
    if (_parts.miniature) _parts.miniature->sprite = skin ? skin->Miniature() : std::string();
}

void UIBuilderItem::SwitchToSkinSelectionState() {
    _state = State::SkinSelection;
    if (_parts.skinButton) _parts.skinButton->gameObject()->SetActive(false);
    if (_parts.closeSkinButton) _parts.closeSkinButton->gameObject()->SetActive(true);
}

UIBuilderItem::State UIBuilderItem::GetBuildableState(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (BuildableExtensions::ExistInInventory(buildable)) return State::Available;
    if (configuration && configuration->NeedsBlueprint()) {
        if (BuildableExtensions::IsBlueprintUnlocked(buildable)) return State::Available;
        return BuildableExtensions::IsBlueprintReadyToUnlock(buildable) ? State::BlueprintUnlockable : State::BlueprintLocked;
    }
    if ((configuration && configuration->Airline() && !AirlineExtensions::IsUnlocked(configuration->Airline())) ||
        !BuildableExtensions::IsAvailableAtCurrentLevel(buildable))
        return State::Locked;
    return State::Available;
}

std::string UIBuilderItem::ConstructionLimitText(const Buildable& buildable) {
    const BuildableLevelingData* leveling = BuildableExtensions::LevelingData(buildable);
    if (!leveling || leveling->Unlimited()) return {};
    const int32_t count = GameEngine::GetBuildableCount(buildable.BuildableId());
    const int32_t limit = leveling->GetCurrentBuildLimit();
    const engine::Color color = count < limit ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
    return StringExtensions::ToColored(std::to_string(count) + "/" + std::to_string(limit), color);
}

std::string UIBuilderItem::CostText(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (!configuration) return {};
    if (BuildableExtensions::ExistInInventory(buildable))
        return "<sprite=19 tint=1>" + std::to_string(Player::Inventory().Buildables().Count(*configuration));
    return configuration->Price().Format(AbbreviationMode::Short);
}

BuildableSkin* UIBuilderItem::PreferredSkin(const Buildable& buildable) {
    const std::string id = engine::PlayerPrefs::GetString(std::string(kSkinPreferencePrefix) + buildable.BuildableId());
    BuildableSkin* skin = buildable.GetSkin(id);
    const BuildableViewInfo* view = buildable.ViewInfo();
    if (skin && view && skin != view->DefaultSkin() && !Player::Inventory().BuildableSkins().Contains(*skin)) skin = view->DefaultSkin();
    return skin;
}

void UIBuilderItem::SetBuildable(Buildable* buildable) {
    _buildable = buildable;
    if (buildable) gameObject()->SetName(buildable->BuildableId());
    SetSelectedSkin(buildable ? PreferredSkin(*buildable) : nullptr);
    if (_parts.skinButton) _parts.skinButton->gameObject()->SetActive(buildable && BuildableExtensions::HasAvailableSkins(*buildable));
    Refresh();
}

void UIBuilderItem::Refresh() {
    if (!_buildable) return;
    if (_state != State::SkinSelection) _state = GetBuildableState(*_buildable);
    RefreshLayout();
}

void UIBuilderItem::RefreshLayout() {
    const Buildable& buildable = *_buildable;
    const BuildableConfiguration* configuration = buildable.Configuration();
    const bool available = _state == State::Available || _state == State::SkinSelection;
    if (_parts.background) _parts.background->color = available ? kAvailable : kLocked;
    if (_parts.name) _parts.name->SetText(buildable.BuildableName());
    if (_parts.cost) _parts.cost->SetText(available ? CostText(buildable) : std::string());
    if (_parts.details && configuration) {
        std::string details = Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(configuration->ConstructionTime()), false);
        if (configuration->WorkersNeeded() != 0 && !BuildableExtensions::ExistInInventory(buildable))
            details += "  x" + std::to_string(configuration->WorkersNeeded());
        _parts.details->SetText(details);
    }
    if (_parts.limit) _parts.limit->SetText(ConstructionLimitText(buildable));
    if (_parts.unlockCondition) {
        std::string text;
        if (_state == State::Locked) {
            const BuildableLevelingData* leveling = BuildableExtensions::LevelingData(buildable);
            if (configuration && configuration->Airline() && !AirlineExtensions::IsUnlocked(configuration->Airline()))
                text = platform::Localization::Translate("UI/BuilderUI/BuildableItem/Recto/AirlineLocked");
            else
                text = Replace(platform::Localization::Translate("UI/BuilderUI/BuildableItem/Recto/LockedBuildable"), "#VALUE",
                               std::to_string(leveling ? leveling->UnlockLevel() : 1));
        } else if (_state == State::BlueprintLocked || _state == State::BlueprintUnlockable) {
            text = platform::Localization::Translate("UI/BuilderUI/BuildableItem/Recto/LockedBlueprint");
        }
        _parts.unlockCondition->SetText(text);
    }
}

void UIBuilderItem::OnSelected() {
    Buildable* buildable = _buildable;
    if (!buildable) return;
    if (FunnelInProgress()) {
        SendConstructionRequest(buildable, _selectedSkin);
        return;
    }
    if (BuildableExtensions::HasReachedConstructionLimit(*buildable)) {
        SendLimitReachedFeedback(*buildable);
        return;
    }
    if (BuildableExtensions::ExistInInventory(*buildable)) {
        SendConstructionRequest(buildable, _selectedSkin);
        return;
    }
    if (BuildableExtensions::IsBlueprintReadyToUnlock(*buildable)) {
        ActivateBlueprint();
        return;
    }
    BuilderContentManager* content = BuilderContentManager::Instance();
    if (!content || !content->IsConstructable(buildable)) return;
    if (!BuilderEngine::CanAddBuildableInConstruction(*buildable)) return;
    SendConstructionRequest(buildable, _selectedSkin);
}

void UIBuilderItem::SendConstructionRequest(Buildable* buildable, BuildableSkin* skin) {
    engine::Debug::Log("[Builder] Placement asked for " + (buildable ? buildable->BuildableId() : std::string()));
    platform::Messenger::Broadcast<Buildable*, BuildableSkin*>(BroadcastEvents::BuildableSelectedInBuilder, buildable, skin);
}

void UIBuilderItem::SendLimitReachedFeedback(const Buildable& buildable) {
    const BuildableLevelingData* leveling = BuildableExtensions::LevelingData(buildable);
    const std::string text = Replace(platform::Localization::Translate(BuildablePlacer::OverBuildableLimitLocKey), "#COUNT",
                                     std::to_string(leveling ? leveling->GetCurrentBuildLimit() : 0));
    UIManager::OpenGenericFeedbackPopup(text);
}

void UIBuilderItem::ActivateBlueprint() {
    if (!_buildable || !_buildable->Configuration() || !_buildable->Configuration()->Blueprint()) return;
    Player::Inventory().Blueprints().SetActivated(*_buildable->Configuration()->Blueprint(), true);
    Refresh();
}

}  // namespace airport
