/*
 * Sends the game's backend calls as JSON through an exchangeable transport and hands the typed
 * result or an error back on the main thread's queue. A call goes through Request, which adds the
 * session ticket where one is needed; the answer passes Interpret and the call's own parser, then
 * reaches `done` or `fail`. A login's parser stores the ticket in the shared state, so calls that
 * need it must wait for that answer. File bytes go through Transfer and DeliverTransfer instead,
 * with no JSON envelope and no ticket. The in-process transport answers from a BackendServer
 * object.
 */
#include "platform/backend/BackendClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <variant>

#include "base/RuntimeRegistry.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

using json = nlohmann::json;

struct Session {
    std::string ticket;
    std::string playerId;
    BackendEntityKey entity;
};

struct State {
    std::shared_ptr<IBackendTransport> transport;
    Session session;
};
State& S() {
    static State state;
    return state;
}
// Drops the transport and the session together. If that transport was the last owner of an
// in-process server, requests still queued find the server gone.
const RuntimeReset kReset("platform.BackendClient", [] { S() = State(); });

// A field of the answer that is missing or of the wrong type.
struct BadAnswer {
    // Not derived from std::exception, so Request catches it separately; the text becomes the end
    // of the error message.
    std::string what;
};

// `is` is one of json's own type tests, called on the field that was found: &json::is_string
// accepts "7" and refuses 7. The result refers into `object`, which must outlive it.
const json& Field(const json& object, const char* name, bool (json::*is)() const) {
    if (!object.is_object()) throw BadAnswer{std::string("an object was expected around \"") + name + "\""};
    const auto found = object.find(name);
    if (found == object.end() || !((*found).*is)()) throw BadAnswer{std::string("\"") + name + "\" is missing or of the wrong type"};
    return *found;
}
std::string TextField(const json& object, const char* name) { return Field(object, name, &json::is_string).get<std::string>(); }
// Missing and null both give an empty text, but a number is still refused, so a malformed field
// does not pass as an absent one.
std::string OptionalText(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string()) throw BadAnswer{std::string("\"") + name + "\" is not a text"};
    return found->get<std::string>();
}

BackendError TransportError(const BackendTransportAnswer& answer) {
    return BackendError{0, answer.failureName.empty() ? "ConnectionError" : answer.failureName, 0, answer.failure};
}

// Turns a transport answer into the data member of a success, or an error.
std::variant<json, BackendError> Interpret(const BackendTransportAnswer& answer) {
    if (!answer.answered) return TransportError(answer);
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object and so fails the is_object tests below.
    const json body = json::parse(answer.body, nullptr, false);
    // The status is judged before the body, so a 502 with an HTML page is still reported as
    // HttpError with its status.
    if (answer.status < 200 || answer.status >= 300) {
        BackendError error{answer.status, "HttpError", 0, "The backend answered HTTP " + std::to_string(answer.status)};
        // A member replaces its default when it has the right type. A 403 with {"error": "Banned"}
        // gives the error "Banned", code 0 and the message "The backend answered HTTP 403".
        if (body.is_object()) {
            if (body.contains("error") && body["error"].is_string()) error.error = body["error"].get<std::string>();
            if (body.contains("errorCode") && body["errorCode"].is_number_integer()) error.errorCode = body["errorCode"].get<int>();
            if (body.contains("errorMessage") && body["errorMessage"].is_string()) error.errorMessage = body["errorMessage"].get<std::string>();
        }
        return error;
    }
    if (!body.is_object()) return BackendError{answer.status, "InvalidResponse", 0, "The backend's answer is not JSON"};
    // A success must carry an object under "data", even for calls that read nothing from it:
    // {"data": {}} passes, {"data": []} does not.
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object()) return BackendError{answer.status, "InvalidResponse", 0, "The backend's answer has no data"};
    return *data;
}

