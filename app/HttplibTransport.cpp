#include "app/HttplibTransport.hpp"

#include <httplib.h>

#include "app/ServicesTransportFactory.hpp"

namespace app {

std::unique_ptr<game::ServicesTransport> MakeServicesTransport(const std::string& url) {
    return std::make_unique<HttplibTransport>(url);
}

HttplibTransport::HttplibTransport(const std::string& url)
    : client_(std::make_unique<httplib::Client>(url)) {
    client_->set_connection_timeout(kConnectSeconds, 0);
    client_->set_read_timeout(kReplySeconds, 0);
    client_->set_write_timeout(kReplySeconds, 0);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
    worker_ = std::thread([this] { Work(); });
}

HttplibTransport::~HttplibTransport() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    client_->stop();
    worker_.join();
}

void HttplibTransport::Send(game::ServicesRequest request, Done done) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace_back(std::move(request), std::move(done));
    }
    wake_.notify_one();
}

void HttplibTransport::Deliver() {
    std::deque<std::pair<game::ServicesReply, Done>> answered;
    {
        const std::lock_guard lock(mutex_);
        answered.swap(answered_);
    }
    for (auto& [reply, done] : answered) done(reply);
}

void HttplibTransport::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        auto [request, done] = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        game::ServicesReply reply = Exchange(request);
        lock.lock();
        answered_.emplace_back(std::move(reply), std::move(done));
    }
}

game::ServicesReply HttplibTransport::Exchange(const game::ServicesRequest& request) {
    httplib::Headers headers;
    if (!request.token.empty()) headers.emplace("Authorization", "Bearer " + request.token);
    const char* path = request.path.c_str();
    const char* json = "application/json";
    httplib::Result result = request.method == "GET" ? client_->Get(path, headers)
                             : request.method == "PUT"
                                 ? client_->Put(path, headers, request.body, json)
                                 : client_->Post(path, headers, request.body, json);
    if (!result) return {};
    return {result->status, result->body};
}

}  // namespace app
