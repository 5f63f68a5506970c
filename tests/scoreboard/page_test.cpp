// The page as a real browser renders it: three tables in the game's
// colours, the entered game in its difficulty's table, and its video
// played in the page.
#include "scoreboard_process.h"

#include "json_field.h"
#include "subprocess.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The heading bars' colours, easy to hard.
constexpr std::array<std::array<int, 3>, 3> bar_colours = {{{24, 125, 24}, {154, 48, 8}, {28, 28, 150}}};
// A bar is wider than this many pixels of its colour at a phone's width.
constexpr int LEAST_BAR_PIXELS = 2000;
constexpr int CLOSE_ENOUGH = 3;

std::vector<std::string> chromium(const std::string& url, const std::string& profile, std::vector<std::string> output)
{
    std::vector<std::string> argv = {"chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                     "--no-first-run", "--disable-background-networking",
                                     "--disable-component-update", "--disable-sync", "--force-color-profile=srgb",
                                     "--hide-scrollbars", "--user-data-dir=" + profile};
    argv.insert(argv.end(), output.begin(), output.end());
    argv.push_back(url);
    return argv;
}

// Pixels of each bar colour in a PNG, read back through ImageMagick's
// plain PPM.
std::array<int, 3> bar_pixels(const std::string& png)
{
    const std::string ppm = run_and_capture({"convert", png, "-depth", "8", "ppm:-"}, {});
    int width = 0;
    int height = 0;
    int header = 0;
    std::sscanf(ppm.c_str(), "P6 %d %d 255%n", &width, &height, &header);
    std::array<int, 3> counts{};
    const size_t start = static_cast<size_t>(header) + 1;
    for (size_t at = start; at + 2 < ppm.size(); at += 3)
        for (size_t bar = 0; bar < bar_colours.size(); bar++) {
            bool close = true;
            for (int c = 0; c < 3; c++)
                close = close && std::abs(static_cast<unsigned char>(ppm[at + c]) - bar_colours[bar][c]) <= CLOSE_ENOUGH;
            counts[bar] += close;
        }
    return counts;
}

TEST(ScoreboardPage, ABrowserShowsThreeTablesAndTheEntry)
{
    ScoreboardProcess server(scratch_folder() + "/page.sqlite3");
    ASSERT_FALSE(server.url().empty());
    const httplib::Result posted =
        server.client()->Post("/api/games?name=PAGE%20%26%20PILOT", simulator_replay(31, WHOLE_GAME_TICKS), "application/octet-stream");
    ASSERT_EQ(posted->status, 201) << posted->body;

    const std::string folder = scratch_folder() + "/browser";
    std::filesystem::create_directories(folder);
    const std::string dom = run_to_end(chromium(server.url() + "/", folder + "/profile_dom", {"--dump-dom"}), {}).out;
    for (const char* text : {"aria-label=\"EASY\"", "aria-label=\"NORMAL\"", "aria-label=\"HARD\"",
                             "PAGE &amp; PILOT", "REPLAY"})
        EXPECT_NE(dom.find(text), std::string::npos) << text;

    // A phone's width: the tables stack, and each bar still shows whole.
    const std::string shot = folder + "/page.png";
    const FinishedRun run = run_to_end(
        chromium(server.url() + "/", folder + "/profile_shot", {"--screenshot=" + shot, "--window-size=412,1400"}), {});
    ASSERT_TRUE(std::filesystem::exists(shot)) << run.err;
    const std::array<int, 3> pixels = bar_pixels(shot);
    for (size_t bar = 0; bar < pixels.size(); bar++)
        EXPECT_GT(pixels[bar], LEAST_BAR_PIXELS) << "heading bar " << bar;
}

