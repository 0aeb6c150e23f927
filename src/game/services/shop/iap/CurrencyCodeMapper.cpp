// Price texts in the currency format ("c") of a culture, subscriptions and the Android store's
// purchase data.
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "base/RuntimeRegistry.h"
#include "game/services/shop/iap/QuenbyIAP.h"

namespace airport::QuenbyIAP {
namespace {

// No-break spaces keep an amount and its symbol, or its digit groups, on one line of text. They
// are strings because a separator may take several bytes.
constexpr const char* kNbsp = "\u00a0";
constexpr const char* kNarrowNbsp = "\u202f";

// The system's specific cultures that use a currency, in the system's (alphabetical) order, with
// their currency formats.
const std::vector<NumberFormat>& Cultures() {
    // Each row gives culture, currency code, symbol, decimal separator, group separator, number of
    // decimals and the pattern number that Format switches on. Row order matters: the first row of
    // a currency is the fallback when the current culture does not use it, so EUR falls back to
    // de-AT and CAD to en-CA. A row inserted earlier can change how prices look for other players.
    static const std::vector<NumberFormat> cultures = {
        {"de-AT", "EUR", "€", ",", kNbsp, 2, 2},
        {"de-CH", "CHF", "CHF", ".", "’", 2, 2},
        {"de-DE", "EUR", "€", ",", ".", 2, 3},
        {"en-AU", "AUD", "$", ".", ",", 2, 0},
        {"en-CA", "CAD", "$", ".", ",", 2, 0},
        {"en-GB", "GBP", "£", ".", ",", 2, 0},
        {"en-IE", "EUR", "€", ".", ",", 2, 0},
        {"en-IN", "INR", "₹", ".", ",", 2, 0},
        {"en-US", "USD", "$", ".", ",", 2, 0},
        {"es-ES", "EUR", "€", ",", ".", 2, 3},
        {"es-MX", "MXN", "$", ".", ",", 2, 0},
        {"fr-CA", "CAD", "$", ",", kNbsp, 2, 3},
        {"fr-CH", "CHF", "CHF", ",", kNarrowNbsp, 2, 3},
        {"fr-FR", "EUR", "€", ",", kNarrowNbsp, 2, 3},
        {"it-IT", "EUR", "€", ",", ".", 2, 3},
        {"ja-JP", "JPY", "￥", ".", ",", 0, 0},
        {"ko-KR", "KRW", "₩", ".", ",", 0, 0},
        {"nl-NL", "EUR", "€", ",", ".", 2, 2},
        {"pl-PL", "PLN", "zł", ",", kNbsp, 2, 3},
        {"pt-BR", "BRL", "R$", ",", ".", 2, 2},
        {"pt-PT", "EUR", "€", ",", kNbsp, 2, 3},
        {"ru-RU", "RUB", "₽", ",", kNbsp, 2, 3},
        {"sv-SE", "SEK", "kr", ",", kNbsp, 2, 3},
        {"tr-TR", "TRY", "₺", ",", ".", 2, 0},
        {"zh-CN", "CNY", "¥", ".", ",", 2, 0},
    };
    return cultures;
}

std::string& Current() {
    static std::string culture = "en-US";
    return culture;
}
const RuntimeReset kReset("shop.QuenbyIAP.CurrentCulture", [] { Current() = "en-US"; });

}  // namespace

const std::map<std::string, std::vector<NumberFormat>>& CurrencyCodeMapper::CultureByIsoCurrency() {
    static const std::map<std::string, std::vector<NumberFormat>> byCode = [] {
        std::map<std::string, std::vector<NumberFormat>> map;
        // Appending keeps the table's order inside each currency, which
        // FirstCultureMatchingIsoCurrency depends on.
        for (const NumberFormat& culture : Cultures()) map[culture.isoCurrency].push_back(culture);
        return map;
    }();
    return byCode;
}

// Any name is accepted. One without a row in the table matches no currency, so GetFormat then uses
// the currency's first culture.
void CurrencyCodeMapper::SetCurrentCulture(std::string culture) { Current() = std::move(culture); }
const std::string& CurrencyCodeMapper::CurrentCulture() { return Current(); }

// Tests the culture passed in, not the current one; a currency code without a row gives false.
// Both comparisons are exact, so "usd" does not match "USD".
bool CurrencyCodeMapper::IsoCurrencyMatchCurrentCulture(const std::string& isoCurrencyCode, const std::string& culture) {
    const auto found = CultureByIsoCurrency().find(isoCurrencyCode);
    if (found == CultureByIsoCurrency().end()) return false;
    for (const NumberFormat& format : found->second)
        if (format.culture == culture) return true;
    return false;
}

std::optional<NumberFormat> CurrencyCodeMapper::FirstCultureMatchingIsoCurrency(const std::string& isoCurrencyCode) {
    const auto found = CultureByIsoCurrency().find(isoCurrencyCode);
    if (found == CultureByIsoCurrency().end() || found->second.empty()) return std::nullopt;
    return found->second.front();
}

// The player's own culture wins if it uses the currency, then the currency's first culture, then a
// plain format. For EUR, a current fr-FR gives the fr-FR format, while a current en-US gives
// de-AT.
NumberFormat CurrencyCodeMapper::GetFormat(const std::string& isoCurrencyCode) {
    if (IsoCurrencyMatchCurrentCulture(isoCurrencyCode, Current()))
        for (const NumberFormat& format : CultureByIsoCurrency().at(isoCurrencyCode))
            if (format.culture == Current()) return format;
    if (auto first = FirstCultureMatchingIsoCurrency(isoCurrencyCode)) return *first;
    // A code no culture uses: plain figures and the code, rather than no price at all.
    NumberFormat invariant{"", isoCurrencyCode, isoCurrencyCode, ".", ",", 2, 3};
    invariant.invariant = true;
    return invariant;
}

// Works on a whole number of the smallest units, so rounding happens once and can carry into the
// integer part. For 1234.5 in de-DE the scaled value is 123450, split into 1234 and 50, giving
// "1.234,50 €". The value must be finite and its scaled amount must fit a long long, as the
// conversion is undefined otherwise.
std::string CurrencyCodeMapper::Format(double value, const NumberFormat& format) {
    const bool negative = value < 0;
    const double scale = std::pow(10.0, format.decimals);
    // Midpoints away from zero, as the currency format rounds; the small bias absorbs the binary
    // form of figures such as 4.995.
    const long long scaled = static_cast<long long>(std::floor(std::fabs(value) * scale + 0.5 + 1e-9));
    const long long whole = scaled / static_cast<long long>(scale);
    const long long fraction = scaled % static_cast<long long>(scale);
    std::string digits = std::to_string(whole);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: in
        // "1234567" that is before the 2 and the 5. The test for i > 0 keeps "123" from starting
        // with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += format.invariant ? "," : format.groupSeparator;
        grouped += digits[i];
    }
    if (format.decimals > 0) {
        std::string decimals = std::to_string(fraction);
        // Restores leading zeros lost as a number: a fraction of 5 with two decimals becomes "05".
        // The fraction is below the scale, so it never has more digits than decimals and the
        // subtraction cannot wrap.
        decimals.insert(0, static_cast<size_t>(format.decimals) - decimals.size(), '0');
        grouped += (format.invariant ? "." : format.decimalSeparator) + decimals;
    }
    // The plain format takes an ordinary space and the code, whatever the pattern: 1234.5 in an
    // unlisted XYZ gives "1,234.50 XYZ".
    if (format.invariant) return (negative ? "-" : "") + grouped + " " + format.isoCurrency;
    std::string text;
    // Five units come out as "$5.00" for pattern 0 in en-US, as "CHF 5.00" for pattern 2 in de-CH
    // and as "5,00 €" for pattern 3 in de-DE. The default branch serves pattern 3 and any unlisted
    // number.
    switch (format.positivePattern) {
        case 0: text = format.symbol + grouped; break;
        case 1: text = grouped + format.symbol; break;
        case 2: text = format.symbol + kNbsp + grouped; break;
        default: text = grouped + kNbsp + format.symbol; break;
    }
    // The sign goes before the finished text, symbol included: "-$5.00".
    return (negative ? "-" : "") + text;
}