// Sends a request; the answer is parsed by `parse` and delivered to `done`, every failure to `fail`,
// both on the main thread's queue.
template <class T, class Parse>
void Request(const std::string& path, const json& body, bool withTicket, Parse parse, BackendClient::Done<T> done, BackendClient::Fail fail) {
    // Handed to the transport, which calls it with the answer, so it does no more than queue a
    // task. Interpreting the answer, storing a session and calling the caller back happen in that
    // task.
    auto deliver = [parse, done = std::move(done), fail = std::move(fail)](BackendTransportAnswer answer) {
        rx::Scheduler::MainThread().Schedule([parse, done, fail, answer = std::move(answer)] {
            std::optional<T> result;
            BackendError error;
            const auto interpreted = Interpret(answer);
            if (const auto* failure = std::get_if<BackendError>(&interpreted)) {
                error = *failure;
            } else {
                // Parsing has its own try block, apart from the callbacks, so that an exception
                // thrown by `done` is not taken for a malformed answer and followed by `fail`.
                try {
                    result = parse(std::get<json>(interpreted));
                } catch (const BadAnswer& bad) {
                    error = BackendError{answer.status, "InvalidResponse", 0, "The backend's answer is malformed: " + bad.what};
                } catch (const std::exception& e) {
                    // The json library's own errors land here, for instance when "newlyCreated" is
                    // a text and value() throws on it.
                    error = BackendError{answer.status, "InvalidResponse", 0, std::string("The backend's answer is malformed: ") + e.what()};
                }
            }
            // A caller's exception must not unwind through the frame loop.
            try {
                if (result) {
                    if (done) done(*result);
                } else if (fail) {
                    fail(error);
                }
            } catch (...) {
            }
        });
    };
    std::string ticket;
    if (withTicket) {
        ticket = S().session.ticket;
        if (ticket.empty()) {
            // Goes through the same queue as a real answer, so callers meet a single way of
            // failing.
            deliver(BackendTransportAnswer{false, 0, {}, "NotLoggedIn", "Must be logged in to call this method"});
            return;
        }
    }
    BackendClient::Transport().Send(path, body.dump(), ticket, std::move(deliver));
}

// Besides filling the result, this opens the session. The session is written after the last field
// has been read, so a malformed answer throws first and leaves the previous session in place. It
// runs before `done`, which can therefore already make calls that need the ticket.
BackendLoginResult ParseLogin(const json& data) {
    BackendLoginResult result;
    result.playerId = TextField(data, "playerId");
    const json& entity = Field(data, "entity", &json::is_object);
    result.entity = {TextField(entity, "id"), TextField(entity, "type")};
    result.newlyCreated = data.value("newlyCreated", false);
    const std::string ticket = TextField(data, "sessionTicket");
    S().session = Session{ticket, result.playerId, result.entity};
    return result;
}

// The ways to log in differ in the path and in the name of the credential's member: a device login
// sends {"deviceId": "abc", "createAccount": true}. No ticket goes along, since this call is what
// fetches one.
void Login(const std::string& path, const char* credentialName, const std::string& credential, bool createAccount,
           BackendClient::Done<BackendLoginResult> done, BackendClient::Fail fail) {
    Request<BackendLoginResult>(path, json{{credentialName, credential}, {"createAccount", createAccount}}, false, ParseLogin, std::move(done), std::move(fail));
}

BackendEmptyResult ParseEmpty(const json&) { return {}; }

// Keeps the order of the answer. One bad entry makes `item` throw and fails the whole list, so
// callers never get a partial one. An empty array is a valid, empty list; a missing one is an
// error.
template <class T, class Item>
std::vector<T> ParseList(const json& data, const char* name, Item item) {
    std::vector<T> out;
    for (const json& entry : Field(data, name, &json::is_array)) out.push_back(item(entry));
    return out;
}

}  // namespace

