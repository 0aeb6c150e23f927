/*
 * Gives the device a lasting random id: from memory if known, else from a file in the data folder,
 * else newly made and written there. A registered reset clears the remembered copy, so the next
 * call goes through the file again.
 */
#include "platform/device/DeviceIdentifier.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace airport::platform {
namespace {

std::string& Cached() {
    static std::string id;
    return id;
}
const RuntimeReset kReset("platform.DeviceIdentifier", [] { Cached().clear(); });

// Accepts exactly what NewId writes, 32 lowercase hex digits; upper case or a shorter line is
// refused.
bool IsId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewId() {
    std::random_device device;
    std::ostringstream out;
    out << std::hex;
    for (int i = 0; i < 4; ++i) {
        const unsigned value = device();
        // Writes digit by digit from the top so that leading zeros stay: 0x2f gives "0000002f",
        // not "2f". Four values of eight digits make the 32 that IsId asks for.
        for (int shift = 28; shift >= 0; shift -= 4) out << ((value >> shift) & 15u);
    }
    return out.str();
}

}  // namespace

std::string DeviceIdentifier::Get() {
    if (!Cached().empty()) return Cached();
    // Without a data folder the id lasts for the run.
    if (engine::Application::PersistentDataPath().empty()) return Cached() = NewId();
    const std::filesystem::path path = std::filesystem::path(engine::Application::PersistentDataPath()) / kFileName;
    std::error_code ec;
    // Anything but a small regular file is not read at all, which keeps getline from taking in a
    // huge line.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) < 256) {
        std::ifstream in(path);
        std::string text;
        std::getline(in, text);
        if (IsId(text)) return Cached() = text;
        engine::Debug::LogWarning("[Device] The file DeviceId holds no device id: a new one replaces it");
    }
    const std::string id = NewId();
    std::ofstream out(path, std::ios::trunc);
    out << id << '\n';
    if (!out) {
        std::string message = "[Device] The device id could not be kept in ";
        message += path.string();
        message += ": it lasts for this run";
        engine::Debug::LogWarning(message);
    }
    // Remembered even if the write failed, so the id does not change between calls in one run.
    return Cached() = id;
}

}  // namespace airport::platform