std::string CurrencyCodeMapper::FormatPrice(double price, const std::string& isoCurrencyCode) { return Format(price, GetFormat(isoCurrencyCode)); }

// The currency comes from the product but the amount from the caller, so an introductory price can
// be shown in the product's own currency.
std::string CurrencyCodeMapper::FormatProductPrice(const StoreProduct& product, double price) {
    return FormatPrice(price, product.metadata.isoCurrencyCode);
}

// ---- Subscriptions.

Subscription::Subscription(const std::string& productId) : ProductDependant(productId) { Product(); }

std::optional<double> Subscription::GetIntroductoryPrice() const { return GoogleExtensionHelper::GetIntroductoryPrice(*this); }

std::optional<std::string> Subscription::GetLocalizedIntroductoryPrice() const {
    const std::optional<double> price = GetIntroductoryPrice();
    // No text is given when either the price or the product is absent, so callers can leave the
    // introductory offer out.
    if (!price || !Product()) return std::nullopt;
    return CurrencyCodeMapper::FormatProductPrice(*Product(), *price);
}

// Made on first use and held by pointer so that the runtime reset can delete it; the next call
// makes a fresh one. A reference must not be kept across a reset.
SubscriptionHandler& SubscriptionHandler::Instance() {
    static SubscriptionHandler* handler = nullptr;
    static const RuntimeReset reset("shop.QuenbyIAP.SubscriptionHandler", [] {
        delete handler;
        handler = nullptr;
    });
    if (!handler) handler = new SubscriptionHandler();
    return *handler;
}

