/*
 * Makes, loads and uses the 32-byte secret that signs the server's tokens. The secret comes either
 * from the kernel's random source or from a file that holds it as hex, and no method changes it
 * once the object is filled. Signing runs through one function that hashes purpose and payload
 * together; sealing appends its result, while opening splits the text and has the MAC recomputed
 * and compared. System and OpenSSL failures are thrown as BackendServerError, whereas a wrong MAC
 * is an ordinary false or empty answer.
 */
#include "platform/backend/BackendKey.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/backend/BackendServer.h"

namespace airport::platform {
namespace {

constexpr const char* kDigits = "0123456789abcdef";

std::string Hex(const unsigned char* bytes, size_t size) {
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

BackendKey BackendKey::Random() {
    BackendKey key;
    size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from where it stopped until all 32 are there.
    while (filled < kBytes) {
        const ssize_t got = ::getrandom(key.key_.data() + filled, kBytes - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw BackendServerError("no random source for the server's key");
        filled += static_cast<size_t>(got);
    }
    return key;
}

BackendKey BackendKey::LoadOrCreate(const std::string& path) {
    // O_EXCL makes the test for the file and its creation one step: of two processes starting
    // together one writes a key, and the other gets EEXIST and reads the file below.
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) {
        const BackendKey key = Random();
        const std::string text = Hex(key.key_.data(), kBytes) + "\n";
        const bool written = ::write(made, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(made) == 0;
        ::close(made);
        if (!written) {
            ::unlink(path.c_str());
            throw BackendServerError("cannot write the secret file " + path);
        }
        return key;
    }
    if (errno != EEXIST) throw BackendServerError("cannot create the secret file " + path + ": " + std::strerror(errno));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) throw BackendServerError("cannot read the secret file " + path + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw BackendServerError("the secret file " + path + " is not a plain file");
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        throw BackendServerError("the secret file " + path + " can be read by others: give it rights 0600 (chmod 600)");
    }
    // Room for 64 digits, a newline and one byte more, 66 in all: a longer file fills the buffer
    // and so fails the size check.
    char text[2 * kBytes + 2] = {};
    const ssize_t got = ::read(fd, text, sizeof text);
    ::close(fd);
    BackendKey key;
    const bool sized = got == 2 * kBytes || (got == 2 * kBytes + 1 && text[2 * kBytes] == '\n');
    for (size_t i = 0; sized && i < kBytes; ++i) {
        const int high = Nibble(text[2 * i]);
        const int low = Nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) throw BackendServerError("the secret file " + path + " holds no key (64 hex digits)");
        key.key_[i] = static_cast<unsigned char>(high * 16 + low);
    }
    if (!sized) throw BackendServerError("the secret file " + path + " holds no key (64 hex digits)");
    return key;
}

std::string BackendKey::Mac(const std::string& purpose, const std::string& payload) const {
    // The newline keeps purpose and payload apart, so that "ab" with "c" and "a" with "bc" give
    // different messages.
    const std::string message = purpose + '\n' + payload;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key_.data(), static_cast<int>(kBytes), reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &size))
        throw BackendServerError("cannot sign");
    return Hex(mac, size);
}

std::string BackendKey::Seal(const std::string& purpose, const std::string& payload) const { return payload + "." + Mac(purpose, payload); }

bool BackendKey::Verify(const std::string& purpose, const std::string& payload, const std::string& mac) const {
    const std::string expected = Mac(purpose, payload);
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must be
    // compared first.
    return mac.size() == expected.size() && CRYPTO_memcmp(expected.data(), mac.data(), expected.size()) == 0;
}

std::optional<std::string> BackendKey::Open(const std::string& purpose, const std::string& sealed) const {
    // The last dot is the right one: payloads such as tickets contain dots themselves, the hex MAC
    // none.
    const size_t dot = sealed.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    std::string payload = sealed.substr(0, dot);
    if (!Verify(purpose, payload, sealed.substr(dot + 1))) return std::nullopt;
    return payload;
}

}  // namespace airport::platform
