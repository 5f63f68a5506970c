/*
 * Serves HTTP/1.1 with Boost.Beast: a single event thread accepts and drives every connection's
 * reading and writing, and a thread pool runs the request handler, whose answer is posted back to
 * the event thread. A Connection moves through WAITING, READING_BODY, HANDLING and WRITING and,
 * with keep-alive, back to WAITING. admit and forget keep the connection table and per-address
 * counts in step, and enter keeps the body count. At a cap, the connection waiting longest for a
 * request is closed to make room. owed counts answers still due, for drain.
 */
#include "http_server.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <unordered_map>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_TOO_LARGE = 413;
constexpr int STATUS_UNSUPPORTED_ENCODING = 415;
constexpr int STATUS_HEAD_TOO_LARGE = 431;
constexpr int STATUS_BUSY = 503;
// How long a client turned away for too many bodies at once should wait.
constexpr int BODIES_RETRY_SECONDS = 1;
// After the process runs out of file descriptors, accepting waits this long
// before it tries again instead of spinning.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);
constexpr auto DRAIN_LOOK = std::chrono::milliseconds(10);
// What a connection waiting for a request reads at first; the head grows
// the buffer as it comes.
constexpr size_t FIRST_READ_BYTES = 1024;
// Unparsed bytes a connection holds beyond a whole head: the body moves on
// into the request as it is parsed.
constexpr size_t BUFFER_BEYOND_HEAD = 64 << 10;
// A refused request's connection is closed only after the client had time
// to send what it was sending, read and thrown away: closed at once, the
// kernel would answer its bytes with a reset that loses the refusal.
constexpr auto LINGER_TIME = std::chrono::seconds(2);
// A lingering client is cut off past this many thrown-away bytes, so it cannot hold the connection
// by sending for the whole two seconds.
constexpr size_t LINGER_BYTES = 4 << 20;
constexpr size_t LINGER_READ_BYTES = 64 << 10;
// Sent only once every check on the head has passed, so a client that waits for it never sends a
// body the server refuses.
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
// What a file's body is read and written in at a time.
constexpr size_t FILE_PIECE_BYTES = 64 << 10;

std::string_view plain(beast::string_view text)
{
    return {text.data(), text.size()};
}

// Header names and tokens are compared in lower case; the cast to unsigned char keeps tolower
// defined for bytes above 127.
std::string lower_case(beast::string_view text)
{
    std::string lower(plain(text));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// An answer's body: its text, or a part of a file read a piece at a time as
// the connection takes it.
struct AnswerBody {
    struct value_type {
        std::string text;
        FilePart file;
    };

    // The length is chosen by the same test get uses, so the Content-Length that prepare_payload
    // writes matches the bytes sent.
    static uint64_t size(const value_type& body) { return body.file.file ? body.file.length : body.text.size(); }

    class writer {
    public:
        using const_buffers_type = asio::const_buffer;

        template <bool is_request, class Fields>
        writer(const http::header<is_request, Fields>&, const value_type& body) : body_(body)
        {
        }

        void init(beast::error_code& error) { error = {}; }

        // Text goes out in one buffer marked last; a file part goes out in pieces of up to 64 KiB,
        // with the flag saying more follow: 150 KiB is sent as 64, 64 and 22.
        boost::optional<std::pair<const_buffers_type, bool>> get(beast::error_code& error)
        {
            error = {};
            if (!body_.file.file)
                return {{const_buffers_type(body_.text.data(), body_.text.size()), false}};
            const FilePart& part = body_.file;
            if (!piece_)
                piece_ = std::make_unique<char[]>(FILE_PIECE_BYTES);
            const uint64_t left = part.length - sent_;
            const ssize_t got =
                part.file->read_at(part.offset + sent_, piece_.get(), static_cast<size_t>(std::min<uint64_t>(left, FILE_PIECE_BYTES)));
            // A file cut short under the answer ends the connection.
            if (got <= 0) {
                error = boost::system::errc::make_error_code(boost::system::errc::io_error);
                return boost::none;
            }
            sent_ += static_cast<uint64_t>(got);
            return {{const_buffers_type(piece_.get(), static_cast<size_t>(got)), sent_ < part.length}};
        }

    private:
        const value_type& body_;
        std::unique_ptr<char[]> piece_;
        uint64_t sent_ = 0;
    };
};

// Where a connection is, for the caps: only one waiting for a request
// (before its head is whole) may be closed to make room for another.
enum class Stage { WAITING, READING_BODY, HANDLING, WRITING };

} // namespace

