// A load test of a running game backend (airport_backend) on this machine:
//   airport_backend_load --url http://127.0.0.1:PORT --players N --requests M [--seconds S]
//                        [--connections C] [--save-bytes B] [--coupon CODE]
// N simulated players, each logging in by device, then in turn writing and reading its user data,
// uploading and downloading a cloud save of B bytes through the one-time transfer addresses,
// redeeming the coupon CODE (the server's title must hold it; a second redemption is refused as
// used, as it should be) and reading the title, until it has made M requests or S seconds have
// passed. C connections carry the players' requests side by side. At the end each player reads
// back its last user data and its save: a difference is a lost write.
// It prints the requests a second, the latency's 50th, 95th and 99th percentiles and the errors,
// and exits 0 when there was no error and no lost write, 1 otherwise, 2 for a bad command line.
// It only reaches 127.0.0.1: any other address is refused.
#include <CLI/CLI.hpp>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Player {
    int index = 0;
    std::string device;
    std::string ticket;
    json entity;
    int made = 0;      // requests made
    int step = 0;      // the next step of the round
    int written = 0;   // user-data writes made
    std::string lastValue;
    std::string lastSave;
    bool couponRedeemed = false;
    bool failed = false;
};

struct Figures {
    std::mutex mutex;
    std::vector<double> latencies;  // ms
    int64_t errors = 0;
    int64_t lostWrites = 0;
    std::vector<std::string> firstErrors;

    void Error(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        ++errors;
        if (firstErrors.size() < 10) firstErrors.push_back(what);
    }
};

// One connection's client: keep-alive, bounded waits.
class Connection {
public:
    Connection(const std::string& host, int port, Figures& figures) : client_(host, port), figures_(figures) {
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        client_.set_connection_timeout(5, 0);
        client_.set_read_timeout(30, 0);
        client_.set_write_timeout(30, 0);
    }

    // A request timed into the figures (when `counted`); none when it got no answer.
    httplib::Result Send(const std::string& method, const std::string& path, const std::string& body, const std::string& ticket, bool counted) {
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace("X-Session-Ticket", ticket);
        const auto start = Clock::now();
        httplib::Result result = method == "POST"  ? client_.Post(path.c_str(), headers, body, "application/json")
                                 : method == "PUT" ? client_.Put(path.c_str(), headers, body, "application/octet-stream")
                                                   : client_.Get(path.c_str(), headers);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (counted) {
            std::lock_guard<std::mutex> lock(figures_.mutex);
            figures_.latencies.push_back(ms);
        }
        return result;
    }

    // A JSON operation's "data", or none (the error counted).
    std::optional<json> Call(Player& player, const std::string& path, const json& body, bool counted = true) {
        httplib::Result result = Send("POST", path, body.dump(), player.ticket, counted);
        if (!result) {
            figures_.Error(path + ": no answer (" + httplib::to_string(result.error()) + ")");
            return std::nullopt;
        }
        const json answer = json::parse(result->body, nullptr, false);
        if (result->status != 200 || !answer.is_object() || !answer.contains("data")) {
            lastRefusal = answer.is_object() ? answer.value("errorMessage", std::string()) : std::string();
            lastStatus = result->status;
            return std::nullopt;
        }
        return answer["data"];
    }

    std::string lastRefusal;
    int lastStatus = 0;

private:
    httplib::Client client_;
    Figures& figures_;
};

std::string SaveBytes(const Player& player, int version, size_t size) {
    // Compressible like a zipped save is not, so every byte is spelled out: a generator per player.
    std::string bytes(size, '\0');
    uint32_t state = static_cast<uint32_t>(player.index * 2654435761u + static_cast<uint32_t>(version) * 40503u + 1u);
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = static_cast<char>(state & 0xff);
    }
    return bytes;
}