// What the laid-out page says of itself at a phone's width, written by a
// script the test adds to a copy of it, shown in a frame that wide (a
// headless window is never narrower than 500 pixels), into the page
// around the frame.
constexpr int PHONE_WIDTH = 360;
constexpr const char* MEASURE_LAYOUT = R"(<script>
const rows = [...document.querySelectorAll('tbody tr')].filter(row => row.cells.length > 1);
const shown = cell => cell.getBoundingClientRect().width > 0;
const right = Math.max(...rows.flatMap(row => [...row.cells].filter(shown).map(c => c.getBoundingClientRect().right)));
const facts = [
  'width=' + window.innerWidth,
  'sideways=' + (document.documentElement.scrollWidth > window.innerWidth ||
                 [...document.querySelectorAll('section')].some(s => s.scrollWidth > s.clientWidth)),
  'rows=' + rows.length,
  'whole_names=' + rows.filter(row => { const n = row.querySelector('.name');
                                        return n.scrollWidth <= n.clientWidth && n.getClientRects().length == 1 &&
                                               n.getBoundingClientRect().height < 2 * parseFloat(getComputedStyle(n).lineHeight); }).length,
  'replays=' + rows.filter(row => shown(row.querySelector('a'))).length,
  'watches=' + rows.filter(row => shown(row.querySelector('a.watch'))).length,
  'columns=' + [...rows[0].cells].filter(shown).map(c => c.className || 'text').join(','),
  'inside=' + (right <= window.innerWidth),
];
parent.document.body.insertAdjacentHTML('beforeend', '<pre id="layout">' + facts.join(' ') + '</pre>');
</script>)";

std::string attribute_escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    return escaped;
}

// At 360 pixels every row shows its rank, its whole name, its score, its
// replay and its video, with nothing to scroll sideways to.
TEST(ScoreboardPage, AtAPhonesWidthEveryRowShowsItsNameWhole)
{
    ScoreboardProcess server(scratch_folder() + "/phone.sqlite3");
    ASSERT_FALSE(server.url().empty());
    const httplib::Result posted = server.client()->Post("/api/games?name=WWWWWWWWWWWWWWWW",
                                                         simulator_replay(32, WHOLE_GAME_TICKS), "application/octet-stream");
    ASSERT_EQ(posted->status, 201) << posted->body;

    const std::string folder = scratch_folder() + "/phone";
    std::filesystem::create_directories(folder);
    std::string page = server.client()->Get("/")->body;
    page.insert(page.rfind("</body>"), MEASURE_LAYOUT);
    const std::string copy = folder + "/phone.html";
    std::ofstream(copy) << "<!DOCTYPE html><html><body style=\"margin: 0\"><iframe style=\"border: 0; width: "
                        << PHONE_WIDTH << "px; height: 800px\" srcdoc=\"" << attribute_escaped(page)
                        << "\"></iframe></body></html>";
    const std::string dom = run_to_end(chromium("file://" + copy, folder + "/profile", {"--dump-dom"}), {}).out;
    const size_t at = dom.rfind("<pre id=\"layout\">");
    ASSERT_NE(at, std::string::npos) << dom;
    const std::string layout = dom.substr(at, dom.find("</pre>", at) - at);
    const std::vector<std::string> facts = {"width=" + std::to_string(PHONE_WIDTH), "sideways=false", "rows=1",
                                            "whole_names=1", "replays=1", "watches=1", "columns=number,name,number,text",
                                            "inside=true"};
    for (const std::string& fact : facts)
        EXPECT_NE(layout.find(fact), std::string::npos) << fact << " in " << layout;
}

// What the page's video shows, found by a script the test adds to a copy of
// the page: WATCH clicked as a visitor clicks it, the video waited for
// while the server makes it, then its length, a frame drawn on a canvas
// after a seek, and its time going on once played. The copy is a file
// whose links lead to the server, so the browser runs without its
// same-origin rules; the script tells the test through the browser's log.
constexpr const char* FACTS_MARK = "VIDEO_FACTS";
constexpr const char* WATCH_AND_MEASURE = R"(<script>
const facts = [];
// Told, the window closes, and the browser with it, tidily.
const tell = () => { console.log('VIDEO_FACTS ' + facts.join(' ')); window.close(); };
document.querySelector('a.watch').click();
facts.push('said=' + document.querySelector('tr.player').textContent);
let looks = 0;
const look = () => {
  const video = document.querySelector('tr.player video');
  if (!video || video.readyState < 2) {
    if (++looks < 2400) return setTimeout(look, 100);
    facts.push('gave_up=' + document.querySelector('tr.player').textContent);
    return tell();
  }
  facts.push('duration=' + video.duration, 'rendering=' + getComputedStyle(video).imageRendering,
             'scaled=' + (video.clientWidth > video.videoWidth));
  // A busy machine may not have the sought frame on show at once: it is
  // drawn again until it shows, a bounded number of times.
  let draws = 0;
  const drawn = () => {
    const canvas = document.createElement('canvas');
    canvas.width = video.videoWidth;
    canvas.height = video.videoHeight;
    const context = canvas.getContext('2d');
    context.drawImage(video, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = 0;
    for (let at = 0; at < pixels.length; at += 4) lit += pixels[at] + pixels[at + 1] + pixels[at + 2] > 30;
    if (lit == 0 && ++draws < 100) return setTimeout(drawn, 100);
    facts.push('size=' + canvas.width + 'x' + canvas.height, 'lit=' + lit);
    play();
  };
  const play = () => {
    const from = video.currentTime;
    video.addEventListener('timeupdate', function played() {
      if (video.currentTime < from + 0.5) return;
      video.removeEventListener('timeupdate', played);
      video.pause();
      facts.push('played=true');
      tell();
    });
    video.play().catch(e => { facts.push('refused=' + e); tell(); });
  };
  video.addEventListener('seeked', drawn, {once: true});
  video.currentTime = video.duration / 2;
};
look();
</script>)";
constexpr auto FACTS_WAIT = std::chrono::seconds(240);

