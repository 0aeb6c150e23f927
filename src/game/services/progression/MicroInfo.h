#pragma once
// The floating notices of money movements: one per notified financial operation recorded in play,
// or per daily total, each an amount coloured by its sign with its currency's sprite and an icon of
// its kind of operation. The HUD's micro-information panel subscribes to the stream; it keeps no
// history, so a notice pushed before anyone subscribes is lost. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/core/FinancialOperationId.h"
#include "rx/Observable.h"

namespace airport {

class CurrencyInfo;
class FinancialOperation;
class Sprite;

class MicroInfo {
public:
    virtual ~MicroInfo() = default;
    virtual std::string GetText() const = 0;
};

class CurrencyMicroInfo : public MicroInfo {
public:
    // The operation's currency and value, the icon of its kind ("SP_Icon_NoIcon" for a kind without one).
    explicit CurrencyMicroInfo(const FinancialOperation& operation);
    CurrencyMicroInfo(CurrencyInfo* currency, int64_t amount, std::string_view iconPath);

    // <color=#FFFFFF>+12,345</color><sprite=N tint=1>; red (#FF0C0C) for a negative amount.
    std::string GetText() const override;

    CurrencyInfo* Currency() const { return _currency; }
    int64_t Amount() const { return _amount; }
    // Loaded when first asked for (by the panel that shows the notice).
    Sprite* Icon() const;
    const std::string& IconName() const { return _iconName; }

    // The icon name of an operation kind; "SP_Icon_NoIcon" for a kind without one.
    static std::string_view OperationIconName(FinancialOperationId id);
    // The sprite "Icons/" + name (the no-icon sprite when it does not exist).
    static Sprite* GetIcon(std::string_view path);

private:
    CurrencyInfo* _currency = nullptr;
    int64_t _amount = 0;
    std::string _iconName;
    mutable Sprite* _icon = nullptr;
};

class MicroInfoManager {
public:
    // An amount of 0 is dropped; any other is pushed to the stream.
    static void Notify(const CurrencyMicroInfo& info);
    static void Notify(CurrencyInfo* currency, int64_t amount, std::string_view iconPath);
    static void Notify(const FinancialOperation& operation);
    static rx::Observable<CurrencyMicroInfo> OnFinancialOperation();
};

}  // namespace airport