// Gives, for example, "Banned (code 12) [HTTP 403]: No access". Parts that are 0 or empty are left
// out, and an error without a name starts with "Error". An HTTP code alone is not enough for a
// report.
std::string BackendError::GenerateErrorReport() const {
    if (error.empty() && errorMessage.empty() && errorCode == 0) return {};
    std::string report = error.empty() ? std::string("Error") : error;
    if (errorCode != 0) report += " (code " + std::to_string(errorCode) + ")";
    if (httpCode != 0) report += " [HTTP " + std::to_string(httpCode) + "]";
    if (!errorMessage.empty()) report += ": " + errorMessage;
    return report;
}

// The session is kept. Setting null makes the next Transport() call build an in-process one.
void BackendClient::SetTransport(std::shared_ptr<IBackendTransport> transport) { S().transport = std::move(transport); }
IBackendTransport& BackendClient::Transport() {
    if (!S().transport) S().transport = std::make_shared<InProcessTransport>();
    return *S().transport;
}

// Says that a ticket is held, not that the backend still accepts it.
bool BackendClient::IsClientLoggedIn() { return !S().session.ticket.empty(); }
const std::string& BackendClient::PlayerId() { return S().session.playerId; }
const BackendEntityKey& BackendClient::Entity() { return S().session.entity; }

void BackendClient::LoginWithDevice(const std::string& deviceId, bool createAccount, Done<BackendLoginResult> done, Fail fail) {
    Login("/login/device", "deviceId", deviceId, createAccount, std::move(done), std::move(fail));
}
void BackendClient::LoginWithGoogle(const std::string& code, bool createAccount, Done<BackendLoginResult> done, Fail fail) {
    Login("/login/google", "serverAuthCode", code, createAccount, std::move(done), std::move(fail));
}
void BackendClient::LoginWithFacebook(const std::string& token, bool createAccount, Done<BackendLoginResult> done, Fail fail) {
    Login("/login/facebook", "accessToken", token, createAccount, std::move(done), std::move(fail));
}
void BackendClient::LoginWithApple(const std::string& token, bool createAccount, Done<BackendLoginResult> done, Fail fail) {
    Login("/login/apple", "identityToken", token, createAccount, std::move(done), std::move(fail));
}

// The link calls need a ticket; without one Request fails them with NotLoggedIn and sends nothing.
// `force` travels as "forceLink", and nothing on this side acts on it.
void BackendClient::LinkGoogle(const std::string& code, bool force, Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/link/google", json{{"serverAuthCode", code}, {"forceLink", force}}, true, ParseEmpty, std::move(done), std::move(fail));
}
void BackendClient::LinkFacebook(const std::string& token, bool force, Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/link/facebook", json{{"accessToken", token}, {"forceLink", force}}, true, ParseEmpty, std::move(done), std::move(fail));
}
void BackendClient::LinkGameCenter(const std::string& gameCenterId, bool force, Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/link/gamecenter", json{{"gameCenterId", gameCenterId}, {"forceLink", force}}, true, ParseEmpty, std::move(done),
                                std::move(fail));
}
// Goes without a ticket, so it can be called before a login.
void BackendClient::RequestLocalSignInToken(const std::string& platform, const std::string& user, Done<std::string> done, Fail fail) {
    Request<std::string>("/signin/local-token", json{{"platform", platform}, {"user", user}}, false, [](const json& data) { return TextField(data, "token"); },
                         std::move(done), std::move(fail));
}

void BackendClient::LinkApple(const std::string& token, bool force, Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/link/apple", json{{"identityToken", token}, {"forceLink", force}}, true, ParseEmpty, std::move(done), std::move(fail));
}

// The player's data sits under a second "data" inside the envelope: {"data": {"data": {"level":
// {"value": "3"}}}} gives "level" with "3". Keys the backend does not send are absent from the
// map, not empty. A record without a text value fails the whole call.
void BackendClient::GetUserData(const std::vector<std::string>& keys, Done<BackendUserData> done, Fail fail) {
    Request<BackendUserData>(
        "/user-data/get", json{{"keys", keys}}, true,
        [](const json& data) {
            BackendUserData out;
            for (const auto& [key, record] : Field(data, "data", &json::is_object).items()) out[key] = {TextField(record, "value")};
            return out;
        },
        std::move(done), std::move(fail));
}