// Returns the first field with that name, or empty; names were stored in lower case, so the
// argument must be too.
std::string HttpRequest::field(const std::string& lower_case_name) const
{
    for (const auto& [name, value] : fields)
        if (name == lower_case_name)
            return value;
    return {};
}

class Connection;

struct HttpServer::Impl {
    Impl(const HttpLimits& limits, RequestHandler handler, RefusalWriter refusal, int handler_threads)
        : limits(limits), handler(std::move(handler)), refusal(std::move(refusal)), handlers(handler_threads)
    {
    }

    void accept();
    void admit(tcp::socket socket);
    // Closes the connection waiting longest for a request among `address`'s
    // (or everyone's, for an empty address); false when none waits.
    bool close_longest_waiting(const std::string& address);
    void forget(Connection* connection);

    const HttpLimits limits;
    const RequestHandler handler;
    const RefusalWriter refusal;
    // Concurrency hint 1: the thread calling run is the only one driving it.
    asio::io_context events{1};
    // Connections whose handlers are still at work wait on nothing of the
    // events': without this, the events would end with the last accept.
    asio::executor_work_guard<asio::io_context::executor_type> keep_running = asio::make_work_guard(events);
    tcp::acceptor acceptor{events};
    asio::steady_timer accept_pause{events};
    // Touched on the events' thread alone.
    std::unordered_map<Connection*, std::weak_ptr<Connection>> open;
    std::map<std::string, int> per_address;
    int bodies_reading = 0;
    // A copy of the table's size that other threads may read.
    std::atomic<int> connection_count{0};
    // Requests handed on and not yet wholly answered.
    std::atomic<int> owed{0};
    // Last, so that it is joined first: a handler may still post an answer.
    asio::thread_pool handlers;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    // The buffer's maximum size is a whole head plus 64 KiB of what follows.
    Connection(HttpServer::Impl& server, tcp::socket socket, std::string address)
        : server_(server), stream_(std::move(socket)), address_(std::move(address)),
          buffer_(server.limits.head_bytes + BUFFER_BEYOND_HEAD)
    {
    }

    void start() { wait_for_request(); }
    void close() { stream_.close(); }
    const std::string& address() const { return address_; }
    bool waiting() const { return stage_ == Stage::WAITING; }
    std::chrono::steady_clock::time_point since() const { return since_; }

private:
    // Keeps bodies_reading in step with the stages: leaving READING_BODY takes one off, and
    // entering it adds one. since_ restarts with every stage, so close_longest_waiting measures
    // time in the current one.
    void enter(Stage stage)
    {
        if (stage_ == Stage::READING_BODY)
            server_.bodies_reading--;
        if (stage == Stage::READING_BODY)
            server_.bodies_reading++;
        stage_ = stage;
        since_ = std::chrono::steady_clock::now();
    }

    void wait_for_request()
    {
        enter(Stage::WAITING);
        // Bytes left over from the last request, a pipelined next one, are parsed at once without
        // waiting for a read.
        if (buffer_.size() > 0)
            return read_head();
        // The idle time covers only the wait for a first byte; read_head then sets the request's
        // own deadline.
        stream_.expires_after(server_.limits.idle_time);
        stream_.async_read_some(buffer_.prepare(FIRST_READ_BYTES),
                                [self = shared_from_this()](beast::error_code error, size_t bytes) {
                                    if (error)
                                        return self->end();
                                    self->buffer_.commit(bytes);
                                    self->read_head();
                                });
    }

