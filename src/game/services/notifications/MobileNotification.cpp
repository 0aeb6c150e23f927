/*
 * Turns pending notifications into bytes and back, and builds single notifications and passes them
 * to the manager. Encode and Decode walk the fields in the same order through Writer and Reader,
 * so a change to one needs the matching change in the other. Serialize and Deserialize put the
 * file handling around them. Malformed data and file errors are thrown as std::runtime_error,
 * which the manager catches and logs. The builder and Scheduler look up the manager instance at
 * the time of the call and keep no pointer to it.
 */
#include "game/services/notifications/MobileNotification.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/Debug.h"
#include "game/data/core/TextHash.h"
#include "game/services/notifications/MobileNotificationsManager.h"

namespace airport {
namespace {

// Appends to one growing string. The numbers are split by shifts, so the byte order does not
// depend on the machine.
class Writer {
public:
    void Byte(uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void Flag(bool value) { Byte(value ? 1 : 0); }
    void Int32(int32_t value) {
        // The unsigned copy makes the shifts well defined for negative values: -2 is written as FE
        // FF FF FF.
        const auto bits = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void Int64(int64_t value) {
        const auto bits = static_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
    // Writes the length in groups of seven bits, lowest first, with the high bit set while more
    // follow. A length of 300 gives AC 02: the low seven bits are 44, marked with 0x80, and 300 >>
    // 7 leaves 2. The length counts bytes, not characters.
    void Text(const std::string& value) {
        auto length = static_cast<uint32_t>(value.size());
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        bytes += value;
    }
    std::string bytes;
};

// Reads from a view it does not own, so the bytes must outlive it. Reads check what is left before
// they move _at, which keeps _at within the view and Left() from wrapping below zero.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}
    size_t Left() const { return _bytes.size() - _at; }
    uint8_t Byte() {
        if (Left() < 1) Fail("the file ends early");
        return static_cast<uint8_t>(_bytes[_at++]);
    }
    bool Flag() { return Byte() != 0; }
    int32_t Int32() {
        if (Left() < 4) Fail("the file ends early");
        uint32_t bits = 0;
        // The inner cast to uint8_t comes first because char may be signed: a byte of FE would
        // otherwise widen to FFFFFFFE and spoil the higher bits.
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(_bytes[_at++])) << (8 * i);
        return static_cast<int32_t>(bits);
    }
    int64_t Int64() {
        if (Left() < 8) Fail("the file ends early");
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(static_cast<uint8_t>(_bytes[_at++])) << (8 * i);
        return static_cast<int64_t>(bits);
    }
    // Undoes Writer::Text: AC 02 gives 44 | (2 << 7), which is 300.
    std::string Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five groups, at shifts 0 to 28, cover 32 bits. A sixth would shift by 35, which is
            // undefined for a 32-bit value, so it is refused.
            if (shift > 28) Fail("a text length is malformed");
            const uint8_t b = Byte();
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        // Checked before substr, which would quietly return a shorter text and let _at run past
        // the end.
        if (length > Left()) Fail("a text runs past the end of the file");
        std::string text(_bytes.substr(_at, length));
        _at += length;
        return text;
    }
    DateTime Time() {
        const int64_t ticks = Int64();
        // The ticks come straight from the file, so they are checked before a DateTime is made
        // from them. Writer stores the ticks without their kind, hence the fixed Local here.
        if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) Fail("a date is out of range");
        return DateTime(ticks, DateTimeKind::Local);
    }
    [[noreturn]] static void Fail(const std::string& why) { throw std::runtime_error(why); }

private:
    std::string_view _bytes;
    size_t _at = 0;
};

// The smallest record: every flag false, every text empty.
constexpr size_t kMinimumRecordBytes = 15;

}  // namespace

int32_t NotificationStringHash(std::string_view utf8Text) { return TextHash::OfUtf8(utf8Text); }

std::string DefaultSerializer::Encode(const std::vector<PendingNotificationPtr>& notifications) {
    Writer out;
    out.Byte(Version);
    out.Int32(static_cast<int32_t>(notifications.size()));
    for (const PendingNotificationPtr& entry : notifications) {
        const IMobileNotification& n = *entry->Notification();
        out.Flag(n.Id().has_value());
        if (n.Id()) out.Int32(*n.Id());
        out.Text(n.Title());
        out.Text(n.Body());
        // An absent subtitle is written as an empty text, so after a round trip it is present and
        // empty.
        out.Text(n.Subtitle().value_or(std::string()));
        out.Text(n.Group());
        out.Flag(n.BadgeNumber().has_value());
        if (n.BadgeNumber()) out.Int32(*n.BadgeNumber());
        // Optional values are a flag followed by the value if there is one. Entry's Reschedule is
        // not written at all; the manager sets it again on what it restores.
        out.Flag(n.DeliveryTime().has_value());
        if (n.DeliveryTime()) out.Int64(n.DeliveryTime()->Ticks());
        out.Text(n.SmallIcon());
        out.Text(n.LargeIcon());
        out.Flag(n.ShouldAutoCancel());
        out.Text(n.Data());
        out.Flag(n.BigTextStyle());
        out.Flag(n.ShowTimestamp());
        out.Flag(n.UsesStopwatch());
        out.Flag(n.CustomTimestamp().has_value());
        if (n.CustomTimestamp()) out.Int64(n.CustomTimestamp()->Ticks());
    }
    return out.bytes;
}

