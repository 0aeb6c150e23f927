#pragma once
// A 128-bit identifier as .NET's Guid, kept as its 16 bytes in text order. NewGuid gives a
// random version-4 value; the text is the 36-character lowercase
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" form.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace airport {

class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    static const Guid Empty;

    // Random (version 4, variant 10xx) from the system's entropy source.
    static Guid NewGuid();

    // Reads the "D" form, and also "N" (32 digits), "B" ({D}) and "P" ((D)); hex digits in
    // either case, white space around allowed. Parse throws FormatException.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    // "D" (default), "N", "B" or "P" (lowercase, as .NET); any other format is a FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    const Bytes& ToBytes() const { return bytes_; }
    int Version() const { return bytes_[6] >> 4; }

    constexpr bool operator==(const Guid&) const = default;
    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes bytes_{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace airport

template <>
struct std::hash<airport::Guid> {
    size_t operator()(const airport::Guid& guid) const noexcept {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (uint8_t b : guid.ToBytes()) h = (h ^ b) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};
