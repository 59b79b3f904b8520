#pragma once
// How the game-services package reaches the online server: a request goes out and its
// reply comes back later, on the main thread at the start of a frame. Sending never waits
// on the network. The desktop build sends from a worker thread, the browser through its
// fetch; tests answer by hand.
#include <functional>
#include <string>

namespace game {

struct ServicesRequest {
    std::string method;  // "GET", "POST" or "PUT"
    std::string path;    // "/v1/players"
    std::string body;    // JSON, or ""
    std::string token;   // the player's token, sent as a bearer; "" for none
};

struct ServicesReply {
    int status = 0;  // 0: no answer (no server, refused connection, timed out)
    std::string body;
};

class ServicesTransport {
  public:
    using Done = std::function<void(const ServicesReply&)>;

    virtual ~ServicesTransport() = default;
    virtual void Send(ServicesRequest request, Done done) = 0;
    // The handlers of the replies that have come in since the last call, in order.
    virtual void Deliver() = 0;
};

}  // namespace game
