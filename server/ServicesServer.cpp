#include "server/ServicesServer.hpp"

#include <httplib.h>

namespace services {

namespace {

ApiRequest RequestOf(const httplib::Request& request) {
    ApiRequest api{request.remote_addr, request.get_header_value("Authorization"), request.body,
                   std::nullopt};
    if (request.has_param("top")) api.top = request.get_param_value("top");
    return api;
}

void Send(httplib::Response& response, const ApiReply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

ApiReply LibraryRefusal(int status) {
    switch (status) {
        case 404:
            return ServicesApi::Error(404, "path", "is not an endpoint of this API");
        case 405:
            return ServicesApi::Error(405, "method", "is not allowed here");
        case 413:
            return ServicesApi::Error(413, "body",
                                      "is larger than " + std::to_string(kMaxBodyBytes) + " bytes");
        default:
            return ServicesApi::Error(status, "request", "is malformed");
    }
}

}  // namespace

ServicesServer::ServicesServer(ServicesApi& api, std::size_t threads)
    : api_(api), http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_payload_max_length(kMaxBodyBytes);
    // Replies are small: sent at once, not held back for more (Nagle).
    http_->set_tcp_nodelay(true);
    http_->set_read_timeout(5, 0);
    http_->set_write_timeout(5, 0);
    // The browser build calls from its own page's origin. Tokens travel in a header, never
    // in cookies, so any origin may ask.
    http_->set_default_headers({{"Access-Control-Allow-Origin", "*"},
                                {"Access-Control-Allow-Headers", "Authorization, Content-Type"},
                                {"Access-Control-Allow-Methods", "GET, POST, PUT"},
                                {"Access-Control-Max-Age", "86400"}});
    http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) Send(response, LibraryRefusal(response.status));
    });
    http_->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            Send(response, ServicesApi::Error(500, "server", "failed on this request"));
        });
    Route();
}

ServicesServer::~ServicesServer() = default;

void ServicesServer::Route() {
    using Request = const httplib::Request&;
    using Response = httplib::Response&;
    http_->Options(R"(/v1/.*)", [](Request, Response response) { response.status = 204; });
    http_->Get("/v1/health", [](Request, Response response) {
        Send(response, {200, R"({"status":"ok"})"});
    });
    http_->Post("/v1/players", [this](Request request, Response response) {
        Send(response, api_.Register(RequestOf(request)));
    });
    http_->Put("/v1/players/me/name", [this](Request request, Response response) {
        Send(response, api_.SetName(RequestOf(request)));
    });
    http_->Post("/v1/players/me/achievements", [this](Request request, Response response) {
        Send(response, api_.Unlock(RequestOf(request)));
    });
    http_->Get("/v1/players/me/achievements", [this](Request request, Response response) {
        Send(response, api_.Achievements(RequestOf(request)));
    });
    http_->Post(R"(/v1/leaderboards/([^/]+)/scores)", [this](Request request, Response response) {
        Send(response, api_.SubmitScore(RequestOf(request), request.matches[1]));
    });
    http_->Get(R"(/v1/leaderboards/([^/]+))", [this](Request request, Response response) {
        Send(response, api_.Leaderboard(RequestOf(request), request.matches[1]));
    });
}

int ServicesServer::Bind(const std::string& host, int port) {
    if (port != 0) return http_->bind_to_port(host.c_str(), port) ? port : 0;
    const int bound = http_->bind_to_any_port(host.c_str());
    return bound > 0 ? bound : 0;
}

void ServicesServer::Run() {
    http_->listen_after_bind();
}

void ServicesServer::Stop() {
    http_->stop();
}

}  // namespace services