    void read_head()
    {
        // A fresh parser for each request, with the limits that refuse_unread turns into 431 and
        // 413.
        parser_.emplace();
        parser_->header_limit(static_cast<uint32_t>(server_.limits.head_bytes));
        parser_->body_limit(server_.limits.body_bytes);
        // One deadline for the whole request, however its bytes trickle.
        stream_.expires_after(server_.limits.request_time);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code error, size_t) { self->on_head(error); });
    }

    void on_head(beast::error_code error)
    {
        if (error)
            return refuse_unread(error);
        const auto& head = parser_->get();
        if (static_cast<size_t>(std::distance(head.begin(), head.end())) > server_.limits.header_fields)
            return refuse(STATUS_HEAD_TOO_LARGE, "the request has more than " +
                                                     std::to_string(server_.limits.header_fields) + " header fields");
        const auto encoding = head.find(http::field::content_encoding);
        if (encoding != head.end() && lower_case(encoding->value()) != "identity")
            return refuse(STATUS_UNSUPPORTED_ENCODING,
                          "the server takes bodies as they are, with no Content-Encoding");
        // Done after the head means the request has no body.
        if (parser_->is_done())
            return hand_on();
        if (head.method() != http::verb::post)
            return refuse(STATUS_TOO_LARGE, "only a submission has a body");
        // Checked before this connection enters READING_BODY, so the count is only of others; the
        // refusal carries a retry of one second.
        if (server_.bodies_reading >= server_.limits.bodies_at_once)
            return refuse(STATUS_BUSY, "the server is reading as many bodies as it may; try again", BODIES_RETRY_SECONDS);
        enter(Stage::READING_BODY);
        const auto expect = head.find(http::field::expect);
        if (expect != head.end() && lower_case(expect->value()) == "100-continue")
            return asio::async_write(stream_, asio::buffer(CONTINUE.data(), CONTINUE.size()),
                                     [self = shared_from_this()](beast::error_code written, size_t) {
                                         if (written)
                                             return self->end();
                                         self->read_body();
                                     });
        read_body();
    }

    void read_body()
    {
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, size_t) {
                             if (error)
                                 return self->refuse_unread(error);
                             self->hand_on();
                         });
    }

    // A request that could not be read whole: answered where an answer can
    // still help the client, then closed.
    void refuse_unread(beast::error_code error)
    {
        if (error == http::error::header_limit)
            return refuse(STATUS_HEAD_TOO_LARGE,
                          "the request's head is larger than " + std::to_string(server_.limits.head_bytes) + " bytes");
        if (error == http::error::body_limit)
            return refuse(STATUS_TOO_LARGE, "the body is larger than the " +
                                                std::to_string(server_.limits.body_bytes) + " bytes the server takes");
        // Other parse errors of Beast's HTTP category get 400; end_of_stream and partial_message
        // mean the client stopped sending, and any other error, such as a timeout, closes without
        // an answer.
        if (error.category() == http::make_error_code(http::error::bad_target).category() &&
            error != http::error::end_of_stream &&
            error != http::error::partial_message)
            return refuse(STATUS_BAD_REQUEST, "the request is not HTTP/1.1 the server reads");
        end();
    }

    void refuse(int status, const std::string& reason, int retry_after = 0)
    {
        // Counted as owed like a handled request, since written takes one off for every answer;
        // may_keep false makes written linger after it.
        server_.owed++;
        write(server_.refusal(status, reason, retry_after), false);
    }

    void hand_on()
    {
        enter(Stage::HANDLING);
        // The handler's time is not bounded by the stream's deadline.
        stream_.expires_never();
        keep_alive_ = parser_->keep_alive();
        http::request<http::string_body> message = parser_->release();
        HttpRequest request;
        request.method = std::string(message.method_string());
        const std::string_view target = plain(message.target());
        // The target splits at its first '?' into path and query, neither of them decoded.
        const size_t question = target.find('?');
        request.path = std::string(target.substr(0, question));
        if (question != std::string_view::npos)
            request.query = std::string(target.substr(question + 1));
        request.peer = address_;
        for (const auto& field : message)
            request.fields.emplace_back(lower_case(field.name_string()), std::string(plain(field.value())));
        request.body = std::move(message.body());
        server_.owed++;
        // The handler runs on the pool, and its answer callback posts the write back to the event
        // thread, so the stream is only touched there. Each capture of self keeps the connection
        // alive until the answer is written, even if the client has gone.
        asio::post(server_.handlers, [self = shared_from_this(), request = std::move(request)]() mutable {
            self->server_.handler(std::move(request), [self](HttpAnswer answer) {
                asio::post(self->stream_.get_executor(),
                           [self, answer = std::move(answer)]() mutable { self->write(std::move(answer), true); });
            });
        });
    }

    void write(HttpAnswer answer, bool may_keep)
    {
        enter(Stage::WRITING);
        response_.emplace(static_cast<http::status>(answer.status), 11);
        if (!answer.content_type.empty())
            response_->set(http::field::content_type, answer.content_type);
        for (const auto& [name, value] : answer.fields)
            response_->set(name, value);
        response_->body().text = std::move(answer.body);
        response_->body().file = std::move(answer.file_part);
        // Kept open only for a handled answer to a request that keeps alive.
        response_->keep_alive(may_keep && keep_alive_);
        response_->prepare_payload();
        serializer_.emplace(*response_);
        // A file answer is set to reset on close while it is sent.
        if (response_->body().file.file)
            reset_on_close(true);
        write_piece(may_keep);
    }

    // The deadline is renewed with every piece the client takes.
    void write_piece(bool may_keep)
    {
        // answer_time is renewed per piece, so a slow but steady client is not cut off mid-file.
        stream_.expires_after(server_.limits.answer_time);
        http::async_write_some(stream_, *serializer_, [self = shared_from_this(), may_keep](beast::error_code error, size_t) {
            if (!error && !self->serializer_->is_done())
                return self->write_piece(may_keep);
            self->written(error, may_keep);
        });
    }

    // A client cut off while it takes a file is reset. Closed in order, the
    // socket would outlive the connection in the kernel, sending what is
    // still queued for the client, megabytes, at the pace the client
    // chooses: a client opening one slow connection after another would
    // pile them up.
    void reset_on_close(bool reset)
    {
        beast::error_code ignored;
        stream_.socket().set_option(asio::socket_base::linger(reset, 0), ignored);
    }

    void written(beast::error_code error, bool may_keep)
    {
        // Every answer, handled or refused, written or failed, pays back its owed count here.
        server_.owed--;
        // A file sent whole no longer needs the reset, so the later close is orderly.
        if (!error && response_->body().file.file)
            reset_on_close(false);
        const bool keep = !error && response_->keep_alive();
        serializer_.reset();
        response_.reset();
        // Keep-alive waits for the next request; an error, or a handled answer that closes, ends
        // at once; only a refusal written whole lingers.
        if (keep)
            return wait_for_request();
        if (error || may_keep)
            return end();
        linger();
    }

    void linger()
    {
        beast::error_code ignored;
        // Sending FIN after the refusal tells the client the answer is complete, while its
        // remaining bytes are read and dropped for up to two seconds.
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(LINGER_TIME);
        buffer_.clear();
        discard();
    }

    void discard()
    {
        stream_.async_read_some(buffer_.prepare(LINGER_READ_BYTES),
                                [self = shared_from_this()](beast::error_code error, size_t bytes) {
                                    // lingered_ adds up across reads; the timeout arrives as an
                                    // error, so either limit ends the connection.
                                    self->lingered_ += bytes;
                                    if (error || self->lingered_ > LINGER_BYTES)
                                        return self->end();
                                    self->discard();
                                });
    }

    void end()
    {
        if (stage_ == Stage::READING_BODY)
            enter(Stage::WAITING);
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
        // forget tolerates a connection already forgotten, as after close_longest_waiting closes
        // it and its pending read then fails into end.
        server_.forget(this);
    }

    HttpServer::Impl& server_;
    beast::tcp_stream stream_;
    const std::string address_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<AnswerBody>> response_;
    std::optional<http::response_serializer<AnswerBody>> serializer_;
    bool keep_alive_ = false;
    size_t lingered_ = 0;
    Stage stage_ = Stage::WAITING;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

