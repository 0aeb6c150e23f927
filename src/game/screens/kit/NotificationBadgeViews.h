#pragma once
// What shows the notification badges and marks them viewed: the count view and its formatter
// ("99+" above 99), the path holders (the shop's among them), the fade that marks a badge viewed
// when it ends or is stopped, the viewing on a screen's opening, the storage-key setter, the
// database's initializer (the file in the data folder, flushed every 30 s and on focus loss) and
// the header badges of the windows.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/data/core/BundleType.h"
#include "game/data/core/MissionType.h"
#include "game/screens/kit/NotificationBadges.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/SerialDisposable.h"
#include "rx/Subject.h"

namespace QuenbyRV {
class RecyclerView;
class ViewHolder;
}  // namespace QuenbyRV

namespace airport {
namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}

namespace Pipwhistle {

class INotificationBadgeFormatter {
public:
    virtual ~INotificationBadgeFormatter() = default;
    virtual std::string FormatCount(int count) const = 0;
};

// A component that gives the path of the badge under it (none: no count followed).
class NotificationBadgePathHolderBase : public engine::MonoBehaviour {
public:
    rx::ReactiveProperty<std::optional<std::string>>& Path() { return path_; }
    // The holder on the object or the nearest above it; null for none.
    static NotificationBadgePathHolderBase* Find(engine::GameObject* object);

private:
    rx::ReactiveProperty<std::optional<std::string>> path_{std::nullopt};
};

class NotificationBadgePathHolder : public NotificationBadgePathHolderBase {};

class NotificationBadgeView : public engine::MonoBehaviour {
public:
    enum class ListeningField { CumulativeCount = 0, ItemPath = 1 };
    NotificationBadgeView(NotificationBadgeElement* badgeElement, engine::GameObject* childView, engine::ui::Text* text = nullptr,
                          ListeningField listeningField = ListeningField::CumulativeCount,
                          const INotificationBadgeFormatter* formatter = nullptr);
    ~NotificationBadgeView() override { subscription_.Dispose(); }

protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Clear(); }
    void OnDestroy() override { subscription_.Dispose(); }

private:
    void Show(int count);
    NotificationBadgeElement* badgeElement_;
    engine::GameObject* childView_;
    engine::ui::Text* text_;
    ListeningField listeningField_;
    const INotificationBadgeFormatter* formatter_;
    rx::SerialDisposable subscription_;
};

// Over `fadeDuration` the group's opacity follows the curve of normalized time, then is 1; the
// end action runs at the end and also when the fade is stopped early (or the object disabled).
class NotificationBadgeFadeAnimationView : public engine::MonoBehaviour {
public:
    explicit NotificationBadgeFadeAnimationView(engine::ui::CanvasGroup* notificationToAnimate) : group_(notificationToAnimate) {}
    float fadeDuration = 1.7f;
    std::function<float(float)> curve = [](float t) { return 1.0f - t; };

    void StartAnimation(std::function<void()> onTerminate);
    void StopAnimation();
    void ResetAnimation();
    bool IsPlaying() const { return playing_; }

protected:
    void Update() override;
    void OnDisable() override { StopAnimation(); }

private:
    void End();
    engine::ui::CanvasGroup* group_;
    bool playing_ = false;
    float elapsed_ = 0;
    std::function<void()> onTerminate_;
};

// While enabled, each time its screen is in the stack with a path: the fade starts and marks the
// path viewed at its end; without a path the fade stops.
class NotificationBadgeSetViewedOnEnable : public engine::MonoBehaviour {
public:
    NotificationBadgeSetViewedOnEnable(NotificationBadgeTreeElement* tree, Orvelle::ScreenElement* screenDisplayer)
        : tree_(tree), screen_(screenDisplayer) {}
    ~NotificationBadgeSetViewedOnEnable() override { subscription_.Dispose(); }
    void SetSeen(const std::string& key);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { subscription_.Dispose(); }

private:
    NotificationBadgeTreeElement* tree_;
    Orvelle::ScreenElement* screen_;
    NotificationBadgeFadeAnimationView* fade_ = nullptr;
    NotificationBadgePathHolderBase* holder_ = nullptr;
    rx::Disposable subscription_;
};