// The round of steps a player goes through; each makes one or more requests.
bool Step(Connection& c, Player& p, Figures& figures, size_t saveBytes, const std::string& coupon) {
    auto fail = [&](const std::string& what) {
        figures.Error("player " + std::to_string(p.index) + ": " + what);
        p.failed = true;
        return false;
    };
    if (p.ticket.empty()) {
        const auto login = c.Call(p, "/login/device", {{"deviceId", p.device}, {"createAccount", true}});
        ++p.made;
        if (!login || !login->contains("sessionTicket")) return fail("login refused: " + c.lastRefusal);
        p.ticket = (*login)["sessionTicket"].get<std::string>();
        p.entity = (*login)["entity"];
        return true;
    }
    switch (p.step++ % 6) {
        case 0: {
            const std::string value = "progress-" + std::to_string(p.index) + "-" + std::to_string(++p.written);
            ++p.made;
            if (!c.Call(p, "/user-data/update", {{"data", {{"Progress", value}, {"Level", std::to_string(p.written)}}}})) return fail("user data write refused: " + c.lastRefusal);
            p.lastValue = value;
            return true;
        }
        case 1: {
            ++p.made;
            const auto data = c.Call(p, "/user-data/get", {{"keys", {"Progress", "Level"}}});
            if (!data) return fail("user data read refused: " + c.lastRefusal);
            if (!p.lastValue.empty() && (*data)["data"].value("Progress", json::object()).value("value", std::string()) != p.lastValue)
                return fail("user data read back another value");
            return true;
        }
        case 2: {
            const std::string bytes = SaveBytes(p, p.step, saveBytes);
            ++p.made;
            const auto upload = c.Call(p, "/files/initiate-upload", {{"entity", p.entity}, {"fileNames", {"UserSave.zip"}}});
            if (!upload) return fail("upload refused: " + c.lastRefusal);
            const std::string address = (*upload)["uploadDetails"][0]["uploadUrl"].get<std::string>();
            ++p.made;
            const httplib::Result put = c.Send("PUT", address, bytes, "", true);
            if (!put || put->status != 200) return fail("the save's bytes were refused");
            ++p.made;
            if (!c.Call(p, "/files/finalize-upload", {{"entity", p.entity}, {"fileNames", {"UserSave.zip"}}})) return fail("finalize refused: " + c.lastRefusal);
            p.lastSave = bytes;
            return true;
        }
        case 3: {
            ++p.made;
            const auto files = c.Call(p, "/files/get", {{"entity", p.entity}});
            if (!files) return fail("file list refused: " + c.lastRefusal);
            if (p.lastSave.empty()) return true;
            const json& file = (*files)["files"]["UserSave.zip"];
            ++p.made;
            const httplib::Result got = c.Send("GET", file["downloadUrl"].get<std::string>(), "", "", true);
            if (!got || got->status != 200) return fail("the save's download was refused");
            if (got->body != p.lastSave) return fail("the downloaded save is not the one uploaded");
            return true;
        }
        case 4: {
            ++p.made;
            const auto redeemed = c.Call(p, "/functions", {{"functionName", "CouponRedeem"}, {"arguments", {{"code", coupon}}}});
            if (!p.couponRedeemed) {
                if (!redeemed) return fail("the coupon was refused: " + c.lastRefusal);
                p.couponRedeemed = true;
            } else if (redeemed || c.lastRefusal.find("CodeAlreadyUsed") == std::string::npos) {
                return fail("a second redemption of the coupon was not refused as used: " + c.lastRefusal);
            }
            return true;
        }
        default: {
            ++p.made;
            if (!c.Call(p, "/catalogue", json::object())) return fail("catalogue refused: " + c.lastRefusal);
            ++p.made;
            if (!c.Call(p, "/news", json::object())) return fail("news refused: " + c.lastRefusal);
            return true;
        }
    }
}

// Each player's own data, read back at the end.
void Check(Connection& c, Player& p, Figures& figures) {
    if (p.ticket.empty() || p.failed) return;
    auto lost = [&](const std::string& what) {
        std::lock_guard<std::mutex> lock(figures.mutex);
        ++figures.lostWrites;
        if (figures.firstErrors.size() < 10) figures.firstErrors.push_back("player " + std::to_string(p.index) + ": " + what);
    };
    if (!p.lastValue.empty()) {
        const auto data = c.Call(p, "/user-data/get", {{"keys", {"Progress"}}}, false);
        if (!data || (*data)["data"].value("Progress", json::object()).value("value", std::string()) != p.lastValue) lost("its last user data is not kept");
    }
    if (!p.lastSave.empty()) {
        const auto files = c.Call(p, "/files/get", {{"entity", p.entity}}, false);
        if (!files || !(*files)["files"].contains("UserSave.zip")) return lost("its save is not kept");
        const httplib::Result got = c.Send("GET", (*files)["files"]["UserSave.zip"]["downloadUrl"].get<std::string>(), "", "", false);
        if (!got || got->status != 200 || got->body != p.lastSave) lost("its last save is not kept");
    }
}