void BackendClient::UpdateUserData(const std::map<std::string, std::string>& data, Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/user-data/update", json{{"data", data}}, true, ParseEmpty, std::move(done), std::move(fail));
}

void BackendClient::GetTreatmentAssignment(Done<std::vector<BackendExperimentVariable>> done, Fail fail) {
    Request<std::vector<BackendExperimentVariable>>(
        "/experiments", json::object(), true,
        [](const json& data) {
            return ParseList<BackendExperimentVariable>(data, "variables", [](const json& v) {
                return BackendExperimentVariable{TextField(v, "name"), TextField(v, "value")};
            });
        },
        std::move(done), std::move(fail));
}

// Of an item's own members just "itemId" is required. One that is present with the wrong type
// refuses the whole catalogue, not merely its item.
void BackendClient::GetCatalogItems(Done<std::vector<BackendCatalogItem>> done, Fail fail) {
    Request<std::vector<BackendCatalogItem>>(
        "/catalogue", json::object(), true,
        [](const json& data) {
            return ParseList<BackendCatalogItem>(data, "items", [](const json& item) {
                BackendCatalogItem out;
                out.itemId = TextField(item, "itemId");
                out.displayName = OptionalText(item, "displayName");
                out.customData = OptionalText(item, "customData");
                // Unlike the prices and the bundle, a null is refused here: contains() is true for
                // it, and Field then wants an array.
                if (item.contains("tags"))
                    for (const json& tag : Field(item, "tags", &json::is_array)) {
                        if (!tag.is_string()) throw BadAnswer{"a tag is not a text"};
                        out.tags.push_back(tag.get<std::string>());
                    }
                // [{"currency": "HC", "amount": 100}, ...], in their order.
                const auto amounts = [](const json& list, const char* what) {
                    // A list of pairs rather than a map, so the order and a currency named twice
                    // both survive.
                    std::vector<std::pair<std::string, int64_t>> out;
                    if (!list.is_array()) throw BadAnswer{std::string(what) + " is not a list"};
                    for (const json& entry : list) {
                        // is_number_integer accepts 100 but not 1.5, 100.0 or "100", so no amount
                        // is rounded on the way. contains() is tested before each [] because a
                        // const json must not be indexed with a missing key.
                        if (!entry.is_object() || !entry.contains("currency") || !entry["currency"].is_string() || !entry.contains("amount") ||
                            !entry["amount"].is_number_integer())
                            throw BadAnswer{std::string("an entry of ") + what + " lacks its currency or whole amount"};
                        out.emplace_back(entry["currency"].get<std::string>(), entry["amount"].get<int64_t>());
                    }
                    return out;
                };
                if (item.contains("virtualCurrencyPrices") && !item["virtualCurrencyPrices"].is_null())
                    out.virtualCurrencyPrices = amounts(item["virtualCurrencyPrices"], "\"virtualCurrencyPrices\"");
                out.itemImageUrl = OptionalText(item, "itemImageUrl");
                // The presence of "bundle" is what marks a bundle: {} makes one with no contents,
                // while null counts as no bundle.
                if (item.contains("bundle") && !item["bundle"].is_null()) {
                    out.isBundle = true;
                    const json& bundle = Field(item, "bundle", &json::is_object);
                    if (bundle.contains("items"))
                        for (const json& content : Field(bundle, "items", &json::is_array)) {
                            if (!content.is_string()) throw BadAnswer{"a bundle's item is not a text"};
                            out.bundledItems.push_back(content.get<std::string>());
                        }
                    if (bundle.contains("currencies") && !bundle["currencies"].is_null())
                        out.bundledVirtualCurrencies = amounts(bundle["currencies"], "a bundle's \"currencies\"");
                }
                return out;
            });
        },
        std::move(done), std::move(fail));
}