void HttpServer::Impl::accept()
{
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        // A closed acceptor, after stop_accepting, ends the chain of accepts.
        if (!acceptor.is_open())
            return;
        if (!error)
            return admit(std::move(socket)), accept();
        // Out of descriptors, most likely: let connections close first.
        accept_pause.expires_after(ACCEPT_PAUSE);
        accept_pause.async_wait([this](beast::error_code) { accept(); });
    });
}

void HttpServer::Impl::admit(tcp::socket socket)
{
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    // A peer already gone is dropped; the socket closes as it goes out of scope.
    if (error)
        return;
    const std::string address = peer.address().to_string();
    socket.set_option(tcp::no_delay(true), error);
    // At either cap, the longest-waiting connection of that address, or of anyone, is closed for
    // room; when none is waiting, the new socket is dropped. With the per-address cap at 4 and all
    // 4 reading bodies, a fifth from that address is dropped.
    if (per_address[address] >= limits.connections_per_address && !close_longest_waiting(address))
        return;
    if (static_cast<int>(open.size()) >= limits.connections && !close_longest_waiting({}))
        return;
    auto connection = std::make_shared<Connection>(*this, std::move(socket), address);
    open.emplace(connection.get(), connection);
    per_address[address]++;
    connection_count = static_cast<int>(open.size());
    connection->start();
}

