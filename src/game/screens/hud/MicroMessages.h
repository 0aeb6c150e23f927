#pragma once
// The small self-dismissing money displays of the HUD: the micro message (a toast with a title,
// an icon and a line per currency change) and the micro-information panels (one per currency,
// a short row per money movement, each leaving after a while). Their timings come from the
// pack's MicroUIConfig. Main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "game/services/progression/MicroInfo.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class CurrencyInfo;
class FinancialOperation;
class MicroUIConfig;

// One row of a panel: the notice's icon and text.
class MicroInformationOperationUI : public engine::MonoBehaviour {
public:
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* amount = nullptr;
    void Initialize(const CurrencyMicroInfo& info);
    float wait = 0;     // seconds it stays, fixed when it arrives
    float elapsed = 0;
};

class MicroInformationUI : public engine::MonoBehaviour {
public:
    using RowTemplate = std::function<MicroInformationOperationUI*(engine::Transform* parent)>;
    const CurrencyInfo* currency = nullptr;
    const MicroUIConfig* config = nullptr;  // null: the built-in timings
    engine::Transform* operationsLayout = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    RowTemplate operationPrefab;
    float rowHeight = 26;

    const std::vector<MicroInformationOperationUI*>& Operations() const { return operations_; }
    // The run-long stream must never call a panel that is gone, even one freed without a disable.
    ~MicroInformationUI() override { subscription_.Dispose(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Show(const CurrencyMicroInfo& info);
    void Remove(size_t index);
    void Clear();
    void FadeTo(float alpha, float duration);

    rx::Disposable subscription_;
    struct Pending {
        CurrencyMicroInfo info;
        int64_t frame;
    };
    std::deque<Pending> pending_;
    std::vector<MicroInformationOperationUI*> operations_;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeDuration_ = 0, fadeTime_ = -1;
};

// One currency line of the micro message.
class MicroMessageCurrency : public engine::MonoBehaviour {
public:
    engine::ui::Text* currencyText = nullptr;
    void Init(const FinancialOperation& operation);
    // "<color=#FF0C0C|#FFFFFF>value</color>" and the currency's tinted sprite tag.
    static std::string Text(const FinancialOperation& operation);
};

class MicroMessageUI : public engine::MonoBehaviour {
public:
    using LineTemplate = std::function<MicroMessageCurrency*(engine::Transform* parent)>;
    static MicroMessageUI* Instance();

    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* title = nullptr;
    engine::Transform* currenciesLayout = nullptr;
    engine::ui::RectTransform* microMessageRectTransform = nullptr;
    LineTemplate currenciesPrefab;
    const MicroUIConfig* config = nullptr;

    // The title only (icon and lines as they are).
    void DisplayMessage(const std::string& title);
    // Icon "Icons/" + name (none when empty); a line for each operation whose value is not 0.
    void DisplayMessage(const std::string& title, const std::string& iconName, const std::vector<FinancialOperation>& operations);
    // forceNegative shows the value as −|value|.
    void DisplayMessage(const std::string& title, const FinancialOperation& operation, const std::string& iconName, bool forceNegative);

    const std::vector<MicroMessageCurrency*>& CurrentCurrencies() const { return currentCurrencies_; }
    bool Showing() const { return phase_ != Phase::Idle; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class Phase { Idle, FadingIn, Waiting, FadingOut };
    void AddLine(const FinancialOperation& operation);
    void Display();
    Phase phase_ = Phase::Idle;
    float time_ = 0;
    std::vector<MicroMessageCurrency*> currentCurrencies_;
};

}  // namespace airport
