// The server against a stranger: the same game in other bytes, copies and
// refusals sent again, a budget spent, connections that send slowly or not
// at all, bodies and heads that do not end, a stop with games queued and a
// damaged store.
#include "build_paths.h"
#include "scoreboard_process.h"

#include "json_field.h"
#include "subprocess.h"

#include "core/crc32.h"
#include "game/game_version.h"
#include "replay/replay_file.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* REPLAY_TYPE = "application/octet-stream";
// Enough for every request these tests make from the one address.
const std::vector<std::string> UNLIMITED = {"--requests-per-minute", "1000000", "--verify-cpu-seconds-per-hour",
                                            "1000000"};
// The replay file ends with a 4-byte CRC, and before it come 8 bytes for each checksum;
// count_written_longer counts back over both.
constexpr size_t CRC_BYTES = 4;
constexpr size_t CHECKSUM_BYTES = 8;

// Dereferences the decode result unchecked; every caller passes a replay made by the simulator for
// this build.
Replay decoded(const std::string& bytes)
{
    return *decode_replay(bytes, game_version).replay;
}

// The file's own CRC written again over what comes before it.
std::string with_crc(std::string bytes)
{
    // Recomputes the CRC over everything before the last 4 bytes and stores it lowest byte first.
    // For example, 0x11223344 is written as 44 33 22 11. Any helper that edits raw bytes needs
    // this step, or the file would be refused as damaged before it is compared as a game.
    const uint32_t crc = crc32(std::string_view(bytes).substr(0, bytes.size() - CRC_BYTES));
    for (size_t i = 0; i < CRC_BYTES; i++)
        bytes[bytes.size() - CRC_BYTES + i] = static_cast<char>((crc >> (8 * i)) & 0xff);
    return bytes;
}

// Changes only the recorded seed and leaves start.random.state as it is; the server must still
// recognise the same game.
std::string seed_flipped(const std::string& bytes)
{
    Replay replay = decoded(bytes);
    replay.start.random.seed ^= 0x100;
    return encode_replay(replay);
}

// Splits the first run of at least two ticks into two runs with the same input. For example, a
// count of 7 becomes a run of 3 inserted before a run of 4, so the ticks played are the same and
// only the encoding differs. With no such run, the replay is only re-encoded.
std::string run_split(const std::string& bytes)
{
    Replay replay = decoded(bytes);
    for (size_t r = 0; r < replay.runs.size(); r++)
        if (replay.runs[r].count >= 2) {
            TickRun first = replay.runs[r];
            first.count /= 2;
            replay.runs[r].count -= first.count;
            replay.runs.insert(replay.runs.begin() + static_cast<std::ptrdiff_t>(r), first);
            break;
        }
    return encode_replay(replay);
}

// The last run's count, just before the checksums, in two bytes where one
// would do.
std::string count_written_longer(const std::string& bytes)
{
    const Replay replay = decoded(bytes);
    // The position of the last byte of the last run's count, just before the checksums. For
    // example, a 1000-byte file with 50 checksums gives 1000 - 4 - 400 - 1 = 595.
    const size_t at = bytes.size() - CRC_BYTES - CHECKSUM_BYTES * replay.checksums.size() - 1;
    std::string longer = bytes;
    // A top bit already set means the byte cannot be the last byte of a base-128 count; the empty
    // result makes the test's non-empty assertion fail.
    if (static_cast<unsigned char>(longer[at]) >= 0x80)
        return {};
    // Sets the continuation bit and follows it with a zero byte, which adds nothing to the value.
    // For example, 0x05 becomes 0x85 0x00 and still reads as 5. The CRC is then rewritten because
    // the bytes were edited directly.
    longer[at] = static_cast<char>(longer[at] | 0x80);
    longer.insert(at + 1, 1, '\0');
    return with_crc(longer);
}

std::string ending_changed(const std::string& bytes)
{
    Replay replay = decoded(bytes);
    // Toggles between WON and GAME_OVER; any other ending becomes WON.
    replay.ending = replay.ending == GameEnding::WON ? GameEnding::GAME_OVER : GameEnding::WON;
    return encode_replay(replay);
}

