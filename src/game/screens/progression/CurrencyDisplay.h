#pragma once
// The currency bar: widgets showing one balance each (the first currency of their type: a widget
// set up with Euro shows the hard currency), and the two lists that decide which show. The home
// list shows whenever no window, sub-window or popup is open and hides for a screen that declares
// currencies; the per-screen list shows exactly the currencies of the top popup, else of the
// current window, and hides without either. While the offline replay runs the widgets keep their
// text; the balances are sent again once it ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Orvelle {
class ScreenStack;
}

class CurrencyInfo;
class ScreenConfig;
class ScreenEvent;

class UICurrency : public engine::MonoBehaviour {
public:
    UICurrency(const CurrencyInfo* currency, engine::ui::Image* icon, engine::ui::Text* amount)
        : _currency(currency), _currencyIcon(icon), _amountText(amount) {}
    ~UICurrency() override { value_.Dispose(); }
    const CurrencyInfo* Currency() const { return _currency; }
    void UpdateComponent(int64_t value);

protected:
    void Awake() override;

private:
    const CurrencyInfo* _currency;
    engine::ui::Image* _currencyIcon;
    engine::ui::Text* _amountText;
    rx::Disposable value_;
};

class UICurrencyList : public engine::MonoBehaviour {
public:
    virtual void Show();
    virtual void Hide();
    virtual void SetVisible(bool visible);
    // Each widget shown exactly when the configuration lists its currency.
    void Refresh(const ScreenConfig& config);
    bool IsVisible() const { return _isVisible; }
    const std::vector<UICurrency*>& Currencies() const { return _currencies; }

protected:
    void Awake() override;
    virtual void RegisterListeners() {}
    rx::CompositeDisposable subscriptions_;

private:
    std::vector<UICurrency*> _currencies;
    bool _isVisible = true;
};

class UIHomepageCurrencyList : public UICurrencyList {
public:
    UIHomepageCurrencyList(Orvelle::ScreenStack* screenStack, ScreenEvent* screenOpenEvent)
        : _screenStack(screenStack), _screenOpenEvent(screenOpenEvent) {}
    ~UIHomepageCurrencyList() override;

protected:
    void Start() override;
    void RegisterListeners() override;

private:
    Orvelle::ScreenStack* _screenStack;
    ScreenEvent* _screenOpenEvent;
    std::shared_ptr<const std::function<void(const ScreenConfig* const&)>> response_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class UIScreenCurrencyList : public UICurrencyList {
public:
    explicit UIScreenCurrencyList(Orvelle::ScreenStack* screenStack) : _screenStack(screenStack) {}
    void OnUIStateChanged();
    // The configuration of the top popup, else of the current window; none without either.
    static const ScreenConfig* CurrentScreenConfig();

protected:
    void Start() override;
    void RegisterListeners() override;

private:
    Orvelle::ScreenStack* _screenStack;
    int lastCount_ = -1;
};

}  // namespace airport
