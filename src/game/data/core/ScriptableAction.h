#pragma once
// A designer-chosen operation kept in a data asset, that code runs without knowing what it does.
// The base does nothing; ScriptableActionT<T> takes a parameter and by default runs Execute().
#include "engine/ScriptableObject.h"

namespace airport {

class ScriptableAction : public engine::ScriptableObject {
public:
    virtual void Execute() {}
};

template <class T>
class ScriptableActionT : public ScriptableAction {
public:
    using ScriptableAction::Execute;
    virtual void Execute(T parameter) {
        (void)parameter;
        Execute();
    }
};

}  // namespace airport