std::string effects_flipped(const std::string& bytes)
{
    Replay replay = decoded(bytes);
    replay.start.effects = !replay.start.effects;
    return encode_replay(replay);
}

// Other keys held on the last ticks, when the last ship is long lost.
std::string keys_after_the_last_ship(const std::string& bytes)
{
    // Total ticks stay the same: the last run gives up 5 ticks to a new run with every held bit
    // inverted, so a run of 300 becomes 295 plus 5. A last run of 5 ticks or fewer yields an empty
    // string, which the test asserts against.
    constexpr uint32_t LAST_TICKS = 5;
    Replay replay = decoded(bytes);
    TickRun& last = replay.runs.back();
    if (last.count <= LAST_TICKS)
        return {};
    TickRun other = last;
    other.count = LAST_TICKS;
    other.input.held = static_cast<uint8_t>(~last.input.held);
    last.count -= LAST_TICKS;
    replay.runs.push_back(other);
    return encode_replay(replay);
}

// XORs `flip` into the final checksum. Callers pass distinct non-zero values, such as the loop
// index, so that each body is a different file that still fails verification.
std::string off_course(const std::string& bytes, uint64_t flip)
{
    Replay replay = decoded(bytes);
    replay.checksums.back() ^= flip;
    return encode_replay(replay);
}

// The processor time of the server's finished children, in clock ticks.
long children_cpu_ticks(int pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Parsing starts after the last ')' because the command name can hold spaces. The +2 also
    // skips the space, leaving field 3 as the first token.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long cutime = 0;
    long cstime = 0;
    // Fields 3 to 14, then the children's user and system time.
    for (int i = 3; i <= 15; i++)
        fields >> field;
    fields >> cutime >> cstime;
    return cutime + cstime;
}

// The most the server's resident memory has been, in kB.
long peak_resident_kb(int pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    return -1;
}

