#pragma once
// The game backend's client: the login with its session (the ticket, the player id and entity key,
// kept here and never logged), and the operations the game uses, each a request whose callback
// comes on the main thread on a later frame, never inside the call. Any failure (no answer, an
// HTTP error, a body that is not JSON or lacks a field of the right type) reaches the error
// callback as a BackendError with a clear report; nothing throws out of a callback.
//
// The transport is InProcessTransport (the local server's handler over an in-memory database)
// until another is set: the executable's --backend URL sets an HttpTransport. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"

namespace airport::platform {

class IBackendTransport;

class BackendClient {
public:
    template <class T>
    using Done = std::function<void(const T&)>;
    using Fail = std::function<void(const BackendError&)>;

    static void SetTransport(std::shared_ptr<IBackendTransport> transport);
    static IBackendTransport& Transport();

    // The session of the last successful login (empty before one).
    static bool IsClientLoggedIn();
    static const std::string& PlayerId();
    static const BackendEntityKey& Entity();

    static void LoginWithDevice(const std::string& deviceId, bool createAccount, Done<BackendLoginResult> done, Fail fail);
    static void LoginWithGoogle(const std::string& serverAuthCode, bool createAccount, Done<BackendLoginResult> done, Fail fail);
    static void LoginWithFacebook(const std::string& accessToken, bool createAccount, Done<BackendLoginResult> done, Fail fail);
    static void LoginWithApple(const std::string& identityToken, bool createAccount, Done<BackendLoginResult> done, Fail fail);
    static void LinkGoogle(const std::string& serverAuthCode, bool force, Done<BackendEmptyResult> done, Fail fail);
    static void LinkFacebook(const std::string& accessToken, bool force, Done<BackendEmptyResult> done, Fail fail);
    static void LinkGameCenter(const std::string& gameCenterId, bool force, Done<BackendEmptyResult> done, Fail fail);
    static void LinkApple(const std::string& identityToken, bool force, Done<BackendEmptyResult> done, Fail fail);
    // A token of the local sign-in `platform` ("games" or "social") for its user, signed by the
    // backend: the local sign-in stand-ins ask for theirs here (no session needed).
    static void RequestLocalSignInToken(const std::string& platform, const std::string& user, Done<std::string> done, Fail fail);
    static void GetUserData(const std::vector<std::string>& keys, Done<BackendUserData> done, Fail fail);
    static void UpdateUserData(const std::map<std::string, std::string>& data, Done<BackendEmptyResult> done, Fail fail);
    static void GetTreatmentAssignment(Done<std::vector<BackendExperimentVariable>> done, Fail fail);
    static void GetCatalogItems(Done<std::vector<BackendCatalogItem>> done, Fail fail);
    static void GetUserInventory(Done<std::vector<BackendItemInstance>> done, Fail fail);
    static void ConsumeItem(const std::string& instanceId, int32_t count, Done<BackendConsumeResult> done, Fail fail);
    static void GetPlayerSegments(Done<std::vector<BackendSegment>> done, Fail fail);
    static void GetTitleNews(Done<std::vector<BackendNewsItem>> done, Fail fail);
    // The body is a JSON object's text.
    // Registers this Android device's push token for the signed-in player (one device a player).
    static void RegisterForAndroidPush(const std::string& deviceToken, bool sendConfirmation, const std::string& confirmationMessage,
                                       Done<BackendEmptyResult> done, Fail fail);
    static void WritePlayerEvent(const std::string& eventName, const std::string& bodyJson, Done<std::string> done, Fail fail);
    // The arguments are a JSON object's text; the result is the function's result as JSON text.
    static void ExecuteFunction(const std::string& functionName, const std::string& argumentsJson, Done<std::string> done, Fail fail);

    // The entity files of the session's entity (`entity` must be it): uploads begun, cancelled and
    // finalised by name, the files listed with one-time download addresses, files deleted.
    static void InitiateFileUploads(const BackendEntityKey& entity, const std::vector<std::string>& fileNames,
                                    Done<std::vector<BackendFileUpload>> done, Fail fail);
    static void AbortFileUploads(const BackendEntityKey& entity, const std::vector<std::string>& fileNames, Done<BackendEmptyResult> done, Fail fail);
    static void FinalizeFileUploads(const BackendEntityKey& entity, const std::vector<std::string>& fileNames, Done<BackendEmptyResult> done, Fail fail);
    static void GetFiles(const BackendEntityKey& entity, Done<std::map<std::string, BackendFileInfo>> done, Fail fail);
    static void DeleteFiles(const BackendEntityKey& entity, const std::vector<std::string>& fileNames, Done<BackendEmptyResult> done, Fail fail);
    // The plain transfers to an address those operations gave (only this backend's transfer
    // addresses are taken: any other is refused without a request). The GET gives the bytes.
    static void SimplePutCall(const std::string& address, std::string bytes, Done<BackendEmptyResult> done, Fail fail);
    static void SimpleGetCall(const std::string& address, Done<std::string> done, Fail fail);
};

}  // namespace airport::platform
