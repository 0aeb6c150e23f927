// The local game backend: serves the backend's request handler (platform/backend/BackendServer)
// over HTTP, for the game's --backend URL.
//   airport_backend [--port N] [--host ADDRESS] [--data FILE | --store postgresql://USER@HOST:PORT/DB]
//                   [--title FILE] [--pool N] [--secret-file FILE] [--no-local-signin]
// --port 0 takes a free port; the first line printed is "Listening on http://HOST:PORT". It
// listens on 127.0.0.1 unless --host says otherwise, keeps its accounts in the SQLite file --data
// (created when missing; in memory without it) or in the PostgreSQL (or CockroachDB) database of
// --store, and serves the title of --title (JSON: catalogue, news, experiments, segments,
// coupons). --pool threads serve requests side by side, each with a connection of the store's
// pool (the SQLite store takes one call at a time). It signs tickets, sign-in tokens and transfer
// addresses with the key of --secret-file (created with rights 0600 when missing; without it a key
// for this run only). SIGTERM or Ctrl-C stops it.
// Exit codes: 0 after a stop, 1 when it cannot start (title, data, store, key, port), 2 for a bad
// command line.
#include <CLI/CLI.hpp>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <sstream>
#include <string>
#include <thread>

#include "platform/backend/BackendKey.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendSqliteStore.h"
#include "platform/backend/postgres/BackendPostgresStore.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentSource.h"

using airport::platform::BackendServer;

namespace {

std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"airport_backend: the local game backend the game reaches with --backend URL.\n"
                 "Exit codes: 0 stopped, 1 cannot start, 2 bad command line."};
    int port = 0;
    std::string host = "127.0.0.1";
    std::string data = ":memory:";
    std::string titlePath;
    app.add_option("--port", port, "Port to listen on (0: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--host", host, "Address to listen on")->capture_default_str();
    auto* dataOption = app.add_option("--data", data, "SQLite file of the accounts (created when missing)");
    std::string storeUrl;
    app.add_option("--store", storeUrl, "PostgreSQL (or CockroachDB) database of the accounts: postgresql://USER@HOST:PORT/DB")
        ->excludes(dataOption)
        ->check([](const std::string& url) {
            return airport::platform::BackendPostgresStore::IsUrl(url) ? std::string() : "a postgresql:// address is needed, not " + url;
        });
    int pool = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("--pool", pool, "Requests served side by side, and the store's connections")->check(CLI::Range(1, 1024))->capture_default_str();
    app.add_option("--title", titlePath, "JSON file of the title: catalogue, news, experiments, segments, coupons");
    std::string secretFile;
    app.add_option("--secret-file", secretFile, "File of the server's signing key (created with rights 0600 when missing)");
    bool noLocalSignIn = false;
    app.add_flag("--no-local-signin", noLocalSignIn, "Hand out no local sign-in tokens (a deployment with real platform sign-ins)");
    std::string contentDir;
    app.add_option("--content-dir", contentDir,
                   "Folder of downloadable content served under /content/ (BUCKET/BADGE/catalog.json and its bundles)");
    CLI11_PARSE(app, argc, argv);

    std::string title;
    if (!titlePath.empty()) {
        bool ok = false;
        title = ReadFile(titlePath, ok);
        if (!ok) {
            std::cerr << "airport_backend: cannot read the title " << titlePath << '\n';
            return 1;
        }
    }
    std::unique_ptr<BackendServer> backend;
    try {
        airport::platform::BackendServerOptions options;
        options.localSignIn = !noLocalSignIn;
        options.onInternalError = [](const std::string& error) {
            static std::mutex mutex;
            std::lock_guard<std::mutex> lock(mutex);
            std::cerr << "airport_backend: " << error << std::endl;
        };
        if (!secretFile.empty())
            options.key = airport::platform::BackendKey::LoadOrCreate(secretFile);
        else
            std::cerr << "airport_backend: no --secret-file: tickets and addresses are signed with a key for this run only\n";
        std::unique_ptr<airport::platform::BackendStore> store;
        if (!storeUrl.empty()) {
            store = std::make_unique<airport::platform::BackendPostgresStore>(storeUrl, pool);
        } else {
            store = std::make_unique<airport::platform::BackendSqliteStore>(data);
            if (pool > 1) std::cerr << "airport_backend: the SQLite store has one writer: it serves one call at a time (--store for side by side)\n";
        }
        backend = std::make_unique<BackendServer>(std::move(store), title, std::move(options));
    } catch (const std::exception& e) {
        std::cerr << "airport_backend: " << e.what() << '\n';
        return 1;
    }

    // The stop signals are taken by one thread that waits for them; the others never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    httplib::Server server;
    server.new_task_queue = [pool] { return new httplib::ThreadPool(static_cast<size_t>(pool)); };
    // The save's transfers carry up to kMaxFileBytes; the handler refuses operation bodies over 1 MiB.
    server.set_payload_max_length(BackendServer::kMaxFileBytes);
    server.set_read_timeout(15, 0);
    server.set_write_timeout(15, 0);
    server.Post(R"(/.*)", [&backend](const httplib::Request& request, httplib::Response& response) {
        const airport::platform::BackendHttpAnswer answer =
            backend->Handle(request.path, request.body, request.get_header_value("X-Session-Ticket"));
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    });
    const auto transfer = [&backend](const httplib::Request& request, httplib::Response& response) {
        const airport::platform::BackendHttpAnswer answer = backend->HandleTransfer(request.method, request.path, request.body);
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    };
    server.Put(R"(/transfer/.*)", transfer);
    server.Get(R"(/transfer/.*)", transfer);
    if (!contentDir.empty()) {
        // Plain paths below the folder only, no links followed (the content system's own reader).
        server.Get(R"(/content/(.*))", [contentDir](const httplib::Request& request, httplib::Response& response) {
            const airport::platform::ContentFetchResult file =
                airport::platform::ReadContentFile(contentDir, request.matches[1].str(), airport::platform::ContentLimits{}.maxBundleBytes);
            if (!file.ok) {
                response.status = 404;
                response.set_content("not found", "text/plain");
                return;
            }
            response.set_content(std::string(file.bytes.begin(), file.bytes.end()), "application/octet-stream");
        });
    }
    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        std::cerr << "airport_backend: cannot listen on " << host << ":" << port << '\n';
        return 1;
    }
    std::cout << "Listening on http://" << host << ":" << bound << std::endl;

    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // A stop asked for before the listener runs waits for it, or it would not be seen.
        for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        server.stop();
    });
    server.listen_after_bind();
    // A stop for another reason (the listener failed) still ends the waiting thread.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