// A raw connection to the server, for what no HTTP client would send.
class RawConnection {
public:
    // Connects over loopback only. If the socket cannot be made, connect fails on it and
    // connected() reports false, which the flood test asserts.
    explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    // MSG_NOSIGNAL turns a write to a connection the server has closed into an error return
    // instead of a SIGPIPE that would end the test process.
    bool send_text(std::string_view text) { return send(fd_, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }

    // Sends what `next` gives until the server answers, `most` bytes are
    // sent or the time is up; the first line of the answer, or nothing.
    std::string send_until_answered(const std::function<std::string()>& next, size_t most, Clock::duration limit)
    {
        // sent_ is counted over the life of the object, not per call, so `most` bounds everything
        // this connection has sent through here; text sent with send_text is not counted.
        const auto deadline = Clock::now() + limit;
        std::string pending;
        std::string answer;
        while (Clock::now() < deadline && answer.find("\r\n") == std::string::npos) {
            // POLLOUT is watched only while under the byte budget; after that the loop only waits
            // for an answer until the deadline.
            pollfd watched{fd_, static_cast<short>(POLLIN | (sent_ < most ? POLLOUT : 0)), 0};
            // A 100 ms poll timeout lets the loop recheck the deadline even when the socket is
            // quiet.
            if (poll(&watched, 1, 100) <= 0)
                continue;
            // Reading comes first, and the continue skips sending in that round, so an answer
            // already arriving is not delayed by more writes.
            if (watched.revents & POLLIN) {
                char chunk[4096];
                const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
                if (n <= 0)
                    break;
                answer.append(chunk, static_cast<size_t>(n));
                continue;
            }
            if (watched.revents & POLLOUT) {
                // A new piece is taken from `next` only when the last one is fully sent, so a
                // partial send is finished before anything new goes out.
                if (pending.empty())
                    pending = next();
                // MSG_DONTWAIT keeps a full send buffer from blocking past the deadline; EAGAIN
                // just means try again on the next poll.
                const ssize_t n = send(fd_, pending.data(), pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n < 0 && errno != EAGAIN)
                    break;
                if (n > 0) {
                    sent_ += static_cast<size_t>(n);
                    pending.erase(0, static_cast<size_t>(n));
                }
            }
            if (watched.revents & (POLLERR | POLLHUP))
                break;
        }
        // For "HTTP/1.1 413 Payload Too Large\r\n..." this returns "HTTP/1.1 413 Payload Too
        // Large". Without a line end it returns whatever partial text was read, which is empty
        // when nothing arrived.
        return answer.substr(0, answer.find("\r\n"));
    }

    size_t sent() const { return sent_; }

private:
    int fd_;
    bool connected_ = false;
    size_t sent_ = 0;
};

int retry_after(const httplib::Response& response)
{
    // Gives 0 when the header is absent, so the callers' "at least 1" checks fail on a missing
    // Retry-After.
    return response.has_header("Retry-After") ? std::stoi(response.get_header_value("Retry-After")) : 0;
}

// A count of 2 gives "X-0: 1\r\nX-1: 1\r\n", each field with a name of its own.
std::string numbered_fields(int count)
{
    std::string fields;
    for (int i = 0; i < count; i++)
        fields += "X-" + std::to_string(i) + ": 1\r\n";
    return fields;
}

// Every connection below is one more descriptor of the test's own.
void raise_descriptor_limit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Raises the soft limit to the hard one: the slow-connection test holds 1,100 sockets plus its
    // clients, which is past the soft limit of 1024 that many systems start with.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

TEST(ScoreboardAttacks, AGameInOtherBytesRepeatsItsEntry)
{
    const std::string valid = simulator_replay(41, WHOLE_GAME_TICKS);
    ASSERT_FALSE(valid.empty());
    ScoreboardProcess server(scratch_folder() + "/variants.sqlite3", UNLIMITED);
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    const httplib::Result first = client->Post("/api/games?name=FIRST", valid, REPLAY_TYPE);
    ASSERT_EQ(first->status, 201) << first->body;
    const std::string id = json_field(first->body, "id");

    const struct {
        const char* what;
        std::string body;
    } variants[] = {
        {"the seed field flipped", seed_flipped(valid)},
        {"a tick run split in two", run_split(valid)},
        {"a count written longer", count_written_longer(valid)},
        {"the ending byte changed", ending_changed(valid)},
        {"the effects flag changed", effects_flipped(valid)},
        {"keys changed after the last ship was lost", keys_after_the_last_ship(valid)},
    };
    // Identical bytes come first, before any of the variants are posted.
    EXPECT_EQ(client->Post("/api/games?name=COPIER", valid, REPLAY_TYPE)->status, 409) << "the same bytes";
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.what);
        EXPECT_NE(variant.body, valid);
        // An empty variant means its helper could not build it from this replay.
        ASSERT_FALSE(variant.body.empty());
        const httplib::Result result = client->Post("/api/games?name=COPIER", variant.body, REPLAY_TYPE);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 409) << result->body;
        // Each 409 must name the id of the first entry, not just refuse.
        EXPECT_EQ(json_field(result->body, "entry"), id) << result->body;
    }
    // No variant may have made a row under its own name.
    const httplib::Result table = client->Get("/api/scores?difficulty=1&limit=100");
    EXPECT_EQ(table->body.find("COPIER"), std::string::npos) << table->body;
}

// With one verifier and room for one game, copies sent at once could only
// all be answered by sharing the one verification.
TEST(ScoreboardAttacks, CopiesSentAtOnceArePlayedOnce)
{
    const std::string valid = simulator_replay(42, WHOLE_GAME_TICKS);
    const std::string split = run_split(valid);
    // With one worker and a queue of one, twelve concurrent copies could not all be answered
    // unless the server joined them to one verification. Half of the copies are the run-split
    // variant, so the joining must go by game, not by bytes.
    ScoreboardProcess server(scratch_folder() + "/copies.sqlite3",
                             {"--workers", "1", "--queue", "1", "--requests-per-minute", "1000000"});
    ASSERT_FALSE(server.url().empty());
    constexpr int COPIES = 12;
    std::vector<int> statuses(COPIES);
    std::vector<std::string> entries(COPIES);
    std::vector<std::thread> clients;
    for (int c = 0; c < COPIES; c++)
        clients.emplace_back([&, c] {
            const httplib::Result result = server.client()->Post("/api/games", c % 2 ? split : valid, REPLAY_TYPE);
            // A status of 0 marks a request that got no response at all.
            statuses[c] = result ? result->status : 0;
            // A 201 names the new entry under "id" and a 409 names it under "entry", so every
            // element should hold the same id.
            entries[c] = result ? json_field(result->body, result->status == 201 ? "id" : "entry") : "";
        });
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 201), 1);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 409), COPIES - 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), entries[0]), COPIES) << "every copy names the one entry";
}