std::vector<MobileNotificationPtr> DefaultSerializer::Decode(std::string_view bytes, IMobileNotificationsPlatform& platform) {
    Reader in(bytes);
    in.Byte();  // the version: any layout change fails below
    const int32_t count = in.Int32();
    if (count < 0) Reader::Fail("the count is negative");
    // Stops a bad count before any notification is created: a count of 3 needs at least 45 bytes
    // after it. The product is taken in 64 bits, so a large count cannot wrap to a small one.
    if (static_cast<uint64_t>(count) * kMinimumRecordBytes > in.Left()) Reader::Fail("the count runs past the end of the file");
    std::vector<MobileNotificationPtr> result;
    for (int32_t i = 0; i < count; ++i) {
        // Notifications come from the platform, as their concrete type is its own. A failure later
        // in the loop throws away the whole result, so a caller never gets part of a list.
        MobileNotificationPtr n = platform.CreateNotification();
        if (!n) Reader::Fail("the platform gave no notification");
        if (in.Flag()) n->SetId(in.Int32());
        n->SetTitle(in.Text());
        n->SetBody(in.Text());
        n->SetSubtitle(in.Text());
        n->SetGroup(in.Text());
        if (in.Flag()) n->SetBadgeNumber(in.Int32());
        if (in.Flag()) n->SetDeliveryTime(in.Time());
        n->SetSmallIcon(in.Text());
        n->SetLargeIcon(in.Text());
        n->SetShouldAutoCancel(in.Flag());
        n->SetData(in.Text());
        n->SetBigTextStyle(in.Flag());
        n->SetShowTimestamp(in.Flag());
        n->SetUsesStopwatch(in.Flag());
        if (in.Flag()) n->SetCustomTimestamp(in.Time());
        result.push_back(std::move(n));
    }
    return result;
}

void DefaultSerializer::Serialize(const std::vector<PendingNotificationPtr>& notifications) {
    const std::string bytes = Encode(notifications);
    // The bytes go to a neighbouring file that then takes the real name. When the write check
    // throws, the rename is not reached and the earlier file stays as it was.
    const std::string temporary = _filename + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    std::error_code error;
    std::filesystem::rename(temporary, _filename, error);
    if (error) throw std::runtime_error("cannot replace " + _filename + ": " + error.message());
}

std::optional<std::vector<MobileNotificationPtr>> DefaultSerializer::Deserialize(IMobileNotificationsPlatform& platform) {
    std::error_code error;
    // A missing file is the normal first start and gives none, unlike a file that exists and
    // cannot be decoded, which throws. An empty file falls in the second group, as Decode finds no
    // first byte.
    if (!std::filesystem::exists(_filename, error)) return std::nullopt;
    // The file holds what a few pending notifications take: a large one is not ours.
    constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;
    const auto size = std::filesystem::file_size(_filename, error);
    if (error || size > kMaxBytes) throw std::runtime_error(_filename + " cannot be read or is too large");
    std::ifstream in(_filename, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + _filename);
    return Decode(bytes.str(), platform);
}

MobileNotificationPtr NotificationBuilder::Build() const {
    MobileNotificationsManager* manager = MobileNotificationsManager::Instance();
    // CreateNotification throws std::logic_error if the manager exists but has not been
    // initialized; a null result covers no manager or no platform.
    MobileNotificationPtr n = manager ? manager->CreateNotification() : nullptr;
    if (!n) {
        engine::Debug::LogError(std::string(Scheduler::LogPrefix) + " Couldn't create notification.");
        return nullptr;
    }
    // The manager cannot be null here, since n came from it. With no group set the first channel
    // is used, and with no channels the group is empty.
    n->SetGroup(!_group.empty() ? _group : manager->GetDefaultChanelId().value_or(std::string()));
    // Set only when the caller gave one; otherwise the manager may assign an id while queuing.
    if (_id) n->SetId(_id);
    n->SetTitle(_title);
    n->SetBody(_body);
    n->SetDeliveryTime(_deliveryTime);
    n->SetSmallIcon(_smallIcon);
    n->SetLargeIcon(_largeIcon);
    if (_badgeNumber) n->SetBadgeNumber(_badgeNumber);
    n->SetShouldAutoCancel(_autoCancel);
    n->SetData(_data);
    n->SetBigTextStyle(_bigTextStyle);
    n->SetShowTimestamp(_showTimestamp);
    n->SetUsesStopwatch(_usesStopwatch);
    if (_customTimestamp) n->SetCustomTimestamp(_customTimestamp);
    return n;
}

MobileNotificationPtr NotificationBuilder::BuildAndSchedule() const {
    MobileNotificationPtr n = Build();
    if (!n) return nullptr;
    // The reschedule wish is not part of the notification, so it travels beside it as an argument.
    return Scheduler::ScheduleNotification(n, _reschedule);
}

MobileNotificationPtr Scheduler::ScheduleNotification(const MobileNotificationPtr& notification, bool reschedule) {
    MobileNotificationsManager* manager = MobileNotificationsManager::Instance();
    if (!manager) return notification;
    // The flag belongs to the queue entry, which exists only once the manager has accepted the
    // notification. The caller gets its notification back in either case, so a non-null result
    // does not prove that it was scheduled.
    if (PendingNotificationPtr entry = manager->ScheduleNotification(notification)) entry->Reschedule = reschedule;
    return notification;
}

void Scheduler::CancelNotification(int32_t id) {
    if (MobileNotificationsManager* manager = MobileNotificationsManager::Instance()) manager->CancelNotification(id);
}

}  // namespace airport
