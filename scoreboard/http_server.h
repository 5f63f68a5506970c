#pragma once

#include "read_only_file.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What one client may hold of the server, in bytes, time and connections.
// Whatever passes a limit is answered at once and its connection closed,
// so nothing a client sends or withholds can pin the server down.
struct HttpLimits {
    size_t body_bytes = 1 << 20;
    // The request line and its header fields, and how many fields.
    size_t head_bytes = 16 << 10;
    size_t header_fields = 64;
    // A whole request, head and body, from its first byte.
    std::chrono::milliseconds request_time{20000};
    // Waiting for a request's first byte, on a new connection or a kept one.
    std::chrono::milliseconds idle_time{5000};
    // Writing an answer, from one piece the client takes to the next: a
    // video goes on as long as its client keeps reading.
    std::chrono::milliseconds answer_time{20000};
    int connections = 1024;
    int connections_per_address = 32;
    // Request bodies being read at once: what they may hold together.
    int bodies_at_once = 64;
};

struct HttpRequest {
    std::string method;
    std::string path;
    // What follows the '?', as sent.
    std::string query;
    std::string body;
    // The address the connection comes from.
    std::string peer;
    // The header fields a handler may ask of, by lower-case name.
    std::vector<std::pair<std::string, std::string>> fields;

    std::string field(const std::string& lower_case_name) const;
};

// A body sent from a file, a piece at a time as the client takes it: no
// answer holds a whole video in memory.
struct FilePart {
    std::shared_ptr<const ReadOnlyFile> file;
    uint64_t offset = 0;
    uint64_t length = 0;
};

struct HttpAnswer {
    int status = 200;
    std::string content_type;
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields;
    // Sent in place of `body` when it names a file.
    FilePart file_part{};

    uint64_t body_bytes() const { return file_part.file ? file_part.length : body.size(); }
};

// Takes an answer once, from any thread.
using AnswerTaker = std::function<void(HttpAnswer)>;
// Called on one of the server's handler threads for each whole request; it
// answers through `answer` then or later, from wherever the answer is ready.
using RequestHandler = std::function<void(HttpRequest request, AnswerTaker answer)>;
// The answer the server itself gives a request it will not hand on.
using RefusalWriter = std::function<HttpAnswer(int status, const std::string& reason, int retry_after)>;

// HTTP/1.1 on one thread of events for every connection, whatever each
// client does, and a few threads for the handlers, which may wait on the
// store.
class HttpServer {
public:
    HttpServer(const HttpLimits& limits, RequestHandler handler, RefusalWriter refusal, int handler_threads);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // The port it listens on (a free one for port 0), or nothing with the
    // problem said.
    std::optional<int> listen(const std::string& host, int port, std::string& problem);
    // Serves until stop().
    void run();
    // Takes no more connections; those open are served on.
    void stop_accepting();
    // Waits at most `most` for the answers being written, and those the
    // handlers still owe, to go out.
    void drain(std::chrono::milliseconds most);
    // Ends run(); every connection is closed.
    void stop();

    int open_connections() const;

    // What the connections share with the server.
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