void SubscriptionHandler::RefreshAppleIntroductoryInfo(const platform::AppleStoreExtension* extension) {
    // Replaces the whole dictionary with a copy; a null extension empties it, so entries from an
    // earlier refresh do not remain.
    _appleIntroductoryInfo = extension ? extension->introductoryPriceDictionary : std::map<std::string, std::string>{};
}

std::optional<SubscriptionInfo> SubscriptionHandler::GetSubscriptionInfo(const Subscription& subscription) const {
    const auto& product = subscription.Product();
    // A missing product, a product without a receipt and a product of another type all give no
    // answer, which IsSubscribed reads as not subscribed.
    if (!product || !product->hasReceipt || product->definition.type != platform::ProductType::Subscription) return std::nullopt;
    // The local store's answer for a subscription it holds a receipt of: subscribed, outside any
    // introductory period (it has no billing periods of its own).
    return SubscriptionInfo{true, false};
}

bool SubscriptionHandler::IsSubscribed(const Subscription& subscription) const {
    const auto info = GetSubscriptionInfo(subscription);
    return info && info->subscribed;
}

double SubscriptionHandler::GetPurchasedPriceForSubscription(const StoreProduct& product) const {
    if (!product.hasReceipt) {
        IAPManager::Log("Tried to retrieve a purchased price for an non purchased item " + product.metadata.localizedTitle, LoggingLevel::WARN);
        // A negative price marks "not purchased"; callers must test for it before formatting,
        // since Format would print it as an ordinary negative amount.
        return -1;
    }
    const Subscription subscription(product.definition.id);
    const auto info = GetSubscriptionInfo(subscription);
    if (info && info->introductoryPricePeriod) {
        // A missing introductory price is not an error for the caller: it is logged and the
        // regular localized price is returned below.
        if (const auto price = subscription.GetIntroductoryPrice()) return *price;
        IAPManager::Log("Cannot find the introductory price for the purchased subscription : " + product.metadata.localizedTitle, LoggingLevel::VERBOSE);
    }
    return product.metadata.localizedPrice;
}

std::optional<std::string> GoogleExtensionHelper::GetGoogleJsonMetadata(const StoreProduct& product) {
    const platform::GoogleStoreExtension* google = IAPManager::GoogleExtensions();
    // No Google extension and no entry for the product id end alike, with a warning and an empty
    // result.
    if (google) {
        const auto found = google->productJson.find(product.definition.id);
        if (found != google->productJson.end()) return found->second;
    }
    IAPManager::Log("GetGoogleProductMetadata() return null for product " + product.metadata.localizedTitle, LoggingLevel::WARN);
    return std::nullopt;
}

