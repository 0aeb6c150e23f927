#pragma once
// The configuration every typed window and popup carries: the events its showing and hiding
// raise (plain events and screen events with the configuration as payload; the event assets are
// the screens' game events, only named here) and the currencies shown with the screen.
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class CurrencyInfo;
class GameEvent;
class ScreenEvent;

class ScreenConfig : public ServerUpdatableConfig {
public:
    GameEvent* OpenEvent() const { return _openEvent; }
    GameEvent* CloseEvent() const { return _closeEvent; }
    ScreenEvent* ScreenOpenEvent() const { return _screenOpenEvent; }
    ScreenEvent* ScreenCloseEvent() const { return _screenCloseEvent; }
    const std::vector<const CurrencyInfo*>& Currencies() const { return _currencies; }

    // The designer's settings.
    void SetEvents(GameEvent* openEvent, GameEvent* closeEvent, ScreenEvent* screenOpenEvent, ScreenEvent* screenCloseEvent) {
        _openEvent = openEvent;
        _closeEvent = closeEvent;
        _screenOpenEvent = screenOpenEvent;
        _screenCloseEvent = screenCloseEvent;
    }
    void SetCurrencies(std::vector<const CurrencyInfo*> currencies) { _currencies = std::move(currencies); }

protected:
    ScreenConfig() = default;

private:
    GameEvent* _openEvent = nullptr;
    GameEvent* _closeEvent = nullptr;
    ScreenEvent* _screenOpenEvent = nullptr;
    ScreenEvent* _screenCloseEvent = nullptr;
    std::vector<const CurrencyInfo*> _currencies;
};

class WindowConfig : public ScreenConfig {};
class PopupConfig : public ScreenConfig {};

}  // namespace airport
