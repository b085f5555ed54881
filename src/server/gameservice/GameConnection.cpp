#include "server/gameservice/GameConnection.h"

#include "server/gameservice/GameService.h"

namespace quellmor {

GameConnection::GameConnection(GameService& service, boost::beast::tcp_stream stream, std::string player)
    : SocketConnection(std::move(stream), std::move(player), "GameService"), _service(service) {}

void GameConnection::StoreRequestDone() {
    --_storeRequests;
    if (_storeRequests < MaxStoreRequests) ResumeReading();
}

void GameConnection::OnOpened() {
    _service.OnOpened(*this);
}

void GameConnection::OnMessage(std::string_view text) {
    _service.OnMessage(*this, text);
}

void GameConnection::OnClosed() {
    _service.OnClosed(*this);
}

}  // namespace quellmor
