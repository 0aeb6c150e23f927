// The generic warning popup that leads to the store (a save of a newer build shows it).
#include "game/screens/kit/ApplicationUtils.h"

#include <gtest/gtest.h>

#include "game/scene/ui/UIManager.h"

namespace airport::application_utils_tests {

TEST(GenericWarningPopup, ItClosesTheOtherPopupsAndItsButtonOpensTheStorePageWhileItStaysUp) {
    UIManager::OpenGenericFeedbackPopup("a feedback");
    // The last argument comes back as the popup's disableBackButton, checked below.
    UIManager::OpenGenericWarningPopup("Title", "Text", "OK", [] { ApplicationUtils::NavigateToStorePage(); }, false);
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible());
    ASSERT_TRUE(UIManager::GenericWarningPopupIsVisible());
    const GenericWarningPopupContent& popup = UIManager::CurrentGenericWarningPopup();
    EXPECT_EQ(popup.title + "|" + popup.text + "|" + popup.buttonText, "Title|Text|OK");
    EXPECT_FALSE(popup.disableBackButton);

    // The address is set through the reference that StorePageAddress returns, before the press
    // that asks for the page.
    ApplicationUtils::StorePageAddress() = "store://airport";
    UIManager::PressGenericWarningPopupButton();
    EXPECT_EQ(ApplicationUtils::StorePageRequests(), 1);
    // Pressing runs the callback only; the popup stays up until something closes it.
    EXPECT_TRUE(UIManager::GenericWarningPopupIsVisible());

    UIManager::CloseAllUiPopups(false);
    EXPECT_FALSE(UIManager::GenericWarningPopupIsVisible());
    // With no popup up, a press must not run the old callback again: the request count stays at 1
    // instead of going to 2.
    UIManager::PressGenericWarningPopupButton();
    EXPECT_EQ(ApplicationUtils::StorePageRequests(), 1);
}

}  // namespace airport::application_utils_tests