bool HttpServer::Impl::close_longest_waiting(const std::string& address)
{
    std::shared_ptr<Connection> longest;
    for (const auto& [raw, weak] : open) {
        // A connection whose last owner is gone has nothing to close and is skipped.
        std::shared_ptr<Connection> connection = weak.lock();
        if (!connection || !connection->waiting() || (!address.empty() && connection->address() != address))
            continue;
        if (!longest || connection->since() < longest->since())
            longest = connection;
    }
    if (!longest)
        return false;
    // Forgetting it at once frees its slot for the caller; its own pending read then ends it.
    longest->close();
    forget(longest.get());
    return true;
}

void HttpServer::Impl::forget(Connection* connection)
{
    const auto found = open.find(connection);
    if (found == open.end())
        return;
    open.erase(found);
    const auto count = per_address.find(connection->address());
    if (--count->second == 0)
        per_address.erase(count);
    connection_count = static_cast<int>(open.size());
}

HttpServer::HttpServer(const HttpLimits& limits, RequestHandler handler, RefusalWriter refusal, int handler_threads)
    : impl_(std::make_unique<Impl>(limits, std::move(handler), std::move(refusal), handler_threads))
{
}

HttpServer::~HttpServer()
{
    stop();
    impl_->handlers.join();
}

std::optional<int> HttpServer::listen(const std::string& host, int port, std::string& problem)
{
    beast::error_code error;
    const asio::ip::address address = asio::ip::make_address(host, error);
    if (error) {
        problem = "'" + host + "' is not an IP address";
        return std::nullopt;
    }
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    tcp::acceptor& acceptor = impl_->acceptor;
    // Each call returns the error code it set, so the chain stops at the first failure;
    // reuse_address lets a restarted server bind its port again while old connections linger.
    if (acceptor.open(endpoint.protocol(), error) || acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
        acceptor.bind(endpoint, error) || acceptor.listen(asio::socket_base::max_listen_connections, error)) {
        problem = error.message();
        return std::nullopt;
    }
    // The bound port is returned, which is how a port of 0 learns the one the kernel picked.
    return acceptor.local_endpoint().port();
}

void HttpServer::run()
{
    // Blocks the calling thread, which becomes the event thread, until stop.
    impl_->accept();
    impl_->events.run();
}

void HttpServer::stop_accepting()
{
    // Closed on the event thread, the only one that touches the acceptor; cancelling the pause
    // lets a waiting retry find it closed.
    asio::post(impl_->events, [this] {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
        impl_->accept_pause.cancel();
    });
}

void HttpServer::drain(std::chrono::milliseconds most)
{
    const auto deadline = std::chrono::steady_clock::now() + most;
    // Only waits, up to most, for owed answers to reach zero; it closes nothing.
    while (impl_->owed > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(DRAIN_LOOK);
}

void HttpServer::stop()
{
    // Dropping the guard and stopping makes run return even with operations pending.
    impl_->keep_running.reset();
    impl_->events.stop();
}

int HttpServer::open_connections() const
{
    return impl_->connection_count;
}
