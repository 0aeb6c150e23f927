#pragma once
// The run-time objective every family shares (contract objectives, airline-unlock objectives,
// missions): its definition T (an ObjectiveData), a reactive progress, a reactive completed flag
// (completion >= 1, recomputed after every change; it can fall back to false) and its save row U.
//
// Saving: from the first time the saved game is loaded (GameInitializationStatus::SaveFileLoaded,
// at once when it already is) every later change of the progress is saved once through
// SaveProgressChange; the progress set while loading (creation, restore) is not written back, and
// setting the value it already holds changes nothing. The follow-up lasts as long as the object.
//
// A family instantiates it once (extern template in its header, the definition in its source).
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "rx/Disposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {

template <class T, class U>
class Objective {
public:
    using DataType = T;
    using RowType = U;

    Objective(const Objective&) = delete;
    Objective& operator=(const Objective&) = delete;
    virtual ~Objective() {
        _saveFollowUp.Dispose();
        _loadWait.Dispose();
    }

    const rx::IReadOnlyReactiveProperty<float>& Progress() const { return _progress; }
    const T* Data() const { return _data; }
    const rx::IReadOnlyReactiveProperty<bool>& IsCompleted() const { return _isCompleted; }

    // The definition as the requested type: none without a definition, std::bad_cast for a
    // definition of another type.
    template <class D>
    const D* GetData() const {
        if (!_data) return nullptr;
        const D* data = dynamic_cast<const D*>(_data);
        if (!data) throw std::bad_cast();
        return data;
    }

    // The definition's completion of the current progress (0 without a definition).
    float GetCompletion() const { return _data ? _data->GetCompletion(_progress.Value()) : 0.0f; }
    void Refresh() { _isCompleted.SetValue(GetCompletion() >= 1.0f); }

    // min(progress, goal) in the default text form of a float, in the player's culture.
    virtual std::string ProgressToString() const {
        const float progress = _progress.Value();
        const float goal = _data ? _data->Variable() : progress;
        return NumberFormat::Format(progress < goal ? progress : goal, {}, CultureInfo::CurrentCulture());
    }
    virtual void SetProgress(float progress) {
        _progress.SetValue(progress);
        Refresh();
    }
    virtual void IncrementProgress(float increment) { SetProgress(_progress.Value() + increment); }

    // Start and stop following the events that move the progress.
    virtual void RegisterListeners() = 0;
    virtual void UnregisterListeners() = 0;

    virtual U Save() const = 0;
    // Progress := the row's (its completed flag is not read: it is recomputed), then the kind's
    // related data, then the flag.
    virtual void Restore(const U& save) {
        _progress.SetValue(save.Progress());
        FetchRelatedData();
        Refresh();
    }

protected:
    Objective(const T* objective, float progress) {
        Initialize(objective, progress);
        Refresh();
    }

    // Stores the definition and the progress, then waits for the loaded save to follow the progress.
    void Initialize(const T* data, float progress) {
        _data = data;
        _progress.SetValue(progress);
        Refresh();
        _loadWait = ObservableExtensions::WhereTrueOnceSubscribe(GameInitializationStatus::SaveFileLoaded(), [this] {
            _saveFollowUp = _progress.Skip(1).Subscribe([this](const float&) {
                Refresh();
                SaveProgressChange();
            });
        });
    }
    void SetData(const T* data) { _data = data; }

    // A hook the framework never calls (missions do).
    virtual void OnObjectiveCompleted() {}
    // For kinds that keep data in memory and must reload it on restore.
    virtual void FetchRelatedData() {}
    // Persist the current state after a progress change.
    virtual void SaveProgressChange() = 0;
    // Whether a restored objective must follow events.
    virtual bool NeedToListen() const = 0;

private:
    rx::ReactiveProperty<float> _progress{0.0f};
    const T* _data = nullptr;
    rx::ReactiveProperty<bool> _isCompleted{false};
    rx::Disposable _loadWait;
    rx::Disposable _saveFollowUp;
};

}  // namespace airport