// The same for a badge inside a list cell: while its screen is in the stack and its path is set,
// the cell's becoming visible in the list starts the fade (viewed at its end) and its becoming
// hidden stops it.
class NotificationBadgeViewableRVItem : public engine::MonoBehaviour {
public:
    NotificationBadgeViewableRVItem(NotificationBadgeTreeElement* tree, Orvelle::ScreenElement* screenDisplayer,
                                    QuenbyRV::RecyclerView* recyclerView, QuenbyRV::ViewHolder* viewHolder)
        : tree_(tree), screen_(screenDisplayer), recyclerView_(recyclerView), viewHolder_(viewHolder) {}
    ~NotificationBadgeViewableRVItem() override { subscription_.Dispose(); }
    void SetSeen(const std::string& key);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { subscription_.Dispose(); }

private:
    NotificationBadgeTreeElement* tree_;
    Orvelle::ScreenElement* screen_;
    QuenbyRV::RecyclerView* recyclerView_;
    QuenbyRV::ViewHolder* viewHolder_;
    NotificationBadgeFadeAnimationView* fade_ = nullptr;
    NotificationBadgePathHolderBase* holder_ = nullptr;
    rx::Disposable subscription_;
};

// Marks the key viewed once the storage is loaded, and each later non-empty key, until the next
// call or the object's end.
class SetNotificationStorageKey : public engine::MonoBehaviour {
public:
    SetNotificationStorageKey(NotificationBadgeTreeElement* element, rx::ReactiveProperty<std::string>* key) : element_(element), key_(key) {}
    ~SetNotificationStorageKey() override { disposable_.Dispose(); }
    void SetSeenIfAny();

protected:
    void OnDestroy() override { disposable_.Dispose(); }

private:
    NotificationBadgeTreeElement* element_;
    rx::ReactiveProperty<std::string>* key_;
    rx::SerialDisposable disposable_;
};

}  // namespace Pipwhistle

class NotificationBadgeFormatter : public Pipwhistle::INotificationBadgeFormatter {
public:
    std::string FormatCount(int count) const override { return count > 99 ? "99+" : std::to_string(count); }
};

// The shop's paths: the whole tree on the homepage, a bundle type's subtree on its tab, set once
// the game is ready.
class HomepageShopNotificationDataHolder : public Pipwhistle::NotificationBadgePathHolderBase {
public:
    ~HomepageShopNotificationDataHolder() override { ready_.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { ready_.Dispose(); }

private:
    rx::Disposable ready_;
};

class TabShopNotificationDataHolder : public Pipwhistle::NotificationBadgePathHolderBase {
public:
    explicit TabShopNotificationDataHolder(BundleType type) : type_(type) {}
    ~TabShopNotificationDataHolder() override { ready_.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { ready_.Dispose(); }

private:
    BundleType type_;
    rx::Disposable ready_;
};

// Opens the badge database in the data folder when made (headless too), runs its 30-s flush and
// flushes on focus loss. The save's deletion deletes the file through DeleteDatabase.
class NotificationBadgeDatabaseInitializer : public engine::MonoBehaviour {
public:
    static constexpr const char* kFileName = "NotificationBadges.db";
    static std::string DatabasePath();
    static void DeleteDatabase();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
};

// A header badge of a window: shown or hidden by its own refresh.
class UIBadgeNotification : public engine::MonoBehaviour {
public:
    explicit UIBadgeNotification(engine::ui::Text* text = nullptr) : text_(text) {}
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);
    void SetText(const std::string& text);
    virtual void Refresh() = 0;

protected:
    void OnEnable() override { RegisterListeners(); }
    void OnDisable() override { UnregisterListeners(); }
    virtual void RegisterListeners() {}
    virtual void UnregisterListeners() {}

private:
    engine::ui::Text* text_;
};

class UIWindowHeaderNotification : public UIBadgeNotification {
public:
    using UIBadgeNotification::UIBadgeNotification;
};

// Shown exactly while a main or secondary mission is completed and not collected. The missions
// come from the mission manager, which does not keep missions yet: until it does, it hands its
// list through MissionSource and raises MissionCollected.
class UIMissionHeaderNotification : public UIWindowHeaderNotification {
public:
    struct MissionState {
        MissionType type = MissionType::Main;
        bool completed = false;
        bool collected = false;
    };
    static std::function<std::vector<MissionState>()>& MissionSource();
    static rx::Subject<rx::Unit>& MissionCollected();
    using UIWindowHeaderNotification::UIWindowHeaderNotification;
    ~UIMissionHeaderNotification() override { collected_.Dispose(); }
    void Refresh() override;

protected:
    void RegisterListeners() override;
    void UnregisterListeners() override { collected_.Dispose(); }
    void OnDestroy() override { collected_.Dispose(); }

private:
    rx::Disposable collected_;
};

}  // namespace airport