std::optional<double> GoogleExtensionHelper::GetIntroductoryPrice(const Subscription& subscription) {
    const auto& product = subscription.Product();
    if (!product) return std::nullopt;
    // The extension is tested first so that on another store only the warning below is logged;
    // with the extension there but no entry, both warnings appear.
    const std::optional<std::string> metadata = IAPManager::GoogleExtensions() ? GetGoogleJsonMetadata(*product) : std::nullopt;
    if (!metadata) {
        IAPManager::Log("No metadata found", LoggingLevel::WARN);
        return std::nullopt;
    }
    // The last argument turns parse exceptions off. Unreadable text yields a discarded value,
    // which is not an object and so ends on the next line; value() below also needs an object.
    const nlohmann::json details = nlohmann::json::parse(*metadata, nullptr, false);
    if (!details.is_object()) return std::nullopt;
    const nlohmann::json micros = details.value("introductoryPriceAmountMicros", nlohmann::json(""));
    // Only a string is accepted: an absent key, a null or a bare number all become empty text and
    // mean no introductory price, without a log entry.
    const std::string text = micros.is_string() ? micros.get<std::string>() : std::string();
    if (text.empty()) return std::nullopt;
    // Read as invariant figures; a value that is not one is reported once.
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        // The amount is in millionths of the currency unit, so "4990000" gives 4.99. Trailing
        // characters as in "12abc" fail the length test, and "nan" or "inf", which stod accepts,
        // fail isfinite; these and the exceptions caught below all reach the report.
        if (used == text.size() && std::isfinite(value)) return value / 1000000.0;
    } catch (const std::exception&) {
    }
    static std::set<std::string> reported;
    // insert reports true only for a text not yet in the set, so repeated price reads log each bad
    // value once.
    if (reported.insert(text).second)
        IAPManager::Log("Cannot parse the skuDetails.introductoryPriceAmountMicros (value=" + text + ")", LoggingLevel::WARN);
    return std::nullopt;
}

// ---- The Android store's purchase data.

GooglePurchaseData::GooglePurchaseData(const std::string& receipt) {
    // The receipt is nested three deep: its "Payload" is a string of JSON, whose "json" is again a
    // string of JSON holding the purchase. Those two keys must exist, as at() throws without them;
    // the other fields fall back to a default when absent, though a present field of the wrong
    // type still throws and rejects the whole receipt.
    try {
        const nlohmann::json outer = nlohmann::json::parse(receipt);
        const nlohmann::json payload = nlohmann::json::parse(outer.at("Payload").get<std::string>());
        const std::string data = payload.at("json").get<std::string>();
        const std::string signature = payload.value("signature", std::string());
        const nlohmann::json purchase = nlohmann::json::parse(data);
        GooglePurchaseJson parsed;
        parsed.orderId = purchase.value("orderId", std::string());
        parsed.packageName = purchase.value("packageName", std::string());
        parsed.productId = purchase.value("productId", std::string());
        parsed.purchaseTime = purchase.value("purchaseTime", int64_t{0});
        parsed.purchaseState = purchase.value("purchaseState", int32_t{0});
        parsed.acknowledged = purchase.value("acknowledged", false);
        parsed.purchaseToken = purchase.value("purchaseToken", std::string());
        // The members are set only after every field has been read. The purchase text is kept
        // exactly as received because the store's signature applies to that text, and writing the
        // JSON out again could change it.
        inAppPurchaseData = data;
        inAppDataSignature = signature;
        json = parsed;
    } catch (const std::exception&) {
        // The receipt itself is never written to the log.
        IAPManager::Log("Could not parse receipt", LoggingLevel::WARN);
        // A failure does not reach the caller as an exception: an empty inAppPurchaseData is the
        // sign that the receipt could not be read, since empty text never parses successfully
        // above.
        inAppPurchaseData.clear();
        inAppDataSignature.clear();
        json = GooglePurchaseJson{};
    }
}

void GooglePurchaseJson::LogInfos() const {
    IAPManager::Log("orderId=" + orderId, LoggingLevel::INFO);
    IAPManager::Log("packageName=" + packageName, LoggingLevel::INFO);
    IAPManager::Log("productId=" + productId, LoggingLevel::INFO);
    IAPManager::Log("purchaseTime=" + std::to_string(purchaseTime), LoggingLevel::INFO);
    IAPManager::Log("purchaseState=" + std::to_string(purchaseState), LoggingLevel::INFO);
    IAPManager::Log(std::string("acknowledged=") + (acknowledged ? "True" : "False"), LoggingLevel::INFO);
    // The purchase token proves the purchase: only whether there is one.
    IAPManager::Log(std::string("purchaseToken=") + (purchaseToken.empty() ? "" : "(set)"), LoggingLevel::INFO);
}

}  // namespace airport::QuenbyIAP
