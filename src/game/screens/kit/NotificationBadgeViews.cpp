/*
 * Connects the badge data to what the player sees. A path holder publishes an optional path, the
 * count view follows the number behind it, and the viewing components mark it seen. Marking goes
 * through the fade: its end action calls SetSeen, whether the fade runs out or is stopped. The
 * callbacks mostly capture raw pointers, so the subscriptions have to be dropped on disable or
 * destruction. The rest feeds this flow: shop holders that set their path when the game is ready,
 * the database's lifetime, and a mission badge with its own source.
 */
#include "game/screens/kit/NotificationBadgeViews.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/screens/kit/recycler/ViewHolder.h"
#include "game/save/usersave/UserSaveManager.h"

namespace airport {
namespace Pipwhistle {

NotificationBadgePathHolderBase* NotificationBadgePathHolderBase::Find(engine::GameObject* object) {
    for (engine::Transform* t = object ? object->transform() : nullptr; t; t = t->Parent())
        if (auto* holder = t->gameObject()->GetComponent<NotificationBadgePathHolderBase>()) return holder;
    return nullptr;
}

NotificationBadgeView::NotificationBadgeView(NotificationBadgeElement* badgeElement, engine::GameObject* childView, engine::ui::Text* text,
                                             ListeningField listeningField, const INotificationBadgeFormatter* formatter)
    : badgeElement_(badgeElement), childView_(childView), text_(text), listeningField_(listeningField), formatter_(text ? formatter : nullptr) {
    // Refused here because OnEnable treats every value other than CumulativeCount as ItemPath.
    if (listeningField != ListeningField::CumulativeCount && listeningField != ListeningField::ItemPath)
        throw std::invalid_argument("NotificationBadgeView: no listening field " + std::to_string(static_cast<int>(listeningField)));
}

void NotificationBadgeView::Show(int count) {
    if (childView_) childView_->SetActive(count > 0);
    // The text is set even when the child is hidden. With NotificationBadgeFormatter a count of
    // 120 reads "99+"; without a formatter it reads "120".
    if (text_) text_->SetText(formatter_ ? formatter_->FormatCount(count) : std::to_string(count));
}

void NotificationBadgeView::OnEnable() {
    if (!badgeElement_) return;
    if (listeningField_ == ListeningField::CumulativeCount) {
        subscription_.Set(badgeElement_->Count().Subscribe([this](const int& count) { Show(count); }));
        return;
    }
    NotificationBadgePathHolderBase* holder = NotificationBadgePathHolderBase::Find(gameObject());
    // Only a tree element can be observed by path, so another element, like a missing holder, ends
    // in a logged error and a count of 0.
    auto* tree = dynamic_cast<NotificationBadgeTreeElement*>(badgeElement_);
    if (!holder || !tree) {
        engine::Debug::LogError(std::string("[") + Logs::Components + "] No key holder found for the notification : " + gameObject()->Name());
        Show(0);
        return;
    }
    subscription_.Set(holder->Path()
                          .Select([tree](const std::optional<std::string>& path) {
                              // Switch lets go of the old path's counts when a new path arrives.
                              // An unset path maps to a stream that never emits, so the badge
                              // keeps its last count instead of dropping to 0.
                              return path ? tree->ObserveNotificationValueChange(*path) : rx::Never<int>();
                          })
                          .Switch()
                          .Subscribe([this](const int& count) { Show(count); }));
}

void NotificationBadgeFadeAnimationView::StartAnimation(std::function<void()> onTerminate) {
    StopAnimation();  // a running fade ends (its action runs) before the new one
    // Stored only after the stop above, because End consumes onTerminate_; stored earlier, the new
    // action would run at once in place of the old one.
    onTerminate_ = std::move(onTerminate);
    elapsed_ = 0;
    playing_ = true;
    if (group_) group_->alpha = curve ? curve(0) : 1.0f;
}

void NotificationBadgeFadeAnimationView::StopAnimation() {
    // The check keeps the action from running twice when a stop follows the natural end, as when
    // the object is disabled later.
    if (playing_) End();
}

void NotificationBadgeFadeAnimationView::ResetAnimation() {
    if (group_) group_->alpha = 1.0f;
}

void NotificationBadgeFadeAnimationView::Update() {
    if (!playing_) return;
    // Unscaled time lets the fade finish while the game's time is paused or slowed.
    elapsed_ += engine::Time::UnscaledDeltaTime();
    // With the default 1.7 s, 0.85 s elapsed gives t = 0.5 and the default curve an opacity of
    // 0.5. A duration of zero or less ends the fade on the first update.
    const float t = fadeDuration > 0 ? std::min(elapsed_ / fadeDuration, 1.0f) : 1.0f;
    if (group_ && curve) group_->alpha = curve(t);
    if (t >= 1.0f) End();
}

void NotificationBadgeFadeAnimationView::End() {
    // Cleared before the action runs, so an action that stops or restarts the fade does not enter
    // this function again.
    playing_ = false;
    ResetAnimation();
    if (auto done = std::move(onTerminate_)) {
        // A moved-from std::function has an unspecified value, so it is emptied explicitly, and
        // before the call: the action may start a new fade whose own action must survive.
        onTerminate_ = nullptr;
        done();
    }
}

void NotificationBadgeSetViewedOnEnable::SetSeen(const std::string& key) {
    if (tree_) tree_->SetSeen(key);
}

void NotificationBadgeSetViewedOnEnable::Awake() {
    fade_ = gameObject()->GetComponent<NotificationBadgeFadeAnimationView>();
    // Looked up once, so moving the object under another holder later changes nothing. Null when
    // there is none, which OnEnable allows for.
    holder_ = NotificationBadgePathHolderBase::Find(gameObject());
}

void NotificationBadgeSetViewedOnEnable::OnEnable() {
    if (!screen_) return;
    subscription_ = screen_->IsInStack().Subscribe([this](const bool& inStack) {
        // Leaving the stack does not stop the fade; a running one goes on to its end and marks the
        // path.
        if (!inStack) return;
        // The path is read when the stack signal arrives; a path set later starts nothing until
        // the next signal.
        const std::optional<std::string> path = holder_ ? holder_->Path().Value() : std::nullopt;
        if (!fade_) return;
        if (path)
            fade_->StartAnimation([this, key = *path] { SetSeen(key); });
        else
            fade_->StopAnimation();
    });
}

void NotificationBadgeViewableRVItem::SetSeen(const std::string& key) {
    if (tree_) tree_->SetSeen(key);
}

void NotificationBadgeViewableRVItem::Awake() {
    fade_ = gameObject()->GetComponent<NotificationBadgeFadeAnimationView>();
    holder_ = NotificationBadgePathHolderBase::Find(gameObject());
}

void NotificationBadgeViewableRVItem::OnEnable() {
    if (!screen_ || !recyclerView_ || !viewHolder_ || !holder_) return;
    QuenbyRV::ViewHolder* mine = viewHolder_;
    // The list reports changes for its cells as pairs; only those of this item's own view holder
    // pass, reduced to the visible flag.
    rx::Observable<bool> cellVisible = recyclerView_->ViewHolderVisibilityChange()
                                           .Where([mine](const std::pair<QuenbyRV::ViewHolder*, bool>& change) { return change.first == mine; })
                                           .Select([](const std::pair<QuenbyRV::ViewHolder*, bool>& change) { return change.second; });
    rx::Observable<std::string> path = holder_->Path()
                                           .Where([](const std::optional<std::string>& p) { return p.has_value(); })
                                           .Select([](const std::optional<std::string>& p) { return *p; });
    // CombineLatest emits nothing until all three sources have given a value, so the fade waits
    // for the cell's first visibility change and a set path. After that, a new path on a visible
    // cell ends the running fade, which marks the old key, and starts one for the new key.
    subscription_ = rx::CombineLatest(rx::Observable<bool>(screen_->IsInStack()), cellVisible, path)
                        .Subscribe([this](const std::tuple<bool, bool, std::string>& state) {
                            const auto& [inStack, visible, key] = state;
                            if (!inStack || !fade_) return;
                            // A cell hidden 0.5 s into the 1.7 s fade is still marked viewed,
                            // since stopping runs the end action.
                            if (visible)
                                fade_->StartAnimation([this, key = key] { SetSeen(key); });
                            else
                                fade_->StopAnimation();
                        });
}

void SetNotificationStorageKey::SetSeenIfAny() {
    NotificationBadgeStorage* storage = element_ ? element_->Storage() : nullptr;
    if (!storage || !key_) return;
    element_->ContainsLeaf("");  // the storage loads on first use
    NotificationBadgeTreeElement* element = element_;
    // Until the storage is ready the key is replaced by an empty one, which the filter drops.
    // Readiness then emits the current key again, so a key set early is not lost.
    disposable_.Set(rx::CombineLatest(rx::Observable<bool>(storage->IsInitialized()), rx::Observable<std::string>(*key_),
                                      [](bool ready, const std::string& key) { return ready ? key : std::string(); })
                        .Where([](const std::string& key) { return !key.empty(); })
                        .Subscribe([element](const std::string& key) { element->SetSeen(key); }));
}

}  // namespace Pipwhistle

void HomepageShopNotificationDataHolder::Awake() {
    ready_ = GameInitializationStatus::ObserveGameReady().Subscribe([this](const rx::Unit&) { Path().SetValue(std::string()); });
}

void TabShopNotificationDataHolder::Awake() {
    // The bundle type's name serves as the path, so renaming an enum entry changes which subtree
    // the tab follows.
    ready_ = GameInitializationStatus::ObserveGameReady().Subscribe(
        [this](const rx::Unit&) { Path().SetValue(Tinkerholt::Extensions::EnumNames<BundleType>::Name(type_)); });
}

std::string NotificationBadgeDatabaseInitializer::DatabasePath() {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / kFileName).string();
}

