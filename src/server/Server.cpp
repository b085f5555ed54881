/*
 * Assembles the server from its data folder, HTTP listener, database and services, and routes what
 * arrives among them. Plain requests are offered to the pages, the game service and the web shop
 * in turn, and the account service takes what is left. Upgrades go to the room service or the game
 * service. The services share one store and one database thread, so they are built after both, and
 * HTTP starts last and stops first.
 */
#include "server/Server.h"

#include <fmt/core.h>

#include "platform/accounts/Secrets.h"
#include "platform/device/DataFolder.h"
#include "platform/net/Url.h"
#include "server/accounts/AccountService.h"
#include "server/accounts/Envelope.h"
#include "server/gameservice/GameService.h"
#include "server/http/HttpUpgrade.h"
#include "server/pages/Pages.h"
#include "server/rooms/RoomService.h"
#include "server/storage/Schema.h"
#include "server/webshop/WebShopService.h"

namespace quellmor {
namespace {

namespace fs = std::filesystem;

constexpr const char* SecretName = "secret-key";

// Opens the file and brings its schema up to date. A failure of either is thrown again with the
// file's path, so that whoever starts the server can tell which file it concerns.
Database OpenDatabase(const fs::path& file) {
    try {
        Database database(file);
        UpdateSchema(database);
        return database;
    } catch (const DatabaseError& error) {
        throw std::runtime_error(fmt::format("Cannot use the database {}: {}.", file.string(), error.what()));
    }
}

std::string OperatorSecret(const fs::path& file) {
    std::string secret = fs::exists(file) ? ReadFile(file) : std::string();
    // On an empty or blank text the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased and a new secret is made below.
    secret.erase(secret.find_last_not_of(" \t\r\n") + 1);
    if (secret.empty()) {
        secret = Secrets::RandomHex(32);
        // Written back so that the next start reads the same secret; the newline goes in the
        // trimming above.
        ReplaceFile(file, secret + "\n");
    }
    return secret;
}

WebResponse RefuseUnreadable(int status) {
    if (status == 413) return Envelope::Failure(status, PlayFabErrorCode::BodyTooLarge, "The request is too large");
    return Envelope::Failure(status, PlayFabErrorCode::InvalidRequest, "The request is not valid HTTP");
}

}  // namespace

/// Each member may use those above it, which outlive it.
struct Server::Running {
    // The url takes its port from http and not from the options, where 0 stands for any free port.
    // Serving starts in the body, once the services that the handlers call exist.
    Running(const Clock& clock, const ServerOptions& options)
        : folder(options.dataFolder),
          http(options.host, options.port, options.limits),
          url("http://" + quellmor::Url{.host = options.host, .port = http.Port()}.Authority()),
          database(OpenDatabase(folder.Path() / "quellmor.sqlite")),
          store{database, clock, Outbox(folder.Path() / "outbox"),
                options.publicUrl.empty() ? url : options.publicUrl},
          accounts(databaseThread, store, OperatorSecret(folder.Path() / SecretName), options.passwordCost),
          gameService(databaseThread, store, options.serviceCredentials),
          webShop(databaseThread, store, options.passwordCost, WebShopCatalogue::Load(options.contentFolder)),
          rooms(databaseThread, store, options.roomPlayersLimit) {
        http.Start({.serve = std::bind_front(&Running::Serve, this),
                    .refuse = RefuseUnreadable,
                    .upgrade = std::bind_front(&Running::Upgrade, this)});
    }

    // The services are declared after http and so are destroyed before it. Stopping here first
    // keeps requests from reaching them while they go.
    ~Running() { http.Stop(); }

    void Upgrade(std::unique_ptr<HttpUpgrade> upgrade) {
        // The target is read before the upgrade is moved away.
        if (RoomService::Serves(upgrade->request.target())) return rooms.Accept(std::move(upgrade));
        gameService.Accept(std::move(upgrade));
    }

    void Serve(WebRequest request, Respond respond) {
        // A GET for a path without a page goes on to the services.
        if (request.method == "GET") {
            if (auto page = PageAt(request.path))
                return respond({200, "text/html; charset=utf-8", std::move(*page)});
        }
        // True means that the request is taken. A service that declines must leave the request and
        // respond usable for the next, so they are moved only into the last call.
        if (gameService.ServeRest(request, respond)) return;
        if (webShop.Serve(request, respond)) return;
        accounts.Serve(std::move(request), std::move(respond));
    }

    DataFolder folder;
    HttpServer http;
    std::string url;
    Database database;
    Store store;
    DatabaseThread databaseThread{database};
    AccountService accounts;
    GameService gameService;
    WebShopService webShop;
    RoomService rooms;
};

Server::Server(const Clock& clock, const ServerOptions& options)
    : _running(std::make_unique<Running>(clock, options)) {}

// Defined here, where Running is complete, because unique_ptr needs the full type to delete it.
Server::~Server() = default;

const std::string& Server::Url() const {
    return _running->url;
}

fs::path Server::SecretFile() const {
    return _running->folder.Path() / SecretName;
}

}  // namespace quellmor
