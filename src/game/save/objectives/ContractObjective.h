#pragma once
// The run-time objective of a signed contract: its definition (the contract's own copy, with the
// contract's goal), the contract and its row in "player_contract_objective". The player's record
// of the contract owns its objectives (PlayerContractRow::Objectives), one per definition in the
// contract's order: created and registered at signing, restored at load (listening only while the
// contract is in progress), unregistered when the contract ends outside the offline replay.
//
// A progress change once the save has loaded is written at once (UpdateContractObjectiveProgress),
// or, while the offline replay runs, queued in its result in place of any queued row of the same
// contract and objective. Kinds add their subscriptions to the composite and dispose it in
// UnregisterListeners.
//
// In the save tier: it writes its row and reads the player's signed records, which live here;
// ContainsFlight reads a flight and is defined with the flights (simulation/objectives/).
#include <string>

#include "game/services/airlines/objectives/Objective.h"
#include "game/data/config/ContractObjectiveData.h"
#include "rx/CompositeDisposable.h"
#include "game/data/rows/ObjectiveRow.h"

namespace airport {

class ContractInfo;
class PAXFlight;

extern template class Objective<ContractObjectiveData, ContractObjectiveRow>;

class ContractObjective : public Objective<ContractObjectiveData, ContractObjectiveRow> {
public:
    ContractObjective(const ContractObjectiveData* objective, const ContractInfo* contract);
    ~ContractObjective() override;

    const ContractInfo* Contract() const { return _contract; }
    // The contract's id ("" without a contract).
    const std::string& ContractId() const;
    // The flight's contract id is this objective's.
    bool ContainsFlight(const PAXFlight& flight) const;

    // Objective id = the definition's id, the current progress and flag, the contract's id.
    ContractObjectiveRow Save() const override;
    // Binds to the contract of the row's id in the registry and to that contract's own copy of the
    // definition (the first with the same id; the current one when the contract has none), takes
    // the row's progress, then registers the listeners when the contract is still in progress.
    void Restore(const ContractObjectiveRow& row) override;

protected:
    void SaveProgressChange() override;
    // The player's signed record of the contract is in progress.
    bool NeedToListen() const override;

    const ContractInfo* _contract = nullptr;
    rx::CompositeDisposable _compositeDisposable;
};

}  // namespace airport