std::string read_log(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A short whole game: its video is made in seconds.
TEST(ScoreboardPage, AnEntrysVideoPlaysInThePage)
{
    ScoreboardProcess server(scratch_folder() + "/video_page.sqlite3");
    ASSERT_FALSE(server.url().empty());
    const httplib::Result posted =
        server.client()->Post("/api/games?name=FILMED", simulator_replay(67, WHOLE_GAME_TICKS), "application/octet-stream");
    ASSERT_EQ(posted->status, 201) << posted->body;
    const double seconds = std::stod(json_field(posted->body, "ticks")) / 40;

    const std::string folder = scratch_folder() + "/video_browser";
    std::filesystem::create_directories(folder);
    std::string page = server.client()->Get("/")->body;
    page.insert(page.find("<head>") + 6, "<base href=\"" + server.url() + "/\">");
    page.insert(page.rfind("</body>"), WATCH_AND_MEASURE);
    std::ofstream(folder + "/watch.html") << page;
    const std::string log = folder + "/chromium.log";
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$@\" 2> \"$LOG\"", "sh"};
    for (const std::string& argument :
         chromium("file://" + folder + "/watch.html", folder + "/profile",
                  {"--disable-web-security", "--autoplay-policy=no-user-gesture-required", "--enable-logging=stderr",
                   "--window-size=1280,1000"}))
        argv.push_back(argument);
    Subprocess browser = spawn(argv, {"LOG=" + log}, "");
    std::string facts;
    const auto deadline = std::chrono::steady_clock::now() + FACTS_WAIT;
    while (facts.empty() && std::chrono::steady_clock::now() < deadline &&
           !wait_for_exit(browser, std::chrono::milliseconds(0))) {
        const std::string said = read_log(log);
        if (const size_t at = said.find(FACTS_MARK); at != std::string::npos && said.find('"', at) != std::string::npos)
            facts = said.substr(at, said.find('"', at) - at);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!wait_for_exit(browser, std::chrono::seconds(20))) {
        kill(browser.pid, SIGTERM);
        if (!wait_for_exit(browser, std::chrono::seconds(10)))
            kill_and_reap(browser);
    }
    ASSERT_FALSE(facts.empty()) << read_log(log);

    EXPECT_NE(facts.find("said=RENDERING"), std::string::npos) << facts;
    const size_t duration = facts.find("duration=");
    ASSERT_NE(duration, std::string::npos) << facts;
    EXPECT_NEAR(std::stod(facts.substr(duration + 9)), seconds, 1.0 / 40) << facts;
    for (const char* fact : {"rendering=pixelated", "scaled=true", "size=640x480", "played=true"})
        EXPECT_NE(facts.find(fact), std::string::npos) << fact << " in " << facts;
    const size_t lit = facts.find("lit=");
    ASSERT_NE(lit, std::string::npos) << facts;
    // A frame of play is far from blank: the playfields' backgrounds alone
    // light most of it.
    EXPECT_GT(std::stoi(facts.substr(lit + 4)), 640 * 480 / 4) << facts;
}

} // namespace