void BackendClient::GetUserInventory(Done<std::vector<BackendItemInstance>> done, Fail fail) {
    Request<std::vector<BackendItemInstance>>(
        "/inventory", json::object(), true,
        [](const json& data) {
            return ParseList<BackendItemInstance>(data, "items", [](const json& item) {
                BackendItemInstance out{TextField(item, "itemId"), TextField(item, "instanceId"), std::nullopt, OptionalText(item, "customData")};
                // Stays nullopt when missing or null, which keeps an item without a use count
                // apart from one with 0 uses left.
                if (item.contains("remainingUses") && !item["remainingUses"].is_null())
                    out.remainingUses = Field(item, "remainingUses", &json::is_number_integer).get<int32_t>();
                return out;
            });
        },
        std::move(done), std::move(fail));
}

void BackendClient::ConsumeItem(const std::string& instanceId, int32_t count, Done<BackendConsumeResult> done, Fail fail) {
    Request<BackendConsumeResult>(
        "/inventory/consume", json{{"instanceId", instanceId}, {"count", count}}, true,
        [](const json& data) {
            return BackendConsumeResult{TextField(data, "instanceId"), Field(data, "remainingUses", &json::is_number_integer).get<int32_t>()};
        },
        std::move(done), std::move(fail));
}

void BackendClient::GetPlayerSegments(Done<std::vector<BackendSegment>> done, Fail fail) {
    Request<std::vector<BackendSegment>>(
        "/segments", json::object(), true,
        [](const json& data) {
            return ParseList<BackendSegment>(data, "segments", [](const json& s) { return BackendSegment{TextField(s, "id"), OptionalText(s, "name")}; });
        },
        std::move(done), std::move(fail));
}

// The timestamp is passed on as text, unparsed. A news item needs its id; the rest may be missing.
void BackendClient::GetTitleNews(Done<std::vector<BackendNewsItem>> done, Fail fail) {
    Request<std::vector<BackendNewsItem>>(
        "/news", json::object(), true,
        [](const json& data) {
            return ParseList<BackendNewsItem>(data, "news", [](const json& n) {
                return BackendNewsItem{TextField(n, "newsId"), OptionalText(n, "title"), OptionalText(n, "body"), OptionalText(n, "timestamp")};
            });
        },
        std::move(done), std::move(fail));
}

void BackendClient::RegisterForAndroidPush(const std::string& deviceToken, bool sendConfirmation, const std::string& confirmationMessage,
                                           Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/push/android",
                                json{{"deviceToken", deviceToken}, {"sendPushNotificationConfirmation", sendConfirmation},
                                     {"confirmationMessage", confirmationMessage}},
                                true, ParseEmpty, std::move(done), std::move(fail));
}

void BackendClient::WritePlayerEvent(const std::string& eventName, const std::string& bodyJson, Done<std::string> done, Fail fail) {
    json body = json::parse(bodyJson, nullptr, false);
    // A body that is malformed or not an object, such as [1, 2], is replaced by {}: the event is
    // still sent and the caller is not told.
    if (!body.is_object()) body = json::object();
    Request<std::string>("/events", json{{"eventName", eventName}, {"body", body}}, true, [](const json& data) { return TextField(data, "eventId"); },
                         std::move(done), std::move(fail));
}

void BackendClient::ExecuteFunction(const std::string& functionName, const std::string& argumentsJson, Done<std::string> done, Fail fail) {
    json arguments = json::parse(argumentsJson, nullptr, false);
    if (!arguments.is_object()) arguments = json::object();
    Request<std::string>("/functions", json{{"functionName", functionName}, {"arguments", arguments}}, true,
                         [](const json& data) {
                             const auto found = data.find("functionResult");
                             if (found == data.end()) throw BadAnswer{"\"functionResult\" is missing"};
                             // The result may be of any type and is handed over as JSON text, so a
                             // string arrives with its quotes and null as the four letters null.
                             // Only a missing member is an error.
                             return found->dump();
                         },
                         std::move(done), std::move(fail));
}

