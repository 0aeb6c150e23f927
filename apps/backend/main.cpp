// The local game backend: serves the backend's request handler (platform/backend/BackendServer)
// over HTTP (BackendHttpServer), for the game's --backend URL.
//   airport_backend [--port N] [--host ADDRESS] [--data FILE | --store postgresql://USER@HOST:PORT/DB]
//                   [--title FILE] [--secret-file FILE] [--pool N] [--content-dir DIR]
//                   [--max-per-address N] [--request-seconds S] [--no-local-signin] [--no-local-store]
// --port 0 takes a free port; the first line printed is "Listening on http://HOST:PORT". It
// listens on 127.0.0.1 unless --host says otherwise, keeps its accounts in the SQLite file --data
// (created when missing; in memory without it) or in the PostgreSQL (or CockroachDB) database of
// --store, and serves the title of --title (JSON: catalogue, news, experiments, segments,
// coupons). --pool workers serve requests side by side, each with a connection of the store's
// pool (the SQLite store takes one call at a time). It signs tickets, sign-in tokens and transfer
// addresses with the key of --secret-file (created with rights 0600 when missing; without it a key
// for this run only). SIGTERM or Ctrl-C stops it.
// Exit codes: 0 after a stop, 1 when it cannot start (title, data, store, key, port), 2 for a bad
// command line.
#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <sstream>
#include <string>
#include <thread>

#include "platform/backend/BackendHttpServer.h"
#include "platform/backend/BackendKey.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendSqliteStore.h"
#include "platform/backend/postgres/BackendPostgresStore.h"

using namespace airport::platform;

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
    std::string storeUrl;
    std::string titlePath;
    std::string secretFile;
    std::string contentDir;
    int pool = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    BackendHttpOptions http;
    double requestSeconds = 120;
    bool noLocalSignIn = false;
    app.add_option("--port", port, "Port to listen on (0: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--host", host, "Address to listen on")->capture_default_str();
    auto* dataOption = app.add_option("--data", data, "SQLite file of the accounts (created when missing)");
    app.add_option("--store", storeUrl, "PostgreSQL (or CockroachDB) database of the accounts: postgresql://USER@HOST:PORT/DB")
        ->excludes(dataOption)
        ->check([](const std::string& url) { return BackendPostgresStore::IsUrl(url) ? std::string() : "a postgresql:// address is needed, not " + url; });
    app.add_option("--title", titlePath, "JSON file of the title: catalogue, news, experiments, segments, coupons");
    app.add_option("--secret-file", secretFile, "File of the server's signing key (created with rights 0600 when missing)");
    app.add_option("--pool", pool, "Requests served side by side, and the store's connections")->check(CLI::Range(1, 1024))->capture_default_str();
    app.add_option("--max-per-address", http.maxConnectionsPerAddress, "Connections one address may hold")->check(CLI::Range(1, 100000))->capture_default_str();
    app.add_option("--request-seconds", requestSeconds, "Time a request has for its headers and body")->check(CLI::Range(0.1, 3600.0))->capture_default_str();
    app.add_flag("--no-local-signin", noLocalSignIn, "Hand out no local sign-in tokens (a deployment with real platform sign-ins)");
    bool noLocalStore = false;
    app.add_flag("--no-local-store", noLocalStore, "Take no local store receipts as purchases (a deployment with real store checks)");
    app.add_option("--content-dir", contentDir,
                   "Folder of downloadable content served under /content/ (BUCKET/BADGE/catalog.json and its bundles)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is no error; every refusal of the command line exits 2, as said above.
        return app.exit(e) == 0 ? 0 : 2;
    }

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
    std::unique_ptr<BackendHttpServer> server;
    try {
        BackendServerOptions options;
        options.localSignIn = !noLocalSignIn;
        options.localStore = !noLocalStore;
        options.onInternalError = [](const std::string& error) {
            static std::mutex mutex;
            std::lock_guard<std::mutex> lock(mutex);
            std::cerr << "airport_backend: " << error << std::endl;
        };
        if (!secretFile.empty()) {
            options.key = BackendKey::LoadOrCreate(secretFile);
        } else {
            std::cerr << "airport_backend: no --secret-file: tickets and addresses are signed with a key for this run only\n";
        }
        std::unique_ptr<BackendStore> store;
        if (!storeUrl.empty()) {
            store = std::make_unique<BackendPostgresStore>(storeUrl, pool);
        } else {
            store = std::make_unique<BackendSqliteStore>(data);
            if (pool > 1) std::cerr << "airport_backend: the SQLite store has one writer: it serves one call at a time (--store for side by side)\n";
        }
        backend = std::make_unique<BackendServer>(std::move(store), title, std::move(options));
        http.host = host;
        http.port = port;
        http.workers = pool;
        http.contentDir = contentDir;
        http.requestDeadline = std::chrono::milliseconds(static_cast<int64_t>(requestSeconds * 1000));
        http.headerDeadline = std::min(http.headerDeadline, http.requestDeadline);
        server = std::make_unique<BackendHttpServer>(*backend, http);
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

    std::cout << "Listening on http://" << host << ":" << server->Port() << std::endl;
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server->Stop();
    });
    server->Run();
    // A stop for another reason still ends the waiting thread.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
