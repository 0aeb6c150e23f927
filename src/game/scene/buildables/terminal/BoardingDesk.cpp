/*
 * Keeps a desk's tie to its ramp in three places: the pointer here, the ramp's list of desks and
 * the saved row. Linking to a different ramp and unlinking change all three, restoring rebuilds
 * the first two from the row, and leaving the engine drops only the list entry. The same tie
 * decides whether the desk may be moved or closed, since both checks look at the ramp's other
 * desks.
 */
#include "game/scene/buildables/terminal/BoardingDesk.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/SaturatingMath.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/core/EquipmentShared.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/equipment/EngineEquipmentSpeed.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> BoardingDesk::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->BoardingDesks()) : std::vector<IEquipment*>{};
}

BoardingDeskRow BoardingDesk::Row() const { return BoardingDeskRow(*this, linkedRamp_); }

void BoardingDesk::InitializeFromSave(BuilderStatus status) {
    // The set-up fills points_ and runs once; later calls go straight to the base step.
    if (!twinSetUp_) {
        StartingAirside::SetUpBoardingDesk(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), points_);
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void BoardingDesk::RestoreInfoFromSave(const BuildableRow& row) {
    Equipment::RestoreInfoFromSave(row);
    const auto* deskRow = dynamic_cast<const BoardingDeskRow*>(&row);
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    // A row of another type, a row without a ramp or an absent registry leaves the desk as it is,
    // with no link made.
    if (!deskRow || !deskRow->Ramp() || !registry) return;
    // The link is the row's own: nothing to write.
    for (Ramp* ramp : registry->Ramps()) {
        if (ramp->UID() == *deskRow->Ramp()) {
            linkedRamp_ = ramp;
            ramp->AddBoardingDesk(this);
            return;
        }
    }
}

void BoardingDesk::SaveRampLink() const {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save) return;
    // An unlinked desk writes nullopt, which clears the ramp stored earlier.
    save->UpdateBoardingDeskAttachedRamp(UID(), linkedRamp_ ? std::optional<std::string>(linkedRamp_->UID()) : std::nullopt);
}

void BoardingDesk::LinkToNewRamp(Ramp* newRamp) {
    if (!newRamp) return;
    // Ramps are compared by uid, not by address, and this path writes nothing because the saved
    // link is already the same.
    if (linkedRamp_ && linkedRamp_->UID() == newRamp->UID()) {
        // Put down again in its own ramp's zone: back in the ramp's lists when it left them.
        linkedRamp_->AddBoardingDesk(this);
        return;
    }
    linkedRamp_ = newRamp;
    newRamp->AddBoardingDesk(this);
    SaveRampLink();
}

void BoardingDesk::UnlinkCurrentRamp() {
    if (!linkedRamp_) return;
    // The ramp is held in a local because the member is cleared first; while the ramp drops the
    // desk, LinkedRamp() already gives null.
    Ramp* ramp = linkedRamp_;
    linkedRamp_ = nullptr;
    ramp->RemoveBoardingDesk(this);
    SaveRampLink();
}

void BoardingDesk::MoveInSave() {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->MoveBoardingDesk(Row());
}

void BoardingDesk::ActivateInSave() {
    kind_save::Activate<BoardingDeskRow>(GetTableName(), Row());
    MoveInSave();
}

void BoardingDesk::Activate() {
    Equipment::Activate();
    // Sent after the base activation; the ramp is null for an unlinked desk, so listeners must
    // accept that.
    platform::Messenger::Broadcast<Ramp*>(BroadcastEvents::BoardingDeskPlaced, linkedRamp_);
}

void BoardingDesk::RemoveFromGameEngine() {
    Equipment::RemoveFromGameEngine();
    // linkedRamp_ stays set, which lets LinkToNewRamp recognise the same ramp later and put the
    // desk back in its list.
    if (linkedRamp_) linkedRamp_->RemoveBoardingDesk(this);
}

bool BoardingDesk::IsMovable() {
    if (IsUsed()) {
        EquipmentShared::ShowClosingUsedEquipmentError();
        return false;
    }
    if (!Equipment::IsMovable()) return false;
    // The list counts closed desks too: with active flights, a ramp with one desk refuses the
    // move, while a ramp with two allows it.
    if (linkedRamp_ && linkedRamp_->BoardingDesks().size() <= 1 && linkedRamp_->HasActiveFlights()) {
        UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(MoveErrorKey));
        return false;
    }
    return true;
}

bool BoardingDesk::CanClose() const {
    // Without a ramp, or with a closed one, the answer is yes at once and the base check is not
    // asked.
    if (!linkedRamp_ || linkedRamp_->Twin().Closed().Value()) return true;
    const std::vector<EngineBoardingDesk*>& desks = linkedRamp_->Twin().BoardingDesks;
    const auto open = std::count_if(desks.begin(), desks.end(), [](const EngineBoardingDesk* desk) { return !desk->Closed().Value(); });
    // With desks open, closed, closed the count is 1 and closing is refused; with two open the
    // base class decides.
    if (open == 1) {
        UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(DeskRampIsActiveErrorKey));
        return false;
    }
    return Equipment::CanClose();
}

bool BoardingDesk::ToggleClose(bool closed, int64_t closedToggleDate) {
    // Only closing is checked; a false result means the state was left unchanged.
    if (closed && !CanClose()) return false;
    SetClosed(closed, closedToggleDate);
    return true;
}

void BoardingDesk::Stash() {
    Equipment::Stash();
    UnlinkCurrentRamp();
    // UnlinkCurrentRamp returns early when there is no ramp, so this call writes the empty link in
    // that case too.
    SaveRampLink();
}

int64_t BoardingDesk::GetRefundValue() const {
    const EngineEquipmentSpeed* speed = Twin().EngineEquipmentPAXSpeed();
    return speed ? SaturatingMath::Add(Equipment::GetRefundValue(), speed->GetRefundValue()) : Equipment::GetRefundValue();
}

std::vector<EquipmentUpgradeRow> BoardingDesk::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    if (const EngineEquipmentSpeed* speed = Twin().EngineEquipmentPAXSpeed())
        for (EquipmentUpgradeRow& row : speed->Save()) {
            // Stamped before the row is moved out, so that the saved upgrade belongs to this
            // desk's uid.
            row._buildableUid = UID();
            rows.push_back(std::move(row));
        }
    return rows;
}

// The header declares these templates extern, so their code has to be instantiated here or linking
// fails.
template class BuildableWithEngineEquivalent<EngineBoardingDesk>;
template class Equipment<EngineBoardingDesk>;

}  // namespace airport
