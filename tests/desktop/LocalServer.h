// LocalServer.h: a small HTTP server on a port of 127.0.0.1 for the tests, answering each path with a set reply.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace desktoptest {

// One connection at a time; a path without a reply gets a 404. Replies may be changed while it runs.
class LocalServer {
public:
    explicit LocalServer(std::map<std::string, std::string> replies = {}) : replies(std::move(replies)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 8);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~LocalServer() {
        shutdown(listener, SHUT_RDWR);
        close(listener);
        thread.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    void SetReply(const std::string& path, std::string reply) {
        std::lock_guard<std::mutex> lock(mutex);
        replies[path] = std::move(reply);
    }
    int Requests() const { return requests; }

    // A whole HTTP answer with its status line ("200 OK"), any extra header lines, and its body.
    static std::string Reply(const std::string& status, const std::string& body, const std::string& headers = "") {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

private:
    void Serve() {
        for (;;) {
            int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) return;
            ++requests;
            char buffer[2048] = {};
            ssize_t got = recv(connection, buffer, sizeof buffer - 1, 0);
            std::string request(buffer, got > 0 ? std::size_t(got) : 0);
            std::string path = request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : "";
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(mutex);
                auto reply = replies.find(path);
                answer = reply != replies.end() ? reply->second : Reply("404 Not Found", "nope");
            }
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }

    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::atomic<int> requests{0};
    int listener = -1;
    int port = 0;
    std::thread thread;
};

}  // namespace desktoptest