TEST(ScoreboardAttacks, ARefusalSentAgainCostsNothing)
{
    // Flip 1 makes a game that fails verification, so the first post runs a verifier and is
    // refused.
    const std::string refused = off_course(simulator_replay(43, WHOLE_GAME_TICKS), 1);
    ScoreboardProcess server(scratch_folder() + "/memory.sqlite3", UNLIMITED);
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    const httplib::Result first = client->Post("/api/games", refused, REPLAY_TYPE);
    ASSERT_EQ(first->status, 422) << first->body;
    // A positive value shows that a verifier child ran and was reaped; the total must not grow
    // when the refusal is sent again in the same or other bytes.
    const long played = children_cpu_ticks(server.pid());
    EXPECT_GT(played, 0);
    for (const std::string& again : {refused, seed_flipped(refused), run_split(refused)}) {
        const httplib::Result result = client->Post("/api/games", again, REPLAY_TYPE);
        EXPECT_EQ(result->status, 422);
        // The repeated refusal must be byte for byte the first one, answered without a new
        // verifier.
        EXPECT_EQ(result->body, first->body);
    }
    EXPECT_EQ(children_cpu_ticks(server.pid()), played) << "no verifier ran again";
}

TEST(ScoreboardAttacks, AnAddressThatSpentItsVerificationTimeWaits)
{
    const std::string valid = simulator_replay(44, WHOLE_GAME_TICKS);
    ScoreboardProcess server(scratch_folder() + "/budget.sqlite3",
                             {"--requests-per-minute", "1000000", "--verify-cpu-seconds-per-hour", "1"});
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    // Each refusal plays a whole game: a second of them goes soon.
    constexpr int MOST_TRIES = 40;
    httplib::Response last;
    int verified = 0;
    for (int i = 1; i <= MOST_TRIES; i++) {
        // Starting at 1 keeps every flip non-zero and every body new, so no try can be answered
        // from a remembered refusal.
        const httplib::Result result = client->Post("/api/games", off_course(valid, static_cast<uint64_t>(i)), REPLAY_TYPE);
        ASSERT_TRUE(result);
        last = *result;
        if (last.status != 422)
            break;
        verified++;
    }
    EXPECT_GT(verified, 0);
    EXPECT_EQ(last.status, 429) << last.body;
    EXPECT_GE(retry_after(last), 1);
    EXPECT_NE(last.body.find("verification time"), std::string::npos) << last.body;
    // The budget blocks submissions only; ordinary requests from the same address still get 200.
    EXPECT_EQ(client->Get("/api/version")->status, 200) << "the page and the tables stay open to it";
}

