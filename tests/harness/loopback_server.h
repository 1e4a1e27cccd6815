// A web server on this machine for tests. Paths that were given no answer are 404; queries play no part.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query, as sent
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" followed by the path.
    std::string Url(const std::string& path = {}) const;

    // Answers GET and PUT. A path that ends in '*' stands for all that begin like it.
    void Serve(const std::string& path, std::string body, int status = 200);
    // Accepts requests for the path and never answers them.
    void Stall(const std::string& path);
    // Answers with the body a byte at a time, one every interval, so that the answer never stalls.
    void Trickle(const std::string& path, std::string body, std::chrono::milliseconds interval);

    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
