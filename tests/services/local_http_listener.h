#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace services_tests {

// A web server on the loopback address for one test: it answers every GET with a short
// page, or, once silenced, takes connections and never answers. While held it keeps what
// comes in and answers it on release, so a test can look at a request still out. It stops
// with the test.
class LocalHttpListener {
public:
    LocalHttpListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpListener() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int client : clients_) ::close(client);
        for (int client : held_) ::close(client);
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return port_ != 0; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void silence() { answering_ = false; }
    void hold() { holding_ = true; }
    void release() { holding_ = false; }

private:
    void serve() {
        // Bounded: a test never needs the server for more than a minute.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            if (!holding_) {
                for (int client : held_) answer(client);
                held_.clear();
            }
            pollfd listening{fd_, POLLIN, 0};
            if (::poll(&listening, 1, 20) <= 0) continue;
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            if (!answering_) {
                clients_.push_back(client);  // held open, unanswered
            } else if (holding_) {
                held_.push_back(client);  // answered on release
            } else {
                answer(client);
            }
        }
    }

    static void answer(int client) {
        char request[2048];
        pollfd incoming{client, POLLIN, 0};
        if (::poll(&incoming, 1, 1000) > 0) (void)::recv(client, request, sizeof request, 0);
        const std::string page = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";
        (void)::send(client, page.data(), page.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answering_{true};
    std::atomic<bool> holding_{false};
    std::vector<int> clients_;  // the server thread's until it is joined
    std::vector<int> held_;     // the server thread's
    std::thread thread_;
};

}  // namespace services_tests
