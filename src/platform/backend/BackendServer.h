#pragma once
// The local game backend's request handler: the operations of the backend client (BackendClient)
// answered over a store (BackendStore: SQLite, the default, or PostgreSQL) and a title
// description. The program airport_backend (apps/backend) serves it over HTTP; the client's
// in-process transport calls it directly over an in-memory database, so that the game and its
// tests run offline.
//
// A request is an operation path, a JSON body and the session ticket (empty for the logins); the
// answer an HTTP status and a JSON body: {"data": ...} or {"error", "errorCode", "errorMessage"}.
// The handler checks the ticket on every call but the logins, and every call reaches only the
// ticket's own player. The server signs what it hands out with its own key (BackendKey): session
// tickets, the local sign-ins' tokens and transfer addresses carry their expiry and an
// HMAC-SHA-256, checked on every use before the store is asked, and the store keeps only their
// SHA-256 digests. Platform codes and tokens are verified (VerifyPlatformIdentity) and never
// stored or logged in the clear. Every SQL value is bound. Bodies over kMaxBodyBytes are refused.
// Thread-safe: calls run side by side as far as the store serves them so.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/backend/BackendKey.h"
#include "platform/backend/BackendStore.h"

namespace airport::platform {

struct BackendHttpAnswer {
    int status = 200;
    std::string body;
};

// The title could not be read, or the database not opened.
class BackendServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BackendServerOptions {
    // The signing key (a fresh random one for this process without).
    std::optional<BackendKey> key;
    // Unix seconds (the system clock without): tests move time with it.
    std::function<int64_t()> clock;
    // Whether "/signin/local-token" hands out the local sign-ins' tokens (see VerifyPlatformIdentity).
    bool localSignIn = true;
    // Whether the local store stand-in's receipts count as purchases (see VerifyStoreReceipt).
    bool localStore = true;
    // Told of each request that failed inside the server (a store error), from the request's thread.
    std::function<void(const std::string&)> onInternalError;
};

class BackendServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
    // The error codes the client and the game test for.
    static constexpr int kInvalidParams = 1000;
    static constexpr int kAccountNotFound = 1001;
    static constexpr int kLinkedAccountAlreadyClaimed = 1012;
    static constexpr int kInvalidFacebookToken = 1013;
    static constexpr int kInvalidAppleToken = 1014;
    static constexpr int kInvalidGameCenterAuthRequest = 1174;
    static constexpr int kInvalidGoogleToken = 1026;
    static constexpr int kItemNotFound = 1047;
    static constexpr int kNotAuthenticated = 1074;
    static constexpr int kFunctionNotFound = 1100;
    static constexpr int kRequestTooLarge = 1200;
    static constexpr int kUnknownOperation = 1201;
    static constexpr int kNoFileOperationPending = 1202;
    static constexpr int kNotAuthorized = 1203;
    // A cloud function that ran and refused (a coupon's reason is the message's last word).
    static constexpr int kFunctionExecutionError = 1204;
    // Entity files: the largest file a transfer takes or gives, and the path of the one-time
    // transfer addresses (PUT to upload, GET to download) that the file operations hand out.
    static constexpr std::size_t kMaxFileBytes = 256u * 1024 * 1024;
    static constexpr const char* kTransferPrefix = "/transfer/";

    // store: where the server keeps its players; titleJson: the title's catalogue, news,
    // experiments, segments and coupons ("" for an empty title). Throws BackendServerError.
    BackendServer(std::unique_ptr<BackendStore> store, const std::string& titleJson, BackendServerOptions options = {});
    // Over a SQLite store: databasePath a file (created when missing) or ":memory:".
    BackendServer(const std::string& databasePath, const std::string& titleJson);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    BackendHttpAnswer Handle(const std::string& path, const std::string& body, const std::string& sessionTicket);

    // Whether a path names an operation (the HTTP wrapper routes only these).
    static bool IsOperation(const std::string& path);
    // A transfer: "PUT" the bytes of a pending upload once, or "GET" a file once, at an address the
    // file operations gave. The answer's body is the file's bytes (GET) or a short reason.
    static bool IsTransfer(const std::string& path);
    BackendHttpAnswer HandleTransfer(const std::string& method, const std::string& path, const std::string& body);

    // The platform user a code or token stands for; none when it does not prove one. The one
    // place a real platform verification replaces: today it takes the local sign-ins' tokens,
    // which this server signs itself ("/signin/local-token", asked by the local sign-in stand-ins
    // in place of the platform's sign-in service), good for ten minutes (a Google code once).
    // Tokens of the old unsigned form ("lgs1." and "lsn1.") are refused.
    enum class IdentityKind { Google, Facebook, Apple, GameCenter };
    std::optional<std::string> VerifyPlatformIdentity(IdentityKind kind, const std::string& credential) const;
    // Whether a store receipt proves the purchase of that product in that transaction. The one
    // place a real store check (the stores' receipt validation) replaces: today it takes the local
    // store stand-in's receipts ({"Store": "LocalStore", "TransactionID", "ProductID"}), which prove
    // nothing by themselves, and only while the server accepts the local store (localStore);
    // every other receipt is refused.
    bool VerifyStoreReceipt(const std::string& productId, const std::string& transactionId, const std::string& receipt) const;
    enum class LocalSignIn { Games, Social };
    // A token for a local sign-in's user, as "/signin/local-token" gives it.
    std::string MintLocalSignInToken(LocalSignIn platform, const std::string& user) const;
    BackendStore::Figures StoreCounts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace airport::platform