namespace {

// A null `names` leaves "fileNames" out of the body, while an empty list is sent as [].
json EntityBody(const BackendEntityKey& entity, const std::vector<std::string>* names) {
    json body{{"entity", {{"id", entity.id}, {"type", entity.type}}}};
    if (names) body["fileNames"] = *names;
    return body;
}

// Delivers a transfer's answer on the main thread: a whole 2xx answer is the bytes.
void DeliverTransfer(BackendTransportAnswer answer, BackendClient::Done<std::string> done, BackendClient::Fail fail) {
    // No envelope is parsed here: the status alone decides, and a 200 with an empty body gives
    // `done` an empty string.
    rx::Scheduler::MainThread().Schedule([answer = std::move(answer), done = std::move(done), fail = std::move(fail)] {
        try {
            if (!answer.answered) {
                if (fail) fail(TransportError(answer));
            } else if (answer.status < 200 || answer.status >= 300) {
                if (fail) fail(BackendError{answer.status, "HttpError", 0, "The transfer was answered HTTP " + std::to_string(answer.status)});
            } else if (done) {
                done(answer.body);
            }
        } catch (...) {
        }
    });
}

// Accepts an address made of the prefix and at least one letter or digit, under 256 characters in
// all: the prefix followed by "a1B2" passes, followed by "a/b" or "a?x" it does not. A refused
// address never reaches the transport.
void Transfer(const std::string& method, const std::string& address, std::string bytes, BackendClient::Done<std::string> done, BackendClient::Fail fail) {
    const std::string prefix = BackendServer::kTransferPrefix;
    // The length is tested first, so the iterator moved past the prefix stays within the text. The
    // characters are taken as unsigned char because std::isalnum is undefined for other negative
    // values than EOF.
    const bool ours = address.size() > prefix.size() && address.size() < 256 && address.rfind(prefix, 0) == 0 &&
                      std::all_of(address.begin() + static_cast<std::ptrdiff_t>(prefix.size()), address.end(),
                                  [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!ours) {
        DeliverTransfer(BackendTransportAnswer{false, 0, {}, "InvalidTransferAddress", "The transfer address is not one of this backend's"},
                        std::move(done), std::move(fail));
        return;
    }
    BackendClient::Transport().Transfer(method, address, std::move(bytes), [done = std::move(done), fail = std::move(fail)](BackendTransportAnswer answer) {
        DeliverTransfer(std::move(answer), done, fail);
    });
}

}  // namespace

// The addresses in the answer are taken as plain texts here; their form is tested when one is
// given to SimplePutCall.
void BackendClient::InitiateFileUploads(const BackendEntityKey& entity, const std::vector<std::string>& fileNames,
                                        Done<std::vector<BackendFileUpload>> done, Fail fail) {
    Request<std::vector<BackendFileUpload>>(
        "/files/initiate-upload", EntityBody(entity, &fileNames), true,
        [](const json& data) {
            return ParseList<BackendFileUpload>(data, "uploadDetails", [](const json& u) {
                return BackendFileUpload{TextField(u, "fileName"), TextField(u, "uploadUrl")};
            });
        },
        std::move(done), std::move(fail));
}

void BackendClient::AbortFileUploads(const BackendEntityKey& entity, const std::vector<std::string>& fileNames, Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/files/abort-upload", EntityBody(entity, &fileNames), true, ParseEmpty, std::move(done), std::move(fail));
}

void BackendClient::FinalizeFileUploads(const BackendEntityKey& entity, const std::vector<std::string>& fileNames, Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/files/finalize-upload", EntityBody(entity, &fileNames), true, ParseEmpty, std::move(done), std::move(fail));
}

void BackendClient::GetFiles(const BackendEntityKey& entity, Done<std::map<std::string, BackendFileInfo>> done, Fail fail) {
    Request<std::map<std::string, BackendFileInfo>>(
        "/files/get", EntityBody(entity, nullptr), true,
        [](const json& data) {
            std::map<std::string, BackendFileInfo> files;
            // The map is keyed by the member name in the answer; the file's own "fileName" is kept
            // beside it without comparing the two. A missing size is given as 0.
            for (const auto& [name, file] : Field(data, "files", &json::is_object).items()) {
                BackendFileInfo info{TextField(file, "fileName"), TextField(file, "downloadUrl"), 0};
                if (file.contains("size")) info.size = Field(file, "size", &json::is_number_integer).get<int64_t>();
                files[name] = std::move(info);
            }
            return files;
        },
        std::move(done), std::move(fail));
}

void BackendClient::DeleteFiles(const BackendEntityKey& entity, const std::vector<std::string>& fileNames, Done<BackendEmptyResult> done, Fail fail) {
    Request<BackendEmptyResult>("/files/delete", EntityBody(entity, &fileNames), true, ParseEmpty, std::move(done), std::move(fail));
}

void BackendClient::SimplePutCall(const std::string& address, std::string bytes, Done<BackendEmptyResult> done, Fail fail) {
    // The wrapper drops the answer's body. It is itself never empty, so DeliverTransfer calls it
    // on success in any case, and the caller's `done` has to be tested here.
    Transfer("PUT", address, std::move(bytes), [done = std::move(done)](const std::string&) {
        if (done) done(BackendEmptyResult{});
    }, std::move(fail));
}

void BackendClient::SimpleGetCall(const std::string& address, Done<std::string> done, Fail fail) {
    Transfer("GET", address, {}, std::move(done), std::move(fail));
}

// ---- The in-process transport.

InProcessTransport::InProcessTransport(std::shared_ptr<BackendServer> server)
    : server_(server ? std::move(server) : std::make_shared<BackendServer>(":memory:", "")) {}

void InProcessTransport::Send(const std::string& path, const std::string& body, const std::string& ticket,
                              std::function<void(BackendTransportAnswer)> onAnswer) {
    // The queued task holds the server weakly, so it does not keep a replaced server alive; one
    // that is gone turns into a ConnectionError. lock() then keeps the server alive for the length
    // of Handle.
    std::weak_ptr<BackendServer> server = server_;
    // The server does its work on the main thread, so a slow request holds up that thread. For a
    // call made through Request the answer is then queued once more, two tasks in all.
    rx::Scheduler::MainThread().Schedule([server, path, body, ticket, onAnswer = std::move(onAnswer)] {
        BackendTransportAnswer answer;
        if (const auto alive = server.lock()) {
            const BackendHttpAnswer http = alive->Handle(path, body, ticket);
            answer = {true, http.status, http.body, {}, {}};
        } else {
            answer = {false, 0, {}, "ConnectionError", "The in-process backend is gone"};
        }
        if (onAnswer) onAnswer(std::move(answer));
    });
}

void InProcessTransport::Transfer(const std::string& method, const std::string& address, std::string body,
                                  std::function<void(BackendTransportAnswer)> onAnswer) {
    // Works as Send does, but no ticket is passed on and the answer's bytes are moved, not copied.
    std::weak_ptr<BackendServer> server = server_;
    rx::Scheduler::MainThread().Schedule([server, method, address, body = std::move(body), onAnswer = std::move(onAnswer)] {
        BackendTransportAnswer answer;
        if (const auto alive = server.lock()) {
            BackendHttpAnswer http = alive->HandleTransfer(method, address, body);
            answer = {true, http.status, std::move(http.body), {}, {}};
        } else {
            answer = {false, 0, {}, "ConnectionError", "The in-process backend is gone"};
        }
        if (onAnswer) onAnswer(std::move(answer));
    });
}

}  // namespace airport::platform
