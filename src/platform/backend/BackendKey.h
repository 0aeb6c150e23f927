#pragma once
// The backend server's own key, with which it signs what it hands out (session tickets, the local
// sign-ins' tokens, transfer addresses: HMAC-SHA-256) and checks them when they come back. The key
// lives in a file of its own (airport_backend --secret-file), made with a fresh random key and
// rights 0600 when missing; never logged, never in the store.
#include <array>
#include <optional>
#include <string>

namespace airport::platform {

class BackendKey {
public:
    static constexpr size_t kBytes = 32;
    // A fresh key for this process only (the in-process backend, tests).
    static BackendKey Random();
    // The file's key, or a new one written to a new file (0600) when the file is missing. Throws
    // BackendServerError when the file cannot be made or read, holds no key, or is open to others.
    static BackendKey LoadOrCreate(const std::string& path);

    // "payload.MAC": the MAC (64 hex digits) over the purpose and the payload, so that a token
    // signed for one use is no good for another.
    std::string Seal(const std::string& purpose, const std::string& payload) const;
    // The payload of a sealed text whose MAC is right; none otherwise.
    std::optional<std::string> Open(const std::string& purpose, const std::string& sealed) const;
    // The MAC alone (64 hex digits), and whether a MAC is right (in constant time), for a form that
    // joins them another way.
    std::string Mac(const std::string& purpose, const std::string& payload) const;
    bool Verify(const std::string& purpose, const std::string& payload, const std::string& mac) const;

private:
    BackendKey() = default;
    std::array<unsigned char, kBytes> key_{};
};

}  // namespace airport::platform
