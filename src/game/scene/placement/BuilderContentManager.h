#pragma once
// Which catalogue kinds the builder shows (Available) and which of them the player can start now
// (Constructable, plus the kinds held in the inventory), kept up to date with the inventories, the
// level and the airline records: any number of changes in one frame gives one update at the end of
// that frame, which clears both lists and fills them again. Starts on game ready.
#include "engine/MonoBehaviour.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveCollection.h"

namespace airport {

class Buildable;

class BuilderContentManager : public engine::MonoBehaviour {
public:
    ~BuilderContentManager() override;
    static BuilderContentManager* Instance();
    static BuilderContentManager* CreateInScene();

    const rx::ReactiveCollection<Buildable*>& Available() const { return _available; }
    const rx::ReactiveCollection<Buildable*>& Constructable() const { return _constructable; }
    // By object: the argument must be the catalogue template (BuildableTemplateObjects::Of).
    bool IsAvailable(Buildable* buildable) const { return _available.Contains(buildable); }
    bool IsConstructable(Buildable* buildable) const { return _constructable.Contains(buildable); }
    void UpdateContent();
    // Asks for an update at the end of this frame (the listeners' path; several asks give one).
    void RequestUpdate() { _updateRequested = true; }
    int UpdateCount() const { return _updates; }

    static bool IsAvailableInternal(Buildable* buildable);
    bool IsPurchasable(Buildable* buildable) const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FetchContent();
    void RegisterListeners();

    rx::ReactiveCollection<Buildable*> _available;
    rx::ReactiveCollection<Buildable*> _constructable;
    rx::CompositeDisposable _subscriptions;
    bool _updateRequested = false;
    bool _ready = false;
    int _updates = 0;
};

}  // namespace airport
