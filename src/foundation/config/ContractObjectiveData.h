#pragma once
// A contract objective definition: only its id is read so far.
#include <memory>

#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class ContractObjectiveData : public ServerUpdatableConfig {
public:
    // ---- The offer's copy of a definition (ContractInfo::CreateObjective): its goal in Variable.
    float Variable() const { return _variable; }
    void SetVariable(float variable) { _variable = variable; }
    // A new definition of the same kind and id, Variable 0; a kind with fields of its own copies them too.
    virtual std::unique_ptr<ContractObjectiveData> Clone() const {
        auto copy = engine::ScriptableObject::CreateInstance<ContractObjectiveData>();
        copy->_id = _id;
        copy->SetPath(Path());
        return copy;
    }

private:
    float _variable = 0.0f;
};

}  // namespace airport
