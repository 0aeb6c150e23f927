// The members of ContractInfo (services) that read or write the save, defined with the save's
// rows: only the save tier and above call them.
#include <algorithm>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/ContractInfoRow.h"

namespace airport {

// Builds a contract owned by the caller from its row. The necessary services are filtered by
// contract id here, but prerequisites and objectives are taken as attached, so the row must
// already hold only those of this contract.
std::unique_ptr<ContractInfo> ContractInfo::LoadFromSerializer(const ContractInfoRow& row) {
    auto contract = std::make_unique<ContractInfo>();
    contract->_id = row.ContractId();
    contract->_gameId = row.GameId();
    contract->_difficulty = row.Difficulty();
    contract->_paymentPerTakeOff = static_cast<int32_t>(row.PaymentPerTakeOff());
    contract->_paymentPerPax = row.PaymentPerPax();
    contract->_paymentAtContractSigning = row.PaymentAtContractSigning();
    contract->_flightCount = row.FlightCount();
    contract->_duration = row.RegularContractDurationInDays();
    contract->_isNewModel = row.IsNewModel();
    contract->_showToolTip.SetValue(row.ShowToolTip());
    contract->SetAirline(row.GetAirline());
    contract->_aircraftModel = row.GetAircraftModel();
    contract->_contractType = row.ContractType();
    contract->_slotTime = row.SlotTime();
    std::vector<std::string> services;
    // The comparison uses the id copied above, so that assignment has to stay before this loop.
    // Service rows of other contracts in the list are passed over.
    for (const ContractServiceRow& service : row.NecessaryServices)
        if (service.ContractId() == contract->_id) services.push_back(service.ServiceId());
    contract->SetNecessaryServicesIds(std::move(services));
    // A prerequisite or objective the game data no longer hold cannot be copied: it is left out.
    Prerequisites prerequisites;
    const auto& known = GameData::AllContractPrerequisites();
    for (const ContractPrerequisiteRow& saved : row.ContractPrerequisites) {
        // The definition comes from the game data and only its value from the save. Null entries
        // in the list are stepped over, and the first definition with the saved id wins.
        const auto found = std::find_if(known.begin(), known.end(),
                                        [&saved](const ContractPrerequisite* p) { return p && p->Id() == saved.PrerequisiteId(); });
        if (found != known.end()) prerequisites.push_back(CreatePrerequisite(**found, saved.PrerequisiteValue()));
    }
    contract->SetContractPrerequisites(std::move(prerequisites));
    // The goal stored with the contract is used, narrowed to single precision; saved order is
    // kept.
    for (const ContractObjectiveDataRow& saved : row.Objectives)
        if (const ContractObjectiveData* definition = GameData::GetContractObjective(saved.ObjectiveId()))
            contract->_objectives.push_back(CreateObjective(*definition, static_cast<float>(saved.Goal())));
    return contract;
}

// Hides the tooltip once: a repeated call returns before it reaches the save.
void ContractInfo::HideToolTip() {
    if (!_showToolTip.Value()) return;
    _showToolTip.SetValue(false);
    // The flag is cleared first, so the save is handed a contract that already reads as hidden.
    // Without a loaded save the change stays in memory.
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->UpdateToolTip(*this);
}

}  // namespace airport