// 1,000 connections that send nothing and 100 that send a byte of a head
// every two seconds hold no thread: the page, the table and a submission
// are answered within a second all the while.
TEST(ScoreboardAttacks, SlowAndIdleConnectionsStallNobody)
{
    raise_descriptor_limit();
    const std::string entered = simulator_replay(45, WHOLE_GAME_TICKS);
    ScoreboardProcess server(scratch_folder() + "/slow.sqlite3", UNLIMITED);
    ASSERT_FALSE(server.url().empty());
    // Entering the game first makes its later reposts 409s answered from the store, which the
    // one-second check below can expect.
    ASSERT_EQ(server.client()->Post("/api/games", entered, REPLAY_TYPE)->status, 201);

    constexpr int IDLE = 1000;
    constexpr int TRICKLING = 100;
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < IDLE; i++)
        idle.push_back(std::make_unique<RawConnection>(server.port()));
    std::vector<std::unique_ptr<RawConnection>> trickling;
    for (int i = 0; i < TRICKLING; i++)
        trickling.push_back(std::make_unique<RawConnection>(server.port()));
    std::atomic<bool> done{false};
    std::thread trickler([&] {
        // The head never ends: after its bytes run out, each connection keeps getting 'z' inside
        // the X-Slow value, one byte about every two seconds.
        const std::string head = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        for (size_t at = 0; !done; at++) {
            for (auto& connection : trickling)
                connection->send_text(std::string(1, at < head.size() ? head[at] : 'z'));
            // Waiting in 100 ms steps lets the thread notice `done` quickly, so join does not wait
            // out the full two seconds.
            for (int wait = 0; wait < 20 && !done; wait++)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    // A one-second connect and read timeout, together with the elapsed-time check, makes a slow
    // answer fail the test rather than only delay it.
    const auto answered_soon = [&](const std::function<httplib::Result(httplib::Client&)>& ask, int status) {
        auto client = server.client();
        client->set_connection_timeout(std::chrono::seconds(1));
        client->set_read_timeout(std::chrono::seconds(1));
        const auto start = Clock::now();
        const httplib::Result result = ask(*client);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        EXPECT_TRUE(result) << httplib::to_string(result.error());
        if (result) {
            EXPECT_EQ(result->status, status);
        }
        EXPECT_LT(took.count(), 1000);
    };
    for (int round = 0; round < 3; round++) {
        SCOPED_TRACE(round);
        answered_soon([](httplib::Client& c) { return c.Get("/"); }, 200);
        answered_soon([](httplib::Client& c) { return c.Get("/api/scores?difficulty=1"); }, 200);
        answered_soon([&](httplib::Client& c) { return c.Post("/api/games", entered, REPLAY_TYPE); }, 409);
        // Three rounds with half-second pauses keep the checks going while the slow connections
        // keep sending.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const httplib::Result fresh =
        server.client()->Post("/api/games", simulator_replay(46, WHOLE_GAME_TICKS), REPLAY_TYPE);
    EXPECT_EQ(fresh->status, 201);
    done = true;
    trickler.join();
}

// Whatever a body or head claims, the server reads no more than its limits
// before it answers: its resident memory stays small.
TEST(ScoreboardAttacks, BodiesAndHeadsThatDoNotEndAreCutShort)
{
    ScoreboardProcess server(scratch_folder() + "/floods.sqlite3", UNLIMITED);
    ASSERT_FALSE(server.url().empty());
    // FLOOD_BYTES is 200 MiB. It caps what the test will send, and the server must answer long
    // before that.
    constexpr size_t FLOOD_BYTES = 200 << 20;
    constexpr auto FLOOD_TIME = std::chrono::seconds(30);
    const std::string chunk(64 << 10, 'x');
    const struct {
        const char* what;
        std::string head;
        std::function<std::string()> next;
        const char* status;
    } floods[] = {
        {"a chunked body without end",
         "POST /api/games HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
         [&] { return "10000\r\n" + chunk + "\r\n"; }, "HTTP/1.1 413"},
        {"a compressed body", "POST /api/games HTTP/1.1\r\nHost: x\r\nContent-Encoding: gzip\r\nContent-Length: 1000000\r\n\r\n",
         [&] { return chunk; }, "HTTP/1.1 415"},
        {"a body larger than it may be", "POST /api/games HTTP/1.1\r\nHost: x\r\nContent-Length: 209715200\r\n\r\n",
         [&] { return chunk; }, "HTTP/1.1 413"},
        {"a million header fields", "GET / HTTP/1.1\r\nHost: x\r\n",
         [] { return std::string("X-Field: a value\r\n"); }, "HTTP/1.1 431"},
        {"more fields than a head may have", "GET / HTTP/1.1\r\nHost: x\r\n" + numbered_fields(100) + "\r\n",
         [] { return std::string(); }, "HTTP/1.1 431"},
    };
    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.what);
        RawConnection connection(server.port());
        ASSERT_TRUE(connection.connected());
        ASSERT_TRUE(connection.send_text(flood.head));
        EXPECT_TRUE(connection.send_until_answered(flood.next, FLOOD_BYTES, FLOOD_TIME).starts_with(flood.status));
        // sent() counts only what send_until_answered sent; under 8 MiB means the answer came
        // within the first few percent of the flood.
        EXPECT_LT(connection.sent(), size_t{8} << 20) << "answered long before the flood ended";
    }
    // A peak of 64 MiB is well below the 200 MiB that buffering any one of the floods would need.
    constexpr long MOST_RESIDENT_KB = 64 * 1024;
    EXPECT_LT(peak_resident_kb(server.pid()), MOST_RESIDENT_KB);

    // A replay posted as curl posts a file by default is taken as it is.
    const httplib::Result form = server.client()->Post("/api/games", simulator_replay(47, WHOLE_GAME_TICKS),
                                                       "application/x-www-form-urlencoded");
    EXPECT_EQ(form->status, 201) << form->body;
}

// A stop refuses the games still waiting, so that their senders may try
// again, and ends at once.
TEST(ScoreboardAttacks, AStopRefusesTheQueueAndEnds)
{
    const std::string valid = simulator_replay(48, WHOLE_GAME_TICKS);
    // With one worker and ten submissions, all of which fail verification, the rest queue behind
    // the first.
    ScoreboardProcess server(scratch_folder() + "/stop.sqlite3",
                             {"--workers", "1", "--requests-per-minute", "1000000", "--verify-cpu-seconds-per-hour",
                              "1000000"});
    ASSERT_FALSE(server.url().empty());
    constexpr int QUEUED = 10;
    std::vector<std::optional<httplib::Response>> results(QUEUED);
    std::vector<std::string> errors(QUEUED);
    std::vector<std::thread> clients;
    for (int c = 0; c < QUEUED; c++)
        clients.emplace_back([&, c] {
            const httplib::Result result =
                server.client()->Post("/api/games", off_course(valid, static_cast<uint64_t>(c + 1)), REPLAY_TYPE);
            if (result)
                results[c] = *result;
            else
                errors[c] = httplib::to_string(result.error());
        });
    // Once the first game is played, every other one is waiting.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    // Children's CPU time turns positive only once a verifier has finished and been reaped; the
    // 60-second deadline keeps a stuck server from hanging the test.
    while (children_cpu_ticks(server.pid()) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto asked = Clock::now();
    // The server must exit with status 0 in under 12 seconds, while games are still queued.
    EXPECT_EQ(server.stop(), 0);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - asked).count(), 12);
    for (std::thread& client : clients)
        client.join();
    int refused_for_now = 0;
    for (int c = 0; c < QUEUED; c++) {
        const std::optional<httplib::Response>& result = results[c];
        ASSERT_TRUE(result) << "every submission is answered: " << errors[c];
        // Each submission ends either verified and refused with 422, or turned away by the stop
        // with 503 and a Retry-After.
        EXPECT_TRUE(result->status == 422 || result->status == 503) << result->status;
        if (result->status == 503) {
            refused_for_now++;
            EXPECT_GE(retry_after(*result), 1);
        }
    }
    EXPECT_GT(refused_for_now, 0);
}