void NotificationBadgeDatabaseInitializer::DeleteDatabase() {
    // Closed before the removal, since some platforms refuse to delete an open file.
    Pipwhistle::DatabaseManager::Instance().Close();
    std::error_code ignored;
    const std::string path = DatabasePath();
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    // The journal beside the file goes too, so nothing of the old database is left for a new one
    // of the same name.
    std::filesystem::remove(path + "-journal", ignored);
}

void NotificationBadgeDatabaseInitializer::Awake() {
    Pipwhistle::DatabaseManager::Instance().Init(DatabasePath(), Ledgerwick::LoggingLevel::VERBOSE);
    // The hook captures nothing and calls a static function, so it stays valid after this
    // component is destroyed.
    UserSaveManager::DeleteBadgeStore() = [] { DeleteDatabase(); };
}

void NotificationBadgeDatabaseInitializer::Update() { Pipwhistle::DatabaseManager::Instance().Tick(engine::Time::UnscaledDeltaTime()); }

void NotificationBadgeDatabaseInitializer::OnApplicationFocus(bool hasFocus) {
    // A mobile system may end an app in the background without notice, so pending changes do not
    // wait for the timer.
    if (!hasFocus) Pipwhistle::DatabaseManager::Instance().WritingPendingChanges();
}

void UIBadgeNotification::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void UIBadgeNotification::SetText(const std::string& text) {
    if (text_) text_->SetText(text);
}

std::function<std::vector<UIMissionHeaderNotification::MissionState>()>& UIMissionHeaderNotification::MissionSource() {
    static std::function<std::vector<MissionState>()> source;
    return source;
}

rx::Subject<rx::Unit>& UIMissionHeaderNotification::MissionCollected() {
    static rx::Subject<rx::Unit> collected;
    return collected;
}

namespace {
// Empties the static source on a runtime reset, so a callback set before it is not called
// afterwards.
const RuntimeReset kMissionReset("screens.UIMissionHeaderNotification", [] { UIMissionHeaderNotification::MissionSource() = nullptr; });
}

void UIMissionHeaderNotification::RegisterListeners() {
    collected_ = MissionCollected().Subscribe([this](const rx::Unit&) { Refresh(); });
}

void UIMissionHeaderNotification::Refresh() {
    bool show = false;
    // One match is enough: a secondary mission completed but not collected shows the badge, and
    // the same mission once collected does not. An unset source hides it.
    if (const auto& source = MissionSource())
        for (const MissionState& mission : source())
            show |= (mission.type == MissionType::Main || mission.type == MissionType::Secondary) && mission.completed && !mission.collected;
    SetVisible(show);
}

}  // namespace airport