double Percentile(std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5));
    return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"airport_backend_load: a bounded load test of a game backend on 127.0.0.1.\n"
                 "Exit codes: 0 no error, 1 errors or lost writes, 2 bad command line."};
    std::string url;
    int players = 50;
    int requests = 20;
    double seconds = 60;
    int connections = 0;
    size_t saveBytes = 96 * 1024;
    std::string coupon = "LOAD";
    std::string tag;
    app.add_option("--url", url, "The backend, http://127.0.0.1:PORT")->required();
    app.add_option("--players", players, "Simulated players")->check(CLI::Range(1, 100000));
    app.add_option("--requests", requests, "Requests each player makes")->check(CLI::Range(1, 100000));
    app.add_option("--seconds", seconds, "Bound of the run's time")->check(CLI::Range(0.1, 86400.0));
    app.add_option("--connections", connections, "Connections side by side (default: players, at most 32)")->check(CLI::Range(1, 1024));
    app.add_option("--save-bytes", saveBytes, "Size of the cloud save")->check(CLI::Range(size_t{1}, size_t{64} * 1024 * 1024));
    app.add_option("--coupon", coupon, "A coupon code of the server's title");
    app.add_option("--device-prefix", tag, "Prefix of the players' device ids (default: a fresh one each run)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is no error; every refusal of the command line exits 2, as said above.
        return app.exit(e) == 0 ? 0 : 2;
    }

    std::smatch match;
    static const std::regex pattern(R"(^http://127\.0\.0\.1:([0-9]{1,5})/?$)");
    if (!std::regex_match(url, match, pattern) || std::stoi(match[1].str()) < 1 || std::stoi(match[1].str()) > 65535) {
        std::cerr << "airport_backend_load: only http://127.0.0.1:PORT is taken, not " << url << '\n';
        return 2;
    }
    const int port = std::stoi(match[1].str());
    if (connections == 0) connections = std::min(players, 32);
    if (tag.empty()) tag = "load-" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) + "-";

    std::vector<Player> all(static_cast<size_t>(players));
    for (int i = 0; i < players; ++i) {
        all[static_cast<size_t>(i)].index = i;
        all[static_cast<size_t>(i)].device = tag + std::to_string(i);
    }
    Figures figures;
    const auto start = Clock::now();
    const auto until = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::atomic<bool> timedOut{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < connections; ++t) {
        threads.emplace_back([&, t] {
            Connection connection("127.0.0.1", port, figures);
            // This connection's players, a step each in turn, until each has made its requests.
            std::vector<Player*> mine;
            for (size_t i = static_cast<size_t>(t); i < all.size(); i += static_cast<size_t>(connections)) mine.push_back(&all[i]);
            bool any = true;
            while (any) {
                any = false;
                for (Player* p : mine) {
                    if (p->failed || p->made >= requests) continue;
                    if (Clock::now() >= until) {
                        timedOut = true;
                        return;
                    }
                    Step(connection, *p, figures, saveBytes, coupon);
                    any = true;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    threads.clear();
    for (int t = 0; t < connections; ++t) {
        threads.emplace_back([&, t] {
            Connection connection("127.0.0.1", port, figures);
            for (size_t i = static_cast<size_t>(t); i < all.size(); i += static_cast<size_t>(connections)) Check(connection, all[i], figures);
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::vector<double> sorted = figures.latencies;
    std::sort(sorted.begin(), sorted.end());
    std::printf("players %d, requests %zu in %.2f s%s: %.0f requests/s\n", players, sorted.size(), elapsed, timedOut ? " (stopped by the time bound)" : "",
                elapsed > 0 ? static_cast<double>(sorted.size()) / elapsed : 0.0);
    std::printf("latency p50 %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms\n", Percentile(sorted, 0.50), Percentile(sorted, 0.95), Percentile(sorted, 0.99),
                sorted.empty() ? 0.0 : sorted.back());
    std::printf("errors %lld, lost writes %lld\n", static_cast<long long>(figures.errors), static_cast<long long>(figures.lostWrites));
    for (const std::string& error : figures.firstErrors) std::printf("  %s\n", error.c_str());
    return figures.errors == 0 && figures.lostWrites == 0 ? 0 : 1;
}
