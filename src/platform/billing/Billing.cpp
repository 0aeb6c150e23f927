#include "platform/billing/Billing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

constexpr const char* kTag = "[Store] ";

struct State {
    // Set as soon as a load starts, so a missing or refused file is not read again until Reload or
    // a reset.
    bool loaded = false;
    // False when Store.json exists but could not be read: it is then left as it is.
    bool writable = true;
    // The accepted file as parsed. Save replaces only its "pending" entry, so keys this code does
    // not know survive a rewrite.
    nlohmann::json document = nlohmann::json::object();
    // Price texts by product id, parsed only when a product is made; a change does not touch
    // products already in the list.
    std::map<std::string, std::string> prices;
    std::string answer = "Pending";
    // Paid but unconfirmed purchases, oldest first. This is the one part of the state that Save
    // writes back.
    std::vector<Billing::PendingPurchase> pending;

    bool controller = false;
    std::vector<StoreProduct> products;
    // Held weakly, so the store does not keep its listener alive; each use locks it and gives up
    // quietly when it is gone.
    std::weak_ptr<IStoreListener> listener;
    StoreExtensions extensions;
    // Prepared answers for coming initialisations, one used up by each call; when the queue is
    // empty, initialisation succeeds.
    std::deque<std::pair<Billing::InitAnswer, StoreInitializationFailureReason>> initAnswers;
    std::optional<StoreInitializationFailureReason> fetchFailure;
    uint64_t generation = 0;  // each initialisation; a stale answer is dropped
};
State& S() {
    static State state;
    return state;
}
// A fresh State also clears "loaded", so the next EnsureLoaded reads the file again.
const RuntimeReset kReset("platform.Billing", [] { S() = State{}; });

std::filesystem::path FilePath() { return std::filesystem::path(engine::Application::PersistentDataPath()) / Billing::kFileName; }
// With no persistent path there is no place for the file: Load and Save then do nothing on disk
// and the pending list lasts only as long as State.
bool InMemory() { return engine::Application::PersistentDataPath().empty(); }

// Adds to what State holds and does not clear it first, so it expects empty prices and pending;
// Reload clears them before calling. The file is taken whole or refused whole.
void Load() {
    State& s = S();
    s.loaded = true;
    if (InMemory()) return;
    std::error_code ec;
    if (!std::filesystem::exists(FilePath(), ec)) return;
    std::ifstream in(FilePath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error yields a discarded value, which is not an object, so the
    // check below refuses it along with an empty file.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    // Undoes whatever was read before the bad entry: with good prices but an unknown answer, the
    // prices are dropped too. Clearing "writable" keeps Save from overwriting a file that someone
    // may still want to repair.
    const auto refuse = [&s](const std::string& why) {
        engine::Debug::LogError(std::string(kTag) + Billing::kFileName + " could not be read (" + why +
                                "): every product costs 4.99 EUR, purchases answer Pending, and the file is left as it is");
        s.writable = false;
        s.prices.clear();
        s.answer = "Pending";
        s.pending.clear();
    };
    if (!in || !doc.is_object()) return refuse("not a JSON object");
    if (doc.contains("prices")) {
        if (!doc["prices"].is_object()) return refuse("\"prices\" is not an object");
        for (const auto& [id, price] : doc["prices"].items()) {
            if (!price.is_string()) return refuse("the price of " + id + " is not a text");
            s.prices[id] = price.get<std::string>();
        }
    }
    if (doc.contains("answer")) {
        const nlohmann::json& answer = doc["answer"];
        if (!answer.is_string() || (answer != "Pending" && answer != "Cancelled" && answer != "Declined"))
            return refuse("\"answer\" is not Pending, Cancelled or Declined");
        s.answer = answer.get<std::string>();
    }
    if (doc.contains("pending")) {
        if (!doc["pending"].is_array()) return refuse("\"pending\" is not a list");
        for (const nlohmann::json& entry : doc["pending"]) {
            // The order of the tests matters: value() throws on anything but an object, and
            // operator[] on a const object needs the key to exist. The null default makes a
            // missing key fail is_string().
            if (!entry.is_object() || !entry.value("productId", nlohmann::json()).is_string() ||
                !entry.value("transactionId", nlohmann::json()).is_string() || entry["productId"].get<std::string>().empty() ||
                entry["transactionId"].get<std::string>().empty())
                return refuse("a pending purchase lacks its productId or transactionId");
            s.pending.push_back({entry["productId"].get<std::string>(), entry["transactionId"].get<std::string>()});
        }
    }
    // Kept last, so only a file that passed every check becomes the base for Save.
    s.document = std::move(doc);
}

void EnsureLoaded() {
    if (!S().loaded) Load();
}

// The pending list written back; the rest of the file stays as it was. Written whole or not at all.
void Save() {
    State& s = S();
    if (InMemory() || !s.writable) return;
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& p : s.pending) pending.push_back({{"productId", p.productId}, {"transactionId", p.transactionId}});
    s.document["pending"] = pending;
    const std::filesystem::path path = FilePath();
    // The temporary file sits beside the real one, so the rename stays within one directory and a
    // failed write leaves the old file untouched.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << s.document.dump(2) << '\n';
        // Flushing here brings write errors to light before the rename. The enclosing block then
        // closes the stream, since Windows may refuse to rename an open file.
        if (!out.flush()) {
            engine::Debug::LogError(std::string(kTag) + "Store.json could not be written: the pending purchases last for this run only");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) engine::Debug::LogError(std::string(kTag) + "Store.json could not be replaced (" + ec.message() + ")");
}