TEST(ScoreboardAttacks, ADamagedStoreIsNeitherServedNorWritten)
{
    const std::string store = scratch_folder() + "/damaged.sqlite3";
    {
        // The server is scoped so it stops, and its store is left alone, before the file is read
        // back.
        ScoreboardProcess server(store, UNLIMITED);
        ASSERT_FALSE(server.url().empty());
        ASSERT_EQ(server.client()->Post("/api/games", simulator_replay(49, WHOLE_GAME_TICKS), REPLAY_TYPE)->status, 201);
    }
    std::string bytes;
    {
        std::ifstream in(store, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    constexpr size_t PAGE = 4096;
    ASSERT_GT(bytes.size(), 2 * PAGE);
    // Overwrites 64 bytes at offset 8 of every 4096-byte page except the first, with 0xa5. For a
    // 12288-byte file these are bytes 4104–4167 and 8200–8263. The first page, which holds the
    // SQLite header, is left intact.
    for (size_t at = PAGE; at < bytes.size(); at += PAGE)
        bytes.replace(at + 8, 64, 64, '\xa5');
    std::ofstream(store, std::ios::binary | std::ios::trunc) << bytes;

    // Port 0 lets the system pick any free port. Running to the end gives the exit status and
    // standard error, which ScoreboardProcess does not expose.
    const FinishedRun run =
        run_to_end({build_paths::scoreboard, "--listen", "127.0.0.1:0", "--database", store}, {});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
    std::ifstream in(store, std::ios::binary);
    // Comparing the whole file proves the server changed nothing in the store before it exited.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
}

} // namespace
