/*
 * Answers the backend's JSON operations and its one-time file transfers, keeping lasting data in a
 * BackendStore. Handle checks a request's size, path, JSON and depth, then Dispatch picks its
 * method; logins and local tokens need no ticket, the other operations first turn the ticket into
 * a player id. Refusals are thrown and become JSON errors in Handle, while unexpected exceptions
 * are answered 500 without details. Tickets and transfer addresses are signed with one key and
 * known to the store by digest, so a later call must pass the signature, the expiry and the
 * store's own record.
 */
#include "platform/backend/BackendServer.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <functional>
#include <atomic>
#include <map>
#include <variant>
#include <set>
#include <vector>

#include "platform/backend/BackendKey.h"
#include "platform/backend/BackendSqliteStore.h"

namespace airport::platform {
namespace {

using json = nlohmann::json;

// A ticket lives one day. Its expiry is written into the signed text and handed to the store with
// the session, and no operation here extends it: the player logs in again.
constexpr int64_t kSessionSeconds = 24 * 3600;
// In bytes. The same limit holds for user-data keys, device ids and event names, and for how much
// of an unknown function's name is quoted back.
constexpr size_t kMaxKeyLength = 128;
// In bytes. Text applies it to each string member it reads, so credentials, receipts and push
// tokens are bounded by it too, before their own tighter limits.
constexpr size_t kMaxValueLength = 64 * 1024;
// Holds for one call, both for the keys asked for and for the keys written.
constexpr size_t kMaxKeys = 64;

// The paths that Handle lets through to Dispatch. A new operation must be named in both places:
// missing here it is answered 404 before its body is parsed, missing there it falls through to
// Dispatch's last throw.
const std::set<std::string>& Operations() {
    static const std::set<std::string> operations{
        "/login/device", "/login/google", "/login/facebook", "/login/apple", "/link/google", "/link/facebook", "/link/apple",
        "/user-data/get", "/user-data/update", "/experiments", "/catalogue", "/inventory", "/inventory/consume", "/segments",
        "/news", "/events", "/functions", "/files/initiate-upload", "/files/abort-upload", "/files/finalize-upload",
        "/files/get", "/files/delete", "/push/android", "/link/gamecenter", "/signin/local-token"};
    return operations;
}

// Whole seconds since the system clock's epoch. The expiries in tickets, tokens, transfer
// addresses and coupons are compared in this unit, so a clock passed in the options must count the
// same way.
int64_t WallClock() { return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// Two lowercase digits a byte, high half first: 0x1f becomes "1f", and a 32-byte digest becomes 64
// characters.
std::string Hex(const unsigned char* bytes, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Gives the name under which the store knows a ticket, a transfer address or a used sign-in code,
// so that the store holds no text that could be presented again. Items also derives its instance
// ids from it.
std::string Sha256(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) throw BackendServerError("cannot compute a digest");
    return Hex(digest, size);
}

// Ids and tickets straight from the kernel's random source: OpenSSL's generator would first seed
// itself (a few million instructions at every start of the game, whose in-process backend makes
// its player at once) from that same source.
std::string RandomHex(size_t bytes) {
    // The size is in bytes and the text twice as long: 16 gives the 32-digit nonces, 8 the
    // 16-digit account ids.
    std::vector<unsigned char> buffer(bytes);
    size_t filled = 0;
    // A signal or a short read leaves part of the buffer unfilled. An error must throw, since the
    // zeros left over would make ids that repeat.
    while (filled < buffer.size()) {
        const ssize_t got = ::getrandom(buffer.data() + filled, buffer.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw BackendServerError("no random source");
        filled += static_cast<size_t>(got);
    }
    return Hex(buffer.data(), buffer.size());
}

// Whether no value nests deeper than `limit` (an explicit stack: hostile nesting must not recurse).
bool WithinDepth(const json& root, int limit) {
    // The root stands at depth 1. With a limit of 2, [[1]] passes: its arrays are at depths 1 and
    // 2, and the number at depth 3 is no container and is skipped. [[[1]]] fails at its third
    // array.
    std::vector<std::pair<const json*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        const auto [value, depth] = stack.back();
        stack.pop_back();
        if (!value->is_structured()) continue;
        if (depth > limit) return false;
        for (const json& child : *value) stack.emplace_back(&child, depth + 1);
    }
    return true;
}

// A refused request: its status, error name, code and message.
struct Refusal {
    // The HTTP status. The other three fields go out in the JSON answer as "error", "errorCode"
    // and "errorMessage".
    int status;
    std::string error;
    int code;
    std::string message;
};

// Builds the refusal without throwing it: the operations throw the result, while Handle's early
// checks return it as an answer.
Refusal InvalidParams(const std::string& message) { return {400, "InvalidParams", BackendServer::kInvalidParams, message}; }

// The body's member of the given kind, or a refusal naming it.
const json& Member(const json& body, const char* name, json::value_t kind) {
    const auto found = body.find(name);
    // The JSON library keeps a parsed 5 as an unsigned number and -5 as a signed one, so comparing
    // types alone would refuse 5. is_number_integer takes both, but not 5.0.
    const bool ok = found != body.end() && (found->type() == kind || (kind == json::value_t::number_integer && found->is_number_integer()));
    if (!ok) throw InvalidParams(std::string("\"") + name + "\" is missing or of the wrong type");
    // The reference points into the given body and is good only as long as that body lives.
    return *found;
}
// An empty text passes here; callers that need content check for it themselves.
std::string Text(const json& body, const char* name) {
    const std::string value = Member(body, name, json::value_t::string).get<std::string>();
    if (value.size() > kMaxValueLength) throw InvalidParams(std::string("\"") + name + "\" is too long");
    return value;
}
// A missing member gives the fallback. One that is present but of another type, null included, is
// refused rather than read as false.
bool Flag(const json& body, const char* name, bool fallback) {
    const auto found = body.find(name);
    if (found == body.end()) return fallback;
    if (!found->is_boolean()) throw InvalidParams(std::string("\"") + name + "\" is not a boolean");
    return found->get<bool>();
}

// A one-time transfer address lives this long, a local sign-in's token this long.
constexpr int64_t kTransferSeconds = 600;
constexpr int64_t kLocalTokenSeconds = 600;
// In bytes before the hex. A name of 64 bytes becomes 128 digits, and with prefix, ten-digit
// expiry, nonce, dots and MAC the token has 242 characters, well within LocalUser's limit of 512.
constexpr size_t kMaxUserLength = 64;
// A transfer address's signed part: the prefix, 12 digits of expiry and 32 of nonce.
constexpr size_t kTransferPayload = 2 + 12 + 32;

// The forms of what the server signs: a prefix naming the form, fields joined by dots, the MAC.
// Tickets "st1.PLAYER.EXPIRES.NONCE.MAC", local sign-in tokens "lgs2.USERHEX.EXPIRES.NONCE.MAC"
// (the games service; "lsn2." the social network). The fields, split at the dots: none when the
// count is not right. Transfer addresses are letters and digits only (the client takes no other):
// "tu" (upload) or "td" (download), the expiry in 12 digits, a 32-digit nonce and the MAC.
std::optional<std::vector<std::string>> Fields(const std::string& payload, size_t count) {
    // The form's prefix counts as the first field, so a ticket without its MAC has four. Empty
    // parts are kept while splitting in order to be refused afterwards: "st1..17.ab" has the right
    // count, yet gives none because its second field is empty.
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t dot = payload.find('.', start);
        fields.push_back(payload.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (fields.size() != count) return std::nullopt;
    for (const std::string& field : fields)
        if (field.empty()) return std::nullopt;
    return fields;
}

// Digits only, so signs and spaces are refused, and at most 12 of them, so that stoll cannot
// overflow or throw.
std::optional<int64_t> Seconds(const std::string& text) {
    if (text.empty() || text.size() > 12 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    return std::stoll(text);
}

// Reads back the hex that MintLocalToken writes: "616e" gives "an". Uppercase digits and an odd
// length give none; an empty text gives an empty string, which LocalUser refuses itself.
std::optional<std::string> Unhex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto nibble = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
        const int high = nibble(text[i]);
        const int low = nibble(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

// The prefix lies inside the signed payload and names the service, so a games token presented as a
// social one is turned away by its form before any MAC is computed.
const char* LocalPrefix(BackendServer::LocalSignIn platform) { return platform == BackendServer::LocalSignIn::Games ? "lgs2." : "lsn2."; }
// Known only so that LocalUser can tell the holder of such a token to sign in again; no method
// here mints or accepts this form.
const char* LocalOldPrefix(BackendServer::LocalSignIn platform) { return platform == BackendServer::LocalSignIn::Games ? "lgs1." : "lsn1."; }
// Enters the MAC without being written in the token, so minting and checking must both take it
// from here. Changing a purpose makes the tokens already handed out invalid.
const char* LocalPurpose(BackendServer::LocalSignIn platform) { return platform == BackendServer::LocalSignIn::Games ? "games-token" : "social-token"; }
constexpr size_t kMaxFileNameLength = 64;

// Entity file names: letters, digits, dots, dashes and underscores, never a path.
bool ValidFileName(const std::string& name) {
    // "." and ".." consist of permitted characters and would pass the test below, so they are
    // refused by name.
    if (name.empty() || name.size() > kMaxFileNameLength || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

// These names are the kinds under which the store keeps identities, beside "device". Changing one
// would part existing accounts from the logins linked to them.
const char* KindName(BackendServer::IdentityKind kind) {
    switch (kind) {
        case BackendServer::IdentityKind::Google: return "google";
        case BackendServer::IdentityKind::Facebook: return "facebook";
        case BackendServer::IdentityKind::Apple: return "apple";
        case BackendServer::IdentityKind::GameCenter: return "gamecenter";
    }
    return "";
}

// The first bytes of a text, at most `limit`, cut at a character boundary (so that a message
// quoting it stays valid UTF-8, and its JSON valid).
std::string Utf8Prefix(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // Steps back while the byte at the cut is a continuation byte (binary 10xxxxxx). With a limit
    // of 2 and "a" followed by a three-byte character, the cut moves from 2 to 1 and leaves "a".
    // Reading text[end] stays in range, since the text is longer than the limit here.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Turns the store's exception into BackendServerError, so that constructing a server from a path
// fails with the same type as its other construction errors.
std::unique_ptr<BackendStore> OpenSqlite(const std::string& path) {
    try {
        return std::make_unique<BackendSqliteStore>(path);
    } catch (const BackendStoreError& e) {
        throw BackendServerError(e.what());
    }
}

}  // namespace

// The whole path must match: a trailing slash or a query makes it an unknown operation.
bool BackendServer::IsOperation(const std::string& path) { return Operations().count(path) > 0; }

// The constructor fills these members before the first request. After that the code here changes
// only lastPurge, which is atomic, and reads the rest, so requests on several threads share the
// title, key and options without a lock; lasting changes go through the store.
struct BackendServer::Impl {
    std::unique_ptr<BackendStore> store;
    json title = json::object();
    // Stays in use unless the options bring a key. With a random one, tickets, tokens and transfer
    // addresses signed before a restart no longer verify.
    BackendKey key = BackendKey::Random();
    // When unset, Now takes the wall clock; a set one lets the caller decide when things expire.
    std::function<int64_t()> clock;
    // Governs the /signin/local-token operation alone. LocalUser and MintLocalToken do not look at
    // it.
    bool localSignIn = true;
    // When false, VerifyReceipt takes no receipt, so GrantStorePurchase places nothing.
    bool localStore = true;

    // May be empty; Report then drops the message.
    std::function<void(const std::string&)> onInternalError;

    int64_t Now() const { return clock ? clock() : WallClock(); }

    // A failure of the server itself (the store's, mostly), for its operator: never a credential,
    // which no store error carries (they only ever see digests).
    void Report(const std::string& what, const std::string& error) const {
        if (onInternalError) onInternalError(what + ": " + error);
    }
    // When the expired sessions and transfers were last purged (at most once a minute).
    std::atomic<int64_t> lastPurge{0};

    // A list that is missing or of another type reads as an empty one, so callers can loop without
    // asking. The empty list is static because a reference is returned. The entries are not
    // checked here: callers that look inside them test their shape.
    const json& TitleList(const char* name) const {
        static const json empty = json::array();
        const auto found = title.find(name);
        return found != title.end() && found->is_array() ? *found : empty;
    }

    // Transfer calls this after its signature and expiry checks, so requests with a made-up
    // address cause no purge.
    void PurgeNowAndThen() {
        const int64_t now = Now();
        int64_t last = lastPurge.load();
        // Several threads may find the minute over at once. The exchange succeeds only for the one
        // that still finds the old time in place; the others return, and one purge runs. As
        // lastPurge starts at 0, the first call under the wall clock purges at once.
        if (now - last < 60 || !lastPurge.compare_exchange_strong(last, now)) return;
        store->Purge(now);
    }

    // ---- Accounts and sessions.

    json Session(const BackendStore::Account& account, bool created) {
        const int64_t expires = Now() + kSessionSeconds;
        // The 16 random bytes make two tickets differ even when one player logs in twice within a
        // second. The ticket itself goes to the client alone; the store gets its digest, under
        // which Authenticate looks it up.
        const std::string ticket = key.Seal("ticket", "st1." + account.playerId + "." + std::to_string(expires) + "." + RandomHex(16));
        store->AddSession(Sha256(ticket), account.playerId, expires);
        return {{"playerId", account.playerId},
                {"sessionTicket", ticket},
                {"newlyCreated", created},
                {"entity", {{"id", account.entityId}, {"type", "title_player_account"}}}};
    }

    // The ticket's player: its form, signature and expiry checked before the store is asked.
    std::string Authenticate(const std::string& ticket) {
        const auto refuse = [](const std::string& message) { return Refusal{401, "NotAuthenticated", kNotAuthenticated, message}; };
        if (ticket.empty()) throw refuse("This call needs a session ticket");
        // Length and prefix come first, so that long or foreign text costs no MAC.
        if (ticket.size() > 256 || ticket.rfind("st1.", 0) != 0) throw refuse("The session ticket is not of this server's form: log in again");
        const auto payload = key.Open("ticket", ticket);
        // Open has taken the MAC off, which leaves "st1", player, expiry and nonce. A wrong MAC
        // and a wrong number of fields end in the same refusal.
        const auto fields = payload ? Fields(*payload, 4) : std::nullopt;
        if (!fields) throw refuse("The session ticket's signature is not valid");
        const auto expires = Seconds((*fields)[2]);
        // A ticket still counts in the very second of its expiry and is refused from the next one
        // on. Local tokens and transfer addresses follow the same rule.
        if (!expires || *expires < Now()) throw refuse("The session ticket has expired: log in again");
        // A good signature is not enough: the store must still hold the session, and the player
        // recorded there must be the one named in the signed text.
        const auto player = store->SessionPlayer(Sha256(ticket), Now());
        if (!player || *player != (*fields)[1]) throw refuse("The session ticket is unknown");
        return *player;
    }

    // The user of a local sign-in's token, or the reason it proves none.
    std::variant<std::string, std::string> LocalUser(LocalSignIn platform, const std::string& token) const {
        using Result = std::variant<std::string, std::string>;
        // Both alternatives are strings, so the type cannot tell them apart. Index 0 is the user
        // and index 1 the reason; values must be built by position, and callers must ask index()
        // before reading one.
        const auto reason = [](const std::string& text) { return Result(std::in_place_index<1>, text); };
        if (token.rfind(LocalOldPrefix(platform), 0) == 0)
            return reason("The token is of the old unsigned form, which this server no longer takes: sign in again");
        if (token.size() > 512 || token.rfind(LocalPrefix(platform), 0) != 0) return reason("The token is not one of this server's sign-in tokens");
        const auto payload = key.Open(LocalPurpose(platform), token);
        const auto fields = payload ? Fields(*payload, 4) : std::nullopt;
        const auto user = fields ? Unhex((*fields)[1]) : std::nullopt;
        // Wrong MAC, wrong number of fields, bad hex and a name of the wrong length share this
        // answer. Beyond this line `fields` is known to hold a value, which reading the expiry
        // relies on.
        if (!user || user->empty() || user->size() > kMaxUserLength) return reason("The token's signature is not valid");
        const auto expires = Seconds((*fields)[2]);
        if (!expires || *expires < Now()) return reason("The token has expired: sign in again");
        return Result(std::in_place_index<0>, *user);
    }

    // A one-time transfer address (after the prefix) of a direction ("upload", "download").
    std::string TransferAddress(const std::string& direction, int64_t expires) const {
        std::string seconds = std::to_string(expires);
        // Pads to 12 digits, because Transfer cuts the address by position: "1700000000" gets two
        // zeros in front. The min keeps the subtraction from wrapping round when the number is
        // longer than that.
        seconds.insert(0, 12 - std::min<size_t>(12, seconds.size()), '0');
        // Without separators the parts must keep their lengths: 2 for the direction, 12 for the
        // expiry and 32 for the nonce make the 46 of kTransferPayload, and the MAC brings the
        // address to 110 characters.
        const std::string payload = (direction == "upload" ? "tu" : "td") + seconds + RandomHex(16);
        return payload + key.Mac(direction, payload);
    }

    // Writes the form that LocalUser takes apart. The user goes in as hex so that a name with dots
    // stays one field: "a.b" becomes 612e62. The length is not checked here; LocalToken does so
    // before calling, and LocalUser refuses an empty or over-long name when the token comes back.
    std::string MintLocalToken(LocalSignIn platform, const std::string& user) const {
        static const char* digits = "0123456789abcdef";
        std::string hex;
        for (unsigned char c : user) {
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        return key.Seal(LocalPurpose(platform), LocalPrefix(platform) + hex + "." + std::to_string(Now() + kLocalTokenSeconds) + "." + RandomHex(16));
    }

    // The local sign-ins' tokens: the stand-in for the platform sign-in services, which would
    // hand out their own after signing their user in.
    json LocalToken(const json& body) {
        // When switched off, the operation answers with the status and error name of a path that
        // does not exist.
        if (!localSignIn) throw Refusal{404, "UnknownOperation", kUnknownOperation, "This server hands out no local sign-in tokens"};
        const std::string platform = Text(body, "platform");
        const std::string user = Text(body, "user");
        if (platform != "games" && platform != "social") throw InvalidParams("\"platform\" must be \"games\" or \"social\"");
        if (user.empty() || user.size() > kMaxUserLength) throw InvalidParams("\"user\" must hold 1 to 64 bytes");
        return {{"token", MintLocalToken(platform == "games" ? LocalSignIn::Games : LocalSignIn::Social, user)}};
    }

    // The platform user a credential proves, or the reason it proves none.
    std::variant<std::string, std::string> PlatformUser(IdentityKind kind, const std::string& credential) const {
        using Result = std::variant<std::string, std::string>;
        // Checks a credential without using it up; the rule that a Google code is good once is
        // kept in Verify. Games tokens serve as Google codes and social tokens as Facebook ones.
        // The return after the switch is for a value outside the enumeration.
        switch (kind) {
            case IdentityKind::Google: return LocalUser(LocalSignIn::Games, credential);
            case IdentityKind::Facebook: return LocalUser(LocalSignIn::Social, credential);
            case IdentityKind::Apple: return Result(std::in_place_index<1>, "No Apple sign-in is known to this server");
            // A bare Game Center id proves nothing (anyone can send another's), and this machine has
            // no Game Center to vouch for one: every link is refused.
            case IdentityKind::GameCenter: return Result(std::in_place_index<1>, "The Game Center identity cannot be verified");
        }
        return Result(std::in_place_index<1>, "unknown platform");
    }

    // The platform user of a credential; a Google code is good once.
    std::string Verify(IdentityKind kind, const std::string& credential) {
        // Wraps the reason in the error name and code of the platform concerned, by which a client
        // can tell which sign-in failed.
        const auto refuse = [kind](const std::string& why) -> Refusal {
            switch (kind) {
                case IdentityKind::Google: return {400, "InvalidGoogleToken", kInvalidGoogleToken, "The Google server code is invalid: " + why};
                case IdentityKind::Facebook: return {400, "InvalidFacebookToken", kInvalidFacebookToken, "The access token is invalid: " + why};
                case IdentityKind::Apple: return {400, "InvalidAppleToken", kInvalidAppleToken, "The identity token is invalid: " + why};
                case IdentityKind::GameCenter: return {400, "InvalidGameCenterAuthRequest", kInvalidGameCenterAuthRequest, why};
            }
            return InvalidParams("unknown platform");
        };
        const auto user = PlatformUser(kind, credential);
        if (user.index() == 1) throw refuse(std::get<1>(user));
        // The code is marked as used only after it has proved its user, so an invalid one leaves
        // no record. It is spent from here on even when the login then fails, for instance with
        // AccountNotFound: trying again with "createAccount" takes a new code.
        if (kind == IdentityKind::Google && !store->UseCode(Sha256(credential), Now())) throw refuse("it was already used");
        return std::get<0>(user);
    }

    // Both ids are hex and so contain no dot, as the ticket's form needs: a dot in the player id
    // would give Fields one part too many.
    BackendStore::Account FreshAccount() { return {RandomHex(8), RandomHex(8)}; }

    json Login(const std::string& kind, const std::string& subject, bool create, const char* notFound) {
        // The lookup comes before the look at `create`, so a known identity logs in whatever the
        // flag says.
        if (const auto account = store->AccountOf(kind, subject)) return Session(*account, false);
        if (!create) throw Refusal{400, "AccountNotFound", kAccountNotFound, notFound};
        // Another request may have made the account since the lookup above. The outcome of
        // FindOrCreate therefore decides which account is used and whether the client is told that
        // it is new.
        const BackendStore::LoginAccount login = store->FindOrCreate(kind, subject, FreshAccount(), Now());
        return Session(login.account, login.created);
    }

    json LoginDevice(const json& body) {
        const std::string deviceId = Text(body, "deviceId");
        // An empty id must not pass, or all clients that send none would share one account.
        if (deviceId.empty() || deviceId.size() > kMaxKeyLength) throw InvalidParams("\"deviceId\" must hold 1 to 128 characters");
        return Login("device", deviceId, Flag(body, "createAccount", false), "No account has this device");
    }

    // The account is found by the user the credential proves, not by the credential, so a fresh
    // token of the same user reaches the same account. `credentialName` is the body's member that
    // holds it, which differs by platform.
    json LoginPlatform(IdentityKind kind, const json& body, const char* credentialName) {
        const std::string user = Verify(kind, Text(body, credentialName));
        return Login(KindName(kind), user, Flag(body, "createAccount", false), "No account is linked to this identity");
    }

    // The identity is proved before the store is asked to link it, so a Game Center request ends
    // in Verify and does not reach the store. "forceLink", false when missing, goes to the store
    // as it is; HeldByAnother is the one outcome that is refused.
    json Link(const std::string& player, IdentityKind kind, const json& body, const char* credentialName) {
        const std::string user = Verify(kind, Text(body, credentialName));
        if (store->Link(KindName(kind), user, player, Flag(body, "forceLink", false)) == BackendStore::LinkOutcome::HeldByAnother)
            throw Refusal{400, "LinkedAccountAlreadyClaimed", kLinkedAccountAlreadyClaimed, "Another account holds this identity"};
        return json::object();
    }

    // ---- Player data.

    json GetUserData(const std::string& player, const json& body) {
        const json& keys = Member(body, "keys", json::value_t::array);
        if (keys.size() > kMaxKeys) throw InvalidParams("too many keys");
        std::vector<std::string> names;
        for (const json& key : keys) {
            if (!key.is_string()) throw InvalidParams("\"keys\" must hold texts");
            names.push_back(key.get<std::string>());
        }
        // Made an object explicitly: a default JSON value would go out as null when none of the
        // keys has a value. Keys for which the store returns nothing are absent from the answer.
        json data = json::object();
        for (const auto& [key, value] : store->Values(player, names)) data[key] = {{"value", value}};
        return {{"data", data}};
    }

    json UpdateUserData(const std::string& player, const json& body) {
        const json& data = Member(body, "data", json::value_t::object);
        if (data.size() > kMaxKeys) throw InvalidParams("too many keys");
        // Gathers and checks all entries before the single store call, so one bad entry refuses
        // the request with nothing written.
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : data.items()) {
            if (key.empty() || key.size() > kMaxKeyLength || !value.is_string() || value.get<std::string>().size() > kMaxValueLength)
                throw InvalidParams("\"data\" must map keys to texts");
            values[key] = value.get<std::string>();
        }
        store->SetValues(player, values);
        return json::object();
    }

    // Joins the variables of all experiments into one list, in the title's order. A variable whose
    // name or value is not a text is left out; one name used by two experiments appears twice.
    json Experiments() const {
        json variables = json::array();
        for (const json& experiment : TitleList("experiments"))
            if (experiment.is_object() && experiment.contains("variables") && experiment["variables"].is_array())
                for (const json& variable : experiment["variables"])
                    if (variable.is_object() && variable.value("name", json()).is_string() && variable.value("value", json()).is_string())
                        variables.push_back({{"name", variable["name"]}, {"value", variable["value"]}});
        return {{"variables", variables}};
    }

    // The title's news items as the client reads them: a body written in the title as a JSON
    // object or array (a page document, an older page) goes out as its text; an item without a
    // text id is left out rather than failing the whole list.
    json News() const {
        json news = json::array();
        for (const json& item : TitleList("news")) {
            // value() with a null default makes one test of presence and type: a missing "newsId"
            // reads as null, which is not a string.
            if (!item.is_object() || !item.value("newsId", json()).is_string()) continue;
            json out = json::object();
            out["newsId"] = item["newsId"];
            // These two are optional: a missing one, or one that is not a text, is left out while
            // the item itself stays.
            for (const char* name : {"title", "timestamp"})
                if (item.contains(name) && item[name].is_string()) out[name] = item[name];
            // A text goes out unchanged and any other value as its compact JSON text, so an object
            // with "a" set to 1 becomes the text {"a":1}. A null or missing body leaves the member
            // out.
            if (const auto body = item.find("body"); body != item.end() && !body->is_null())
                out["body"] = body->is_string() ? body->get<std::string>() : body->dump();
            news.push_back(std::move(out));
        }
        return {{"news", news}};
    }

    // Both the segment list and the coupons' eligibility check ask this, so the two follow one
    // membership rule.
    std::vector<std::string> SegmentIdsOf(const std::string& player) const {
        std::vector<std::string> ids;
        for (const json& segment : TitleList("segments")) {
            if (!segment.is_object() || !segment.value("id", json()).is_string()) continue;
            const auto players = segment.find("players");
            // A segment without a player list holds every player.
            bool member = players == segment.end();
            // An empty "players" list makes nobody a member, and so does a "players" member that
            // is not a list. Only leaving it out opens the segment to all.
            if (!member && players->is_array())
                member = std::find(players->begin(), players->end(), json(player)) != players->end();
            if (member) ids.push_back(segment["id"].get<std::string>());
        }
        return ids;
    }

    // Goes through the title's segments a second time to add their names to the ids found. A
    // segment without a name gets an empty one.
    json Segments(const std::string& player) const {
        json segments = json::array();
        const std::vector<std::string> ids = SegmentIdsOf(player);
        for (const json& segment : TitleList("segments"))
            if (segment.is_object() && segment.value("id", json()).is_string() &&
                std::find(ids.begin(), ids.end(), segment["id"].get<std::string>()) != ids.end())
                segments.push_back({{"id", segment["id"]}, {"name", segment.value("name", std::string())}});
        return {{"segments", segments}};
    }

    json Inventory(const std::string& player) {
        json items = json::array();
        for (const BackendStore::InventoryItem& item : store->Inventory(player))
            items.push_back({{"itemId", item.itemId}, {"instanceId", item.instanceId}, {"remainingUses", item.remainingUses}});
        return {{"items", items}};
    }

    json Consume(const std::string& player, const json& body) {
        const std::string instance = Text(body, "instanceId");
        const int64_t count = Member(body, "count", json::value_t::number_integer).get<int64_t>();
        // Without this a negative count would ask the store to take away less than nothing.
        if (count < 1) throw InvalidParams("\"count\" must be at least 1");
        const auto [outcome, remaining] = store->Consume(player, instance, count);
        // An unknown instance and one with too few uses get the same refusal; the client cannot
        // tell them apart.
        if (outcome != BackendStore::ConsumeOutcome::Consumed) throw Refusal{400, "ItemNotFound", kItemNotFound, "No such item with enough uses"};
        return {{"instanceId", instance}, {"remainingUses", remaining}};
    }

    json WriteEvent(const std::string& player, const json& body) {
        const std::string name = Text(body, "eventName");
        if (name.empty() || name.size() > kMaxKeyLength) throw InvalidParams("\"eventName\" must hold 1 to 128 characters");
        const json& eventBody = Member(body, "body", json::value_t::object);
        // The event's body is handed over as compact JSON text, and beyond being an object its
        // content is not checked. The id goes out as a text.
        return {{"eventId", std::to_string(store->AddEvent(player, name, eventBody.dump(), Now()))}};
    }

    // One device a player: a new registration replaces the last token.
    json RegisterAndroidPush(const std::string& player, const json& body) {
        const std::string token = Text(body, "deviceToken");
        // Tighter than the 64 KiB that Text allows.
        if (token.empty() || token.size() > 4096) throw InvalidParams("\"deviceToken\" must hold 1 to 4096 characters");
        store->SetPushDevice(player, token, Now());
        return json::object();
    }

    // Runs the functions a client calls by name and wraps each result in "functionResult". A name
    // that is not listed is refused, with at most 128 bytes of it quoted.
    json Function(const std::string& player, const json& body) {
        const std::string name = Text(body, "functionName");
        const auto found = body.find("arguments");
        // Arguments that are missing or no object count as an empty one, so a known function then
        // fails at its first missing argument with InvalidParams.
        const json arguments = found != body.end() && found->is_object() ? *found : json::object();
        if (name == "PurchaseBonus") {
            const std::string bundle = Text(arguments, "bundleId");
            // "BoughtBundles" is a comma-separated list that GrantStorePurchase splits again; an
            // id with a comma would be read there as two.
            if (bundle.empty() || bundle.find(',') != std::string::npos) throw InvalidParams("\"bundleId\" must be a non-empty id without commas");
            // The claim only: the bonus itself is placed with a checked purchase of the bundle.
            store->AppendToList(player, "BoughtBundles", bundle);
            return {{"functionResult", {{"bundleId", bundle}}}};
        }
        if (name == "GrantStorePurchase") return {{"functionResult", GrantStorePurchase(player, arguments)}};
        if (name == "CouponRedeem") return {{"functionResult", RedeemCoupon(player, Text(arguments, "code"))}};
        throw Refusal{400, "FunctionNotFound", kFunctionNotFound, "No function is named " + Utf8Prefix(name, kMaxKeyLength)};
    }

    // ---- Store purchases: a checked receipt's bundle placed as coupons, once per transaction.

    std::string ApplicationIdentifier() const {
        const auto found = title.find("applicationIdentifier");
        return found != title.end() && found->is_string() ? found->get<std::string>() : std::string();
    }

    // Points into the title, which does not change after construction, so the pointer stays good
    // while the server lives. With two entries of the same id the first one counts; null means
    // none.
    const json* CatalogueItem(const std::string& itemId) const {
        for (const json& item : TitleList("catalogue"))
            if (item.is_object() && item.value("itemId", json()) == json(itemId)) return &item;
        return nullptr;
    }

    // An item without a tag list is in no section. Tags are compared whole.
    static bool InSection(const json& item, const char* tag) {
        const auto tags = item.find("tags");
        return tags != item.end() && tags->is_array() && std::find(tags->begin(), tags->end(), json(tag)) != tags->end();
    }

    // Looks at the first price alone. An item without prices, or with a malformed first one, gives
    // an empty text, which is not "RM", so GrantStorePurchase refuses it.
    static std::string FirstPriceCode(const json& item) {
        const auto prices = item.find("virtualCurrencyPrices");
        if (prices == item.end() || !prices->is_array() || prices->empty() || !(*prices)[0].is_object()) return std::string();
        const json& first = (*prices)[0];
        return first.value("currency", json()).is_string() ? first["currency"].get<std::string>() : std::string();
    }

    // A bundle's content as coupon items (ids and uses), in the bundle's order; `currenciesOnly`
    // leaves its contained item ids out (the first-purchase bonus doubles the currencies and
    // workers). Throws BackendServerError for content no coupon carries.
    std::vector<std::pair<std::string, int64_t>> Coupons(const json& item, bool currenciesOnly) const {
        // Units must stand from the largest to the smallest, because the loop below takes as many
        // as fit of each in turn. Each unit divides the one before it, so this also gives the
        // fewest coupon uses. A new currency needs an entry here before a bundle may hold it.
        static const std::map<std::string, std::vector<std::pair<int64_t, std::string>>> kUnits = {
            {"HC", {{1000, "couponhc1000"}, {100, "couponhc100"}, {50, "couponhc50"}, {10, "couponhc10"}, {1, "couponhc1"}}},
            {"SC", {{10000000, "couponsc10000000"}, {1000000, "couponsc1000000"}, {100000, "couponsc100000"}, {10000, "couponsc10000"}}},
            {"AT", {{100, "coupontokenairline100"}, {10, "coupontokenairline10"}, {1, "coupontokenairline1"}}},
            {"CT", {{100, "coupontokenconstruction100"}, {10, "coupontokenconstruction10"}, {1, "coupontokenconstruction1"}}},
            {"ET", {{100, "coupontokenevent100"}, {10, "coupontokenevent10"}, {1, "coupontokenevent1"}}},
            {"WO", {{1, "couponworker1"}}},
            {"DE", {{1, "coupondeliverer1"}}},
        };
        const std::string id = item.value("itemId", std::string());
        const std::string application = ApplicationIdentifier();
        // Checked before the content, so a title with a real-money bundle needs the identifier
        // even when that bundle holds items alone.
        if (application.empty()) throw BackendServerError("the title has no \"applicationIdentifier\" for the coupons of " + id);
        std::vector<std::pair<std::string, int64_t>> coupons;
        const auto bundle = item.find("bundle");
        // The constructor runs this method for the catalogue's real-money items, so a bundle that
        // fails here or below stops the server from starting instead of failing a purchase later.
        if (bundle == item.end() || !bundle->is_object()) throw BackendServerError("the catalogue item " + id + " is no bundle");
        const auto currencies = bundle->find("currencies");
        if (currencies != bundle->end() && currencies->is_array())
            for (const json& entry : *currencies) {
                if (!entry.is_object() || !entry.value("currency", json()).is_string() || !entry.value("amount", json()).is_number_integer())
                    throw BackendServerError("a currency of bundle " + id + " lacks its code or whole amount");
                const std::string code = entry["currency"].get<std::string>();
                int64_t amount = entry["amount"].get<int64_t>();
                const auto units = kUnits.find(code);
                if (units == kUnits.end() || amount < 0) throw BackendServerError("bundle " + id + " holds " + code + ", which no coupon carries");
                // For 1265 HC this gives 1 of 1000, 2 of 100, 1 of 50, 1 of 10 and 5 of 1, each
                // count becoming the uses of one coupon item. Units that do not fit are passed
                // over, and a zero amount adds nothing.
                for (const auto& [unit, suffix] : units->second) {
                    if (amount / unit > 0) coupons.emplace_back(application + "." + suffix, amount / unit);
                    amount %= unit;
                }
                // Only SC can leave a rest, as the others have a unit of 1: 25000 SC makes two
                // coupons of 10000 and leaves 5000, which is refused rather than dropped.
                if (amount != 0) throw BackendServerError("bundle " + id + " holds an amount of " + code + " that its coupons cannot make up");
            }
        if (currenciesOnly) return coupons;
        // Contained items keep their own ids without the application's prefix and get one use
        // each. Entries that are not texts are skipped.
        const auto items = bundle->find("items");
        if (items != bundle->end() && items->is_array())
            for (const json& content : *items)
                if (content.is_string()) coupons.emplace_back(content.get<std::string>(), 1);
        return coupons;
    }

    // The items a grant places, their instance ids made from the grant's key (unique with it).
    std::vector<BackendStore::InventoryItem> Items(const std::string& grantKey, const std::vector<std::pair<std::string, int64_t>>& coupons) const {
        std::vector<BackendStore::InventoryItem> items;
        // The same grant key gives the same ids again, while different keys give different bases.
        // The position completes the id, so the third item of a grant ends in "-2".
        const std::string base = "g" + Sha256(grantKey).substr(0, 24);
        for (size_t i = 0; i < coupons.size(); ++i) items.push_back({coupons[i].first, base + "-" + std::to_string(i), coupons[i].second});
        return items;
    }

    // {"granted": true} when this call placed the content (and the bonus the player claimed for a
    // hard-currency bundle, once per player and bundle); {"granted": false} when that transaction
    // was granted before. A receipt that proves nothing, or a product that is no real-money bundle,
    // fails the call and places nothing.
    json GrantStorePurchase(const std::string& player, const json& arguments) {
        const std::string transaction = Text(arguments, "transactionId");
        const std::string product = Text(arguments, "productId");
        const std::string receipt = Text(arguments, "receipt");
        const auto refuse = [](const std::string& why) {
            return Refusal{400, "FunctionExecutionError", BackendServer::kFunctionExecutionError, "The purchase was refused: " + why};
        };
        // Empty ids must not pass: an empty transaction would give all such purchases one grant
        // key, and an empty product would match the empty entry of an empty claim list below.
        if (transaction.empty() || transaction.size() > 256 || product.empty() || product.size() > 256) throw InvalidParams("the transaction is not valid");
        // The receipt and the product are both checked before the first grant, so a refused
        // purchase leaves the store as it was.
        if (!VerifyReceipt(product, transaction, receipt)) throw refuse("ReceiptNotValid");
        const json* item = CatalogueItem(product);
        if (!item || FirstPriceCode(*item) != "RM" || !item->contains("bundle")) throw refuse("UnknownProduct");
        // Made of the transaction alone, without the player: the same transaction presented by
        // another account meets the same key and is not granted again.
        const std::string grantKey = "store:" + transaction;
        const bool granted = store->GrantOnce(grantKey, player, Items(grantKey, Coupons(*item, false)), Now());
        bool bonus = false;
        // The bonus is looked at only by the call that placed the bundle. Repeating the
        // transaction later, after a new claim, does not bring it.
        if (granted && InSection(*item, "HC")) {
            // Indexing the returned map gives an empty text when the player has no claims.
            const std::string bought = store->Values(player, {"BoughtBundles"})["BoughtBundles"];
            bool claimed = false;
            size_t start = 0;
            // Compares whole ids, so "pack1" is not found in "pack10". For "a,b" the parts are 0
            // to 1 and 2 to 3; the last find returns npos, which min turns into the size, and
            // start becomes 4 and ends the loop.
            while (start <= bought.size()) {
                const size_t end = std::min(bought.find(',', start), bought.size());
                claimed |= bought.substr(start, end - start) == product;
                start = end + 1;
            }
            if (claimed) {
                // Holds player and bundle but no transaction, so buying the same bundle again
                // brings no second bonus.
                const std::string bonusKey = "bonus:" + player + ":" + product;
                bonus = store->GrantOnce(bonusKey, player, Items(bonusKey, Coupons(*item, true)), Now());
            }
        }
        return {{"granted", granted}, {"bonus", bonus}};
    }

    // The receipt must name the very product and transaction of the call, so it cannot stand for
    // another purchase. Malformed JSON does not throw: parse then gives a discarded value, which
    // is not an object. Missing members read as null and match no text.
    bool VerifyReceipt(const std::string& productId, const std::string& transactionId, const std::string& receipt) const {
        if (!localStore || receipt.size() > 64 * 1024) return false;
        const json parsed = json::parse(receipt, nullptr, false);
        return parsed.is_object() && parsed.value("Store", json()) == json("LocalStore") && parsed.value("ProductID", json()) == json(productId) &&
               parsed.value("TransactionID", json()) == json(transactionId);
    }

    // The granted bundle's id; a refusal fails the call with a message whose last word is the
    // reason (CodeAlreadyUsed, CodeExpired, NotEligible, InvalidCode), as the game reads it.
    json RedeemCoupon(const std::string& player, const std::string& code) {
        const auto refuse = [](const char* reason) {
            return Refusal{400, "FunctionExecutionError", BackendServer::kFunctionExecutionError, std::string("The coupon was refused: ") + reason};
        };
        for (const json& coupon : TitleList("coupons")) {
            // Codes must match exactly, case included. An entry without a text as "bundleId" is
            // passed over as if it were not in the title.
            if (!coupon.is_object() || coupon.value("code", json()) != json(code) || !coupon.value("bundleId", json()).is_string()) continue;
            // Asked before expiry and segments, so a player who has redeemed a coupon hears
            // CodeAlreadyUsed even after it has expired.
            if (store->CouponUsed(player, code)) throw refuse("CodeAlreadyUsed");
            const auto expires = coupon.find("expires");
            // Here the second named in "expires" is already too late, unlike a ticket's, which
            // still counts. A value that is not a whole number sets no limit.
            if (expires != coupon.end() && expires->is_number_integer() && expires->get<int64_t>() <= Now()) throw refuse("CodeExpired");
            const auto segments = coupon.find("segments");
            // Without a segment list the coupon is open to all players; with an empty list it is
            // open to nobody. Belonging to one of the listed segments is enough.
            if (segments != coupon.end() && segments->is_array()) {
                const std::vector<std::string> mine = SegmentIdsOf(player);
                bool eligible = false;
                for (const json& id : *segments)
                    if (id.is_string() && std::find(mine.begin(), mine.end(), id.get<std::string>()) != mine.end()) eligible = true;
                if (!eligible) throw refuse("NotEligible");
            }
            // Two redemptions side by side: only one of them marks it.
            if (!store->UseCoupon(player, code)) throw refuse("CodeAlreadyUsed");
            // Hands back the bundle's id and nothing more: the coupon is marked as used, but no
            // item is placed in the inventory here.
            return coupon.at("bundleId");
        }
        throw refuse("InvalidCode");
    }

    // ---- Entity files: a player's files, reached only with their ticket (and their entity key);
    // the bytes move through one-time transfer addresses on this server.

    std::vector<std::string> FileNames(const std::string& player, const json& body) {
        // Two checks shared by the file operations: the entity in the body must be the one the
        // store has for the ticket's player, and the file names must be valid. Names are looked at
        // only after the entity has passed.
        const json& entity = Member(body, "entity", json::value_t::object);
        const auto entityId = store->EntityOf(player);
        if (!entityId || Text(entity, "id") != *entityId) throw Refusal{403, "NotAuthorized", kNotAuthorized, "The entity is not the session's player"};
        std::vector<std::string> names;
        const auto found = body.find("fileNames");
        // No list at all gives no names, as GetFiles needs it; a list that is present must hold 1
        // to 8.
        if (found == body.end()) return names;
        if (!found->is_array() || found->size() > 8) throw InvalidParams("\"fileNames\" must be a list of at most 8 names");
        for (const json& name : *found) {
            if (!name.is_string() || !ValidFileName(name.get<std::string>())) throw InvalidParams("a file name is not valid");
            names.push_back(name.get<std::string>());
        }
        if (names.empty()) throw InvalidParams("\"fileNames\" is empty");
        return names;
    }

    // First of three steps of an upload: this hands out one address a file, a PUT to the address
    // brings the bytes through Transfer, and FinalizeUploads then completes it. All names are
    // checked before the first upload is begun, so one bad name begins none.
    json InitiateUploads(const std::string& player, const json& body) {
        json details = json::array();
        for (const std::string& name : FileNames(player, body)) {
            const int64_t expires = Now() + kTransferSeconds;
            const std::string token = TransferAddress("upload", expires);
            store->BeginUpload(player, name, Sha256(token), expires);
            details.push_back({{"fileName", name}, {"uploadUrl", std::string(kTransferPrefix) + token}});
        }
        return {{"uploadDetails", details}};
    }

    json AbortUploads(const std::string& player, const json& body) {
        // Refused only when the store dropped nothing; if some of the named uploads were pending,
        // the call succeeds.
        if (store->AbortUploads(player, FileNames(player, body)) == 0)
            throw Refusal{400, "NoEntityFileOperationPending", kNoFileOperationPending, "No upload of these files is pending"};
        return json::object();
    }

    json FinalizeUploads(const std::string& player, const json& body) {
        // A returned value is bad news here: it names a file whose content has not arrived. No
        // value means success.
        if (const auto missing = store->FinalizeUploads(player, FileNames(player, body), Now()))
            throw Refusal{400, "NoEntityFileOperationPending", kNoFileOperationPending, "No uploaded content waits for " + *missing};
        return json::object();
    }

    json GetFiles(const std::string& player, const json& body) {
        // Called for its checks alone, above all that the entity is the player's. The names are
        // not used: the answer lists all the files the store returns.
        FileNames(player, body);
        json files = json::object();
        for (const BackendStore::StoredFile& file : store->Files(player)) {
            const int64_t expires = Now() + kTransferSeconds;
            // Each listing makes new addresses, one a file, with ten minutes to use them; only
            // their digests are stored, so an earlier address cannot be handed out again.
            const std::string token = TransferAddress("download", expires);
            store->AddDownload(Sha256(token), player, file.name, expires);
            files[file.name] = {{"fileName", file.name}, {"size", file.size}, {"downloadUrl", std::string(kTransferPrefix) + token}};
        }
        return {{"files", files}};
    }

    json DeleteFiles(const std::string& player, const json& body) {
        store->DeleteFiles(player, FileNames(player, body));
        return json::object();
    }

    // Answers with a status and plain text or the file's bytes, not with JSON, and returns its
    // refusals instead of throwing them, since HandleTransfer has no catch for Refusal. The order
    // is method, form and signature, expiry, and only then the store.
    BackendHttpAnswer Transfer(const std::string& method, const std::string& token, const std::string& body) {
        const auto refuse = [](int status, const std::string& message) { return BackendHttpAnswer{status, message}; };
        if (method != "PUT" && method != "GET") return refuse(405, "Only PUT and GET");
        if (token.empty() || token.size() > 128) return refuse(404, "No such transfer");
        // Signed by this server for this direction, and not expired, before the store is asked.
        const bool put = method == "PUT";
        // The length test comes first, so the cuts at 46 and 2 characters stay within the token.
        // The direction counts twice, in the prefix and in the MAC's purpose: an upload address
        // does not verify as a download even with its prefix changed.
        if (token.size() != kTransferPayload + 64 || token.compare(0, 2, put ? "tu" : "td") != 0 ||
            !key.Verify(put ? "upload" : "download", token.substr(0, kTransferPayload), token.substr(kTransferPayload)))
            return refuse(403, "The transfer address's signature is not valid");
        // Skips the two letters of the direction. The padding zeros do not matter, as the digits
        // are read as a decimal number.
        const auto expires = Seconds(token.substr(2, 12));
        if (!expires || *expires < Now()) return refuse(410, "The transfer address has expired");
        const std::string digest = Sha256(token);
        PurgeNowAndThen();
        if (method == "PUT") {
            // Refused before the store is asked, so an over-long body does not use up the address.
            if (body.size() > kMaxFileBytes) return refuse(413, "The file is over 256 MiB");
            if (!store->PutUpload(digest, body, Now())) return refuse(404, "No such transfer: the address was used or replaced");
            return {200, ""};
        }
        if (method == "GET") {
            std::optional<std::string> bytes = store->TakeDownload(digest, Now());
            if (!bytes) return refuse(404, "No such transfer: the address was used");
            // Moved rather than copied, as a file can be as large as 256 MiB.
            return {200, std::move(*bytes)};
        }
        return refuse(405, "Only PUT and GET");
    }

    json Dispatch(const std::string& path, const json& body, const std::string& ticket) {
        if (path == "/login/device") return LoginDevice(body);
        if (path == "/login/google") return LoginPlatform(IdentityKind::Google, body, "serverAuthCode");
        if (path == "/login/facebook") return LoginPlatform(IdentityKind::Facebook, body, "accessToken");
        if (path == "/login/apple") return LoginPlatform(IdentityKind::Apple, body, "identityToken");
        if (path == "/signin/local-token") return LocalToken(body);
        // The operations above are those a client needs before it has a ticket. An operation added
        // above this line runs for anyone; below it, `player` comes from the ticket and not from
        // the body.
        const std::string player = Authenticate(ticket);
        if (path == "/link/google") return Link(player, IdentityKind::Google, body, "serverAuthCode");
        if (path == "/link/facebook") return Link(player, IdentityKind::Facebook, body, "accessToken");
        if (path == "/link/apple") return Link(player, IdentityKind::Apple, body, "identityToken");
        if (path == "/link/gamecenter") return Link(player, IdentityKind::GameCenter, body, "gameCenterId");
        if (path == "/user-data/get") return GetUserData(player, body);
        if (path == "/user-data/update") return UpdateUserData(player, body);
        if (path == "/experiments") return Experiments();
        // The title's list goes out as it is written there, unlike news and experiments, which are
        // filtered.
        if (path == "/catalogue") return {{"items", TitleList("catalogue")}};
        if (path == "/inventory") return Inventory(player);
        if (path == "/inventory/consume") return Consume(player, body);
        if (path == "/segments") return Segments(player);
        if (path == "/news") return News();
        if (path == "/events") return WriteEvent(player, body);
        if (path == "/functions") return Function(player, body);
        if (path == "/files/initiate-upload") return InitiateUploads(player, body);
        if (path == "/files/abort-upload") return AbortUploads(player, body);
        if (path == "/files/finalize-upload") return FinalizeUploads(player, body);
        if (path == "/files/get") return GetFiles(player, body);
        if (path == "/files/delete") return DeleteFiles(player, body);
        if (path == "/push/android") return RegisterAndroidPush(player, body);
        // Reached only when Operations names a path that this chain lacks, as Handle has refused
        // the others already.
        throw Refusal{404, "UnknownOperation", kUnknownOperation, "No such operation"};
    }
};

BackendServer::BackendServer(std::unique_ptr<BackendStore> store, const std::string& titleJson, BackendServerOptions options)
    : impl_(std::make_unique<Impl>()) {
    if (!store) throw BackendServerError("no store");
    if (options.key) impl_->key = *options.key;
    impl_->clock = std::move(options.clock);
    impl_->localSignIn = options.localSignIn;
    impl_->localStore = options.localStore;
    impl_->onInternalError = std::move(options.onInternalError);
    // An empty text leaves the title an empty object, so the catalogue, news, segments and coupons
    // are empty lists.
    if (!titleJson.empty()) {
        // Parsing without exceptions gives a discarded value for malformed text, so bad JSON and
        // JSON of another kind both end in the error below.
        impl_->title = json::parse(titleJson, nullptr, false);
        if (!impl_->title.is_object()) throw BackendServerError("the title is not a JSON object");
    }
    // Every real-money bundle's content must make up coupons: a purchase never fails half-way.
    for (const json& item : impl_->TitleList("catalogue"))
        if (item.is_object() && Impl::FirstPriceCode(item) == "RM") impl_->Coupons(item, false);
    impl_->store = std::move(store);
}

// The same check that a purchase goes through, without granting anything or recording the
// transaction.
bool BackendServer::VerifyStoreReceipt(const std::string& productId, const std::string& transactionId, const std::string& receipt) const {
    return impl_->VerifyReceipt(productId, transactionId, receipt);
}

BackendServer::BackendServer(const std::string& databasePath, const std::string& titleJson)
    : BackendServer(OpenSqlite(databasePath), titleJson, {}) {}

// Goes past Verify, so a Google code asked about here is not marked as used and can still log its
// user in. The reason for a refusal is dropped.
std::optional<std::string> BackendServer::VerifyPlatformIdentity(IdentityKind kind, const std::string& credential) const {
    const auto user = impl_->PlatformUser(kind, credential);
    if (user.index() == 1) return std::nullopt;
    return std::get<0>(user);
}

std::string BackendServer::MintLocalSignInToken(LocalSignIn platform, const std::string& user) const { return impl_->MintLocalToken(platform, user); }

BackendStore::Figures BackendServer::StoreCounts() const { return impl_->store->Counts(); }

// Defined here, where Impl is a complete type, as deleting it through the unique_ptr requires.
BackendServer::~BackendServer() = default;

BackendHttpAnswer BackendServer::Handle(const std::string& path, const std::string& body, const std::string& sessionTicket) {
    const auto refuse = [](const Refusal& refusal) {
        // With the replace handler, invalid UTF-8 in a message becomes a replacement character.
        // The default handler would throw, and a throw from here would leave Handle, since
        // refusals are written outside its try block.
        return BackendHttpAnswer{refusal.status, json{{"error", refusal.error}, {"errorCode", refusal.code}, {"errorMessage", refusal.message}}.dump(
                                                     -1, ' ', false, json::error_handler_t::replace)};
    };
    // Size and path are checked before parsing, so an over-long body or an unknown path costs no
    // JSON work.
    if (body.size() > kMaxBodyBytes) return refuse({413, "RequestTooLarge", kRequestTooLarge, "The request body is over 1 MiB"});
    if (!IsOperation(path)) return refuse({404, "UnknownOperation", kUnknownOperation, "No such operation"});
    // An empty body counts as an empty object, so operations without parameters can be called with
    // none. Malformed JSON gives a discarded value, which the next check refuses.
    const json request = body.empty() ? json::object() : json::parse(body, nullptr, false);
    if (!request.is_object()) return refuse(InvalidParams("The body is not a JSON object"));
    // Must come before Dispatch: writing a value back out with dump recurses once a level, as
    // WriteEvent does with the event's body.
    if (!WithinDepth(request, 32)) return refuse(InvalidParams("The body nests too deeply"));
    try {
        // The answer is written inside the try block, so a failure while writing it also becomes a
        // 500.
        return {200, json{{"data", impl_->Dispatch(path, request, sessionTicket)}}.dump(-1, ' ', false, json::error_handler_t::replace)};
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception and needs its own clause. It is an expected
        // answer and is not reported to the operator.
        return refuse(refusal);
    } catch (const std::exception& e) {
        // The exception's text goes to the operator alone; the client gets a fixed message.
        impl_->Report(path, e.what());
        return refuse({500, "InternalServerError", 1, "The request could not be handled"});
    } catch (...) {
        // Whatever else is thrown carries no text to report, but it must not escape into the
        // calling thread either.
        return refuse({500, "InternalServerError", 1, "The request could not be handled"});
    }
}

bool BackendServer::IsTransfer(const std::string& path) {
    // The path must be longer than the prefix: the prefix alone, without an address, is no
    // transfer.
    return path.size() > std::char_traits<char>::length(kTransferPrefix) && path.rfind(kTransferPrefix, 0) == 0;
}

BackendHttpAnswer BackendServer::HandleTransfer(const std::string& method, const std::string& path, const std::string& body) {
    // Also makes the cut below valid, as the path is then known to begin with the prefix.
    if (!IsTransfer(path)) return {404, "No such transfer"};
    try {
        return impl_->Transfer(method, path.substr(std::char_traits<char>::length(kTransferPrefix)), body);
    } catch (const std::exception& e) {
        // The report does not include the path, since the address in it works as a credential
        // until it is used or expires.
        impl_->Report("a transfer", e.what());
        return {500, "The transfer could not be handled"};
    } catch (...) {
        return {500, "The transfer could not be handled"};
    }
}

}  // namespace airport::platform