// "4.99 EUR" -> (4.99, "EUR"); none when it is not a figure and a three-letter code.
std::optional<std::pair<double, std::string>> ParsePrice(const std::string& text) {
    // Splits at the last space: "4.99 EUR" gives "4.99" and "EUR". In "1 000 EUR" the figure is "1
    // 000", whose inner space fails the digit test below.
    const size_t space = text.rfind(' ');
    if (space == std::string::npos) return std::nullopt;
    const std::string figure = text.substr(0, space);
    const std::string code = text.substr(space + 1);
    if (code.size() != 3 || !std::all_of(code.begin(), code.end(), [](unsigned char c) { return c >= 'A' && c <= 'Z'; })) return std::nullopt;
    // Only digits and points pass, so signs, exponents and a decimal comma are refused before
    // std::stod could accept them.
    if (figure.empty() || !std::all_of(figure.begin(), figure.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; })) return std::nullopt;
    if (std::count(figure.begin(), figure.end(), '.') > 1) return std::nullopt;
    try {
        size_t used = 0;
        const double value = std::stod(figure, &used);
        // std::stod stops at the first character it cannot use, so a figure read only in part is
        // refused. A lone "." or a figure too large for a double throws and ends in the catch.
        if (used != figure.size() || !std::isfinite(value)) return std::nullopt;
        return std::make_pair(value, code);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Builds a product from its definition and the price text known now. Without a usable price it
// falls back to the default price and currency.
StoreProduct MakeProduct(const ProductDefinition& definition) {
    StoreProduct product;
    product.definition = definition;
    double price = Billing::kDefaultPrice;
    std::string code = Billing::kDefaultCurrency;
    const auto found = S().prices.find(definition.id);
    if (found != S().prices.end()) {
        if (const auto parsed = ParsePrice(found->second)) {
            price = parsed->first;
            code = parsed->second;
        } else {
            engine::Debug::LogError(std::string(kTag) + "The price of " + definition.id + " is not a figure and an ISO code (\"4.99 EUR\"): it costs 4.99 EUR");
        }
    }
    std::ostringstream text;
    text.setf(std::ios::fixed);
    // Only the displayed text is rounded to two decimals; the number keeps its value. "4.999 EUR"
    // shows as "5.00 EUR" beside 4.999.
    text.precision(2);
    text << price << ' ' << code;
    product.metadata = ProductMetadata{text.str(), definition.id, definition.id, code, price};
    return product;
}

std::string NewTransactionId() {
    // Seeded once per run; each id is "LOCAL-" followed by a random 64-bit number in hex, without
    // leading zeros.
    static std::mt19937_64 random{std::random_device{}()};
    std::ostringstream id;
    id << "LOCAL-" << std::hex << random();
    return id.str();
}

// Both ids must match. Confirming a purchase that is already closed removes nothing and writes
// nothing, so a Complete answer and a later confirmation do not disturb each other.
void RemovePending(const std::string& productId, const std::string& transactionId) {
    auto& pending = S().pending;
    const auto before = pending.size();
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const Billing::PendingPurchase& p) { return p.productId == productId && p.transactionId == transactionId; }),
                  pending.end());
    if (pending.size() != before) Save();
}

// Reports one purchase to the listener; the store closes it when the answer is Complete.
void Process(const Billing::PendingPurchase& purchase) {
    const auto listener = S().listener.lock();
    StoreProduct* product = Billing::FindProduct(purchase.productId);
    // Nothing is lost here: the purchase stays in the pending list for a later initialisation.
    if (!listener || !product) return;
    product->hasReceipt = true;
    product->transactionId = purchase.transactionId;
    product->receipt = Billing::LocalReceipt(purchase.productId, purchase.transactionId);
    // The listener gets a copy because it may call back into the store and change the product
    // list, which would leave the pointer dangling. For the same reason "product" is not used
    // after the call.
    const StoreProduct copy = *product;
    if (listener->ProcessPurchase(copy) == PurchaseProcessingResult::Complete) {
        engine::Debug::Log(std::string(kTag) + "Purchase " + purchase.transactionId + " of " + purchase.productId + " completed");
        RemovePending(purchase.productId, purchase.transactionId);
    }
}

}  // namespace

