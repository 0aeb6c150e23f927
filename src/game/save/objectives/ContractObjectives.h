#pragma once
// The load of the signed contracts' run-time objectives: every "player_contract_objective" row
// read once, grouped by contract id, and each signed record's objectives restored from its group
// (PlayerContractRow::RestoreObjectives). Run by the loader right after the player's contract
// records are restored, before the save counts as loaded, so nothing restored is written back.
namespace airport {

class DatabaseUserSave;

class ContractObjectives {
public:
    static void Restore(DatabaseUserSave& userSave);
};

}  // namespace airport
