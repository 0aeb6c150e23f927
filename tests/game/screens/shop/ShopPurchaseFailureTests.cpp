// Why a real-money purchase failed, as the shop's views say it: the purchase package's two kinds
// of failure give their translated reason (a cancelled purchase, a start refused while another
// runs); any other error gives none and is only logged.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/screens/shop/ShopPurchaseFailure.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

TEST(ShopPurchaseFailure, ThePackagesFailuresGiveTheirReasonAndOtherErrorsNone) {
    platform::Localization::LoadFromJson("English", R"({"Popup": {"Shop": {"PurchaseFailureReason": {"UserCancelled": "You cancelled",
        "ExistingPurchasePending": "A purchase is running", "Unknown": "Unknown"}}}})");
    platform::Localization::SetLanguage("English");
    const auto cancelled = std::make_exception_ptr(QuenbyIAP::StorePurchaseFailureException(
        QuenbyIAP::StoreProduct{}, platform::StorePurchaseFailureReason::UserCancelled, platform::StoreSpecificPurchaseErrorCode{}, ""));
    EXPECT_EQ(ShopPurchaseFailure::MessageOf(cancelled), "You cancelled");
    const auto running = std::make_exception_ptr(
        QuenbyIAP::StartingPurchaseFailureException("gems", QuenbyIAP::StartingPurchaseFailure::PurchaseAlreadyInProgress));
    EXPECT_EQ(ShopPurchaseFailure::MessageOf(running), "A purchase is running");
    EXPECT_EQ(ShopPurchaseFailure::MessageOf(std::make_exception_ptr(std::runtime_error("disk"))), std::nullopt);
    EXPECT_EQ(ShopPurchaseFailure::MessageOf(nullptr), std::nullopt);
}

}  // namespace
}  // namespace airport
