#pragma once
// The A/B-testing hook: a component that waits for the experiment variable of its name among the
// ones the backend assigns to the player (PlayFabClientUtils::ABTestingVariables) and hands each
// such addition to its kind. Only variables added after the component started are seen; a later
// addition of the same name is handed over again.
#include <string>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {

struct ABTestingVariable {
    std::string Name;
    std::string Value;
};

class ABTestingComponent : public engine::MonoBehaviour {
public:
    explicit ABTestingComponent(std::string abTestingId) : _abTestingId(std::move(abTestingId)) {}
    ~ABTestingComponent() override;
    const std::string& ABTestingId() const { return _abTestingId; }

protected:
    virtual void OnABTestingInitialized(const ABTestingVariable& variable) = 0;
    void Start() override;
    void OnDestroy() override;

private:
    std::string _abTestingId;
    rx::Disposable _watching;
};

}  // namespace airport
