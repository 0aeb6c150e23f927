/*
 * Turns the exception of a failed purchase into a popup and a log line. OnIAPPurchaseFailed hides
 * the loading overlay before anything else, then asks MessageOf for a reason; the popup depends on
 * that reason, the log line does not.
 */
#include "game/screens/shop/ShopPurchaseFailure.h"

#include "engine/Debug.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/shop/BundleConditions.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "game/services/startup/InGameLoading.h"
#include "platform/localization/Localization.h"

namespace airport {

std::optional<std::string> ShopPurchaseFailure::MessageOf(std::exception_ptr error) {
    // rethrow_exception requires a non-null pointer, so null has to leave here.
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const QuenbyIAP::StartingPurchaseFailureException& e) {
        // Each exception type has its own lookup from reason number to key; a number from one must
        // not go to the other.
        return platform::Localization::Translate(BundleConditions::KeyByStartingFailureReason(static_cast<int32_t>(e.PurchaseFailureReason)));
    } catch (const QuenbyIAP::StorePurchaseFailureException& e) {
        return platform::Localization::Translate(BundleConditions::KeyByStoreFailureReason(static_cast<int32_t>(e.PurchaseFailureReason)));
    } catch (...) {
    }
    return std::nullopt;
}

void ShopPurchaseFailure::OnIAPPurchaseFailed(std::exception_ptr error) {
    InGameLoading::Hide(InGameLoadingIds::Shop);
    std::string text;
    // A null error leaves the text empty, and the log line then ends after its colon.
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
            text = "unknown error";
        }
    }
    if (const std::optional<std::string> message = MessageOf(error))
        UIManager::OpenGenericInformationPopup(platform::Localization::Translate(BundleConditions::kPurchaseFailedTitle), *message,
                                               platform::Localization::Translate("BaseTranslation/Ok"), nullptr, false);
    engine::Debug::LogError("IAP purchase failed: " + text);
}

}  // namespace airport