const char* ToString(StorePurchaseFailureReason reason) {
    switch (reason) {
        case StorePurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case StorePurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case StorePurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case StorePurchaseFailureReason::UserCancelled: return "UserCancelled";
        case StorePurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case StorePurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case StorePurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Unknown";
}

const char* ToString(StoreInitializationFailureReason reason) {
    switch (reason) {
        case StoreInitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case StoreInitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case StoreInitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ToString(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

const char* ToString(StoreSpecificPurchaseErrorCode code) {
    switch (code) {
        case StoreSpecificPurchaseErrorCode::Unknown: return "Unknown";
        case StoreSpecificPurchaseErrorCode::PaymentCancelled: return "PaymentCancelled";
        case StoreSpecificPurchaseErrorCode::PaymentDeclined: return "PaymentDeclined";
    }
    return "Unknown";
}

// Takes the listener at once but answers through the scheduler. HasController stays false until a
// successful answer runs.
void Billing::Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) {
    EnsureLoaded();
    State& s = S();
    // Numbers this call. If two calls come before either answer runs, with numbers 1 and 2, the
    // first answer finds 1 != 2 and is dropped, so only the second reaches its listener.
    const uint64_t generation = ++s.generation;
    s.controller = false;
    s.listener = listener;
    std::pair<InitAnswer, StoreInitializationFailureReason> answer{InitAnswer::Succeed, StoreInitializationFailureReason::PurchasingUnavailable};
    if (!s.initAnswers.empty()) {
        answer = s.initAnswers.front();
        s.initAnswers.pop_front();
    }
    engine::Debug::LogVerbose(std::string(kTag) + "Initialising with " + std::to_string(products.size()) + " products");
    // Even an initialisation that is never answered has raised the generation, and so cancels
    // earlier answers and purchases still queued.
    if (answer.first == InitAnswer::Never) return;
    rx::Scheduler::MainThread().Schedule([products = std::move(products), listener, answer, generation] {
        State& s = S();
        if (generation != s.generation) return;
        const auto target = listener.lock();
        if (!target) return;
        if (answer.first == InitAnswer::Fail) return target->OnInitializeFailed(answer.second);
        if (answer.first == InitAnswer::AndroidDisconnected) return target->OnAndroidServiceDisconnected();
        // Products are made anew, so receipts and transaction ids from an earlier initialisation
        // go, and current prices apply.
        s.products.clear();
        for (const ProductDefinition& definition : products) s.products.push_back(MakeProduct(definition));
        // Set with the products and extensions before OnInitialized, so the listener can already
        // use the store inside that call.
        s.controller = true;
        s.extensions = StoreExtensions{std::make_shared<AppleStoreExtension>(), nullptr, std::make_shared<TransactionHistoryExtension>()};
        target->OnInitialized(s.extensions);
        // Purchases left open in earlier runs come back now, in the order they were made.
        const std::vector<PendingPurchase> pending = s.pending;
        for (const PendingPurchase& purchase : pending) {
            // Checked on each round, since the listener may initialise again from inside a
            // callback; the newer initialisation then reports what is left.
            if (generation != S().generation) return;
            if (!FindProduct(purchase.productId)) {
                engine::Debug::LogWarning(std::string(kTag) + "Pending purchase " + purchase.transactionId + " is of " + purchase.productId +
                                          ", a product the game does not sell now: it stays pending");
                continue;
            }
            engine::Debug::Log(std::string(kTag) + "Pending purchase " + purchase.transactionId + " of " + purchase.productId + " reported again");
            Process(purchase);
        }
    });
}

bool Billing::HasController() { return S().controller; }
std::vector<StoreProduct>& Billing::Products() { return S().products; }

// Returns the first match or null. The pointer goes into the product vector, so it holds only
// until products are added or the list is rebuilt.
StoreProduct* Billing::FindProduct(const std::string& productId) {
    for (StoreProduct& product : S().products)
        if (product.definition.id == productId) return &product;
    return nullptr;
}

// Queues the purchase under the current generation; if Initialize is called before it runs, it is
// dropped without a callback.
void Billing::InitiatePurchase(const std::string& productId) {
    const uint64_t generation = S().generation;
    rx::Scheduler::MainThread().Schedule([productId, generation] {
        State& s = S();
        if (generation != s.generation) return;
        const auto listener = s.listener.lock();
        StoreProduct* product = FindProduct(productId);
        if (!listener) return;
        if (!product) {
            StoreProduct unknown;
            // The listener is still told which product was asked for, through an otherwise default
            // product carrying just the id.
            unknown.definition.id = productId;
            return listener->OnPurchaseFailed(unknown, StorePurchaseFailureReason::ProductUnavailable);
        }
        if (s.answer == "Cancelled" || s.answer == "Declined") {
            const bool cancelled = s.answer == "Cancelled";
            // Filled in before OnPurchaseFailed, so the listener can read the detailed reason
            // during that call.
            s.extensions.transactionHistory->lastStoreSpecificPurchaseErrorCode =
                cancelled ? StoreSpecificPurchaseErrorCode::PaymentCancelled : StoreSpecificPurchaseErrorCode::PaymentDeclined;
            s.extensions.transactionHistory->lastPurchaseFailureDescription =
                cancelled ? "The player cancelled the purchase" : "The payment was declined";
            engine::Debug::Log(std::string(kTag) + "Purchase of " + productId + (cancelled ? " cancelled" : " declined"));
            return listener->OnPurchaseFailed(*product, cancelled ? StorePurchaseFailureReason::UserCancelled : StorePurchaseFailureReason::PaymentDeclined);
        }
        const PendingPurchase purchase{productId, NewTransactionId()};
        // Stored and saved before the listener hears of it: if the run ends while the listener is
        // working, the purchase is in the file and comes back at the next initialisation.
        s.pending.push_back(purchase);
        Save();
        engine::Debug::Log(std::string(kTag) + "Purchase " + purchase.transactionId + " of " + productId + " paid; open until confirmed");
        Process(purchase);
    });
}

// Closes a purchase that the listener did not answer with Complete. An unknown pair of ids is
// logged but changes nothing.
void Billing::ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId) {
    engine::Debug::Log(std::string(kTag) + "Purchase " + transactionId + " of " + productId + " confirmed");
    RemovePending(productId, transactionId);
}

void Billing::FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                                      std::function<void(StoreInitializationFailureReason)> onFailure) {
    // Taken when the call is made, so a later SetFetchFailure affects later calls only. Unlike the
    // queued initialisation answers it is not used up, and holds until set again.
    const auto failure = S().fetchFailure;
    rx::Scheduler::MainThread().Schedule([products = std::move(products), onSuccess = std::move(onSuccess), onFailure = std::move(onFailure), failure] {
        if (failure) {
            if (onFailure) onFailure(*failure);
            return;
        }
        // Known products keep their entry, with its price and receipt. Since each addition is
        // visible to the next search, asking for a, b, b when a is known adds b once.
        for (const ProductDefinition& definition : products)
            if (!FindProduct(definition.id)) S().products.push_back(MakeProduct(definition));
        if (onSuccess) onSuccess();
    });
}

const StoreExtensions& Billing::Extensions() { return S().extensions; }

void Billing::QueueInitializationAnswer(InitAnswer answer, StoreInitializationFailureReason reason) { S().initAnswers.emplace_back(answer, reason); }
void Billing::SetFetchFailure(std::optional<StoreInitializationFailureReason> reason) { S().fetchFailure = reason; }
void Billing::SetPurchaseAnswer(const std::string& answer) {
    // Loading first matters: a load after the assignment would replace this answer with the one in
    // the file. The new answer stays in memory, as Save writes only the pending list.
    EnsureLoaded();
    S().answer = answer;
}
void Billing::SetPrice(const std::string& productId, const std::string& priceText) {
    EnsureLoaded();
    S().prices[productId] = priceText;
}
void Billing::AddPending(PendingPurchase purchase) {
    // The file must be read before Save, which would otherwise write a document without the file's
    // other entries.
    EnsureLoaded();
    // Only stored, not reported: the listener hears of it when an initialisation next succeeds.
    S().pending.push_back(std::move(purchase));
    Save();
}
const std::vector<Billing::PendingPurchase>& Billing::Pending() {
    EnsureLoaded();
    return S().pending;
}

std::string Billing::LocalReceipt(const std::string& productId, const std::string& transactionId) {
    // nlohmann::json sorts object keys by default, so the text runs Payload, ProductID, Store,
    // TransactionID whatever the order here.
    return nlohmann::json{{"Store", "LocalStore"}, {"TransactionID", transactionId}, {"ProductID", productId}, {"Payload", ""}}.dump();
}

// Reads the file again as if for the first time, dropping prices, answers and pending entries held
// only in memory. Products already made, the listener and the generation stay; new prices show
// once products are made again.
void Billing::Reload() {
    State& s = S();
    s.prices.clear();
    // Load appends to this list, so without the clearing each saved purchase would appear twice.
    s.pending.clear();
    s.answer = "Pending";
    s.writable = true;
    // Load returns early when there is no file, so the old document has to go here or Save would
    // write its entries back.
    s.document = nlohmann::json::object();
    Load();
}

}  // namespace airport::platform
