#include "game/screens/framework/ShopScreen.h"

#include "game/data/orvelle/ScreenElement.h"
#include "game/services/airlines/PlayerData.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"

namespace airport {

void ShopScreen::InitializeActions() {
    if (!tabs_ || !shop_) return;
    Orvelle::ScreenElement* shop = shop_;
    tabsInStack_ = tabs_->IsInStack().ObserveOn(rx::Scheduler::MainThreadEndOfFrame()).Subscribe([shop](const bool& inStack) {
        if (!inStack && shop->IsInStack().Value()) shop->Close();
    });
}

void ShopScreen::OpenActions() {
    if (!featureMarked_) {
        if (UsedFeatureRow* row = PlayerData::GetFeatureRow(kUsedFeature)) {
            row->SetUsed();
            featureMarked_ = true;
        }
    }
    // The store's products ("[IAP] Product ID: ..., Price -> ...") are logged once the store
    // keeps its products; the store stand-in has none yet.
}

void ShopScreen::OnDestroy() {
    tabsInStack_.Dispose();
    TypedUIWindow<WindowConfig>::OnDestroy();
}

}  // namespace airport
