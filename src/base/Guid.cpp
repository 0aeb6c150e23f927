/*
 * Makes, reads and writes 16-byte identifiers whose bytes stay in the order of their text. New ids
 * come from a shared generator once SeedNewGuids has filled it, otherwise from the random device;
 * both ways set the same version and variant bits. The generator lives behind a mutex that
 * seeding, resetting and drawing all take. Parsing picks the form by the length of the trimmed
 * text, and ToString writes forms that parsing reads back.
 */
#include "base/Guid.h"

#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "base/FormatException.h"
#include "base/GuidSeed.h"
#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads 32 hex digits with dashes after digits 8, 12, 16 and 20 when `dashes`.
std::optional<Guid> ReadDigits(std::string_view text, bool dashes) {
    Guid::Bytes bytes{};
    size_t pos = 0;
    for (int digit = 0; digit < 32; ++digit) {
        if (dashes && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            // The position is checked before the character is read, so short text ends in nullopt.
            if (pos >= text.size() || text[pos] != '-') return std::nullopt;
            ++pos;
        }
        if (pos >= text.size()) return std::nullopt;
        const int v = HexValue(text[pos++]);
        if (v < 0) return std::nullopt;
        // Two digits make a byte, the first giving its upper half: "3f" sets 0x30 and then adds
        // 0x0F.
        bytes[static_cast<size_t>(digit / 2)] = static_cast<uint8_t>(bytes[static_cast<size_t>(digit / 2)] | (digit % 2 == 0 ? v << 4 : v));
    }
    if (pos != text.size()) return std::nullopt;
    return Guid(bytes);
}

}  // namespace

namespace {

struct SeededIds {
    std::mutex mutex;
    // Empty means not seeded, and NewGuid then uses the device.
    std::optional<std::mt19937> generator;
};
SeededIds& Seeded() {
    // Made on first use, so code that runs during static initialization can already call this.
    static SeededIds ids;
    return ids;
}
// When run, this drops the generator, and later ids are random again until the next seeding.
const RuntimeReset kResetSeededIds("base.GuidSeed", [] {
    std::lock_guard<std::mutex> lock(Seeded().mutex);
    Seeded().generator.reset();
});

}  // namespace

void SeedNewGuids(uint64_t seed) {
    std::lock_guard<std::mutex> lock(Seeded().mutex);
    // Folds the upper half of the seed into the lower one, since mt19937 takes 32 bits of seed;
    // seeds that differ only in their upper half still give different ids. Seeding again starts
    // the sequence afresh.
    Seeded().generator.emplace(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

Guid Guid::NewGuid() {
    Bytes bytes{};
    {
        // Held for all four draws, so that two threads cannot mix their draws within one id; it is
        // released before the device is used.
        std::lock_guard<std::mutex> lock(Seeded().mutex);
        if (Seeded().generator) {
            for (size_t i = 0; i < bytes.size(); i += 4) {
                const uint32_t r = (*Seeded().generator)();
                // Shifting out the low byte first gives the same id for a seed on machines of
                // either byte order.
                for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
            }
            bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
            bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
            return Guid(bytes);
        }
    }
    // A fresh device per call: no process-wide generator state to share.
    std::random_device device;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t r = device();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    // 32 characters are bare digits, 36 have the four dashes, and 38 have a pair of brackets as
    // well.
    switch (text.size()) {
        case 32: return ReadDigits(text, false);
        case 36: return ReadDigits(text, true);
        case 38:
            // The brackets must match: "{...)" is refused. ReadDigits then gets just the 36
            // characters between them.
            if ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))
                return ReadDigits(text.substr(1, 36), true);
            return std::nullopt;
        default: return std::nullopt;
    }
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text)) return *guid;
    throw FormatException("Unrecognized Guid format: '" + std::string(text) + "'.");
}

std::string Guid::ToString() const { return ToString("D"); }

std::string Guid::ToString(std::string_view format) const {
    // An empty format means "D".
    if (format.empty()) format = "D";
    if (format.size() != 1) throw FormatException("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    const char f = format[0];
    const bool dashes = f == 'D' || f == 'd' || f == 'B' || f == 'b' || f == 'P' || f == 'p';
    if (!dashes && f != 'N' && f != 'n')
        throw FormatException("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    if (f == 'B' || f == 'b') out += '{';
    if (f == 'P' || f == 'p') out += '(';
    for (size_t i = 0; i < bytes_.size(); ++i) {
        // Byte 4 starts at digit 8, so these are the same four places where ReadDigits expects a
        // dash.
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += kHex[bytes_[i] >> 4];
        out += kHex[bytes_[i] & 0xF];
    }
    if (f == 'B' || f == 'b') out += '}';
    if (f == 'P' || f == 'p') out += ')';
    return out;
}

}  // namespace airport
