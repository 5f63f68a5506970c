/*
 * Builds the public score page as one HTML string: a header of pixel headings, one section per
 * difficulty from the rows it is given, and a footer with the game version. Each section's colours
 * come from a table indexed by difficulty, which table_style turns into CSS rules selected by
 * class name. The rows' cells are escaped text, with links to the replay and, when videos are on,
 * to the video. The WATCH script and its footer sentence are added only when videos are on.
 */
#include "score_page.h"

#include "pixel_heading.h"
#include "server_limits.h"
#include "text_escape.h"
#include "video_cache.h"

#include "online/score_protocol.h"

#include <ctime>

namespace {

// Each table's colours, from the game's menus: its heading bar and its
// body.
struct TableLook {
    // The class put on the section, which the rules from table_style select.
    const char* css_class;
    const char* bar;
    const char* body;
};

// Indexed by difficulty number, so its order must follow the difficulties, with easy at 0.
const TableLook table_looks[DIFFICULTY_COUNT] = {
    {"easy", "rgb(24,125,24)", "rgb(8,69,8)"},
    {"normal", "rgb(154,48,8)", "rgb(109,8,8)"},
    {"hard", "rgb(28,28,150)", "rgb(16,16,84)"},
};

// Under 30rem wide, the cells marked wide (the stage, won and date columns) are hidden, which
// leaves rank, name, score and the links.
const char* const page_style = R"(
html { background: #000; color: rgb(211,211,211); }
body { margin: 0 auto; max-width: 50rem; padding: 0.5rem; font: 1rem/1.4 monospace; }
header { text-align: center; margin: 1rem 0 2rem; }
.title { height: 2.2rem; max-width: 100%; fill: rgb(211,211,211); margin: 0.4rem 1rem; }
.subtitle { height: 1.2rem; max-width: 100%; fill: rgb(154,154,154); }
section { margin-bottom: 1.5rem; overflow-x: auto; }
h2 { margin: 0; padding: 0.6rem; text-align: center; }
h2 svg { height: 1.4rem; fill: rgb(231,231,231); }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 0.3rem 0.4rem; text-align: left; white-space: nowrap; }
th.name, td.name { width: 100%; }
th { font-weight: normal; color: rgb(170,170,170); }
td.number, th.number { text-align: right; }
a { color: rgb(231,231,231); }
a.watch { margin-left: 0.6rem; }
tr.player td { padding: 0.4rem 0; text-align: center; }
tr.player video { display: block; width: 100%; image-rendering: pixelated; background: #000; }
footer { margin-top: 2rem; font-size: 0.85rem; color: rgb(154,154,154); }
@media (max-width: 30rem) {
  body { font-size: 0.875rem; padding: 0.25rem; }
  th, td { padding: 0.3rem 0.2rem; }
  .wide { display: none; }
  a.watch { margin-left: 0.3rem; }
}
)";

// WATCH asks for the video with a range of one byte, so that a video made
// already is not fetched whole by the question: 202 while it is made, with
// Retry-After, for a bounded number of tries. A second click puts the
// player away.
const char* const watch_script = R"(
const MOST_TRIES = 200;
const UNSAID_WAIT_SECONDS = 3;
function watch(link) {
  const row = link.closest('tr');
  const next = row.nextElementSibling;
  if (next && next.classList.contains('player')) { next.remove(); return; }
  const player = document.createElement('tr');
  player.className = 'player';
  const cell = player.insertCell();
  cell.colSpan = row.cells.length;
  row.after(player);
  const say = text => { cell.textContent = text; };
  let tries = 0;
  const ask = () => fetch(link.href, {headers: {Range: 'bytes=0-0'}, cache: 'no-store'}).then(answer => {
    if (!player.isConnected) return;
    if ((answer.status == 202 || answer.status == 503) && ++tries < MOST_TRIES) {
      say(answer.status == 202 ? 'RENDERING' : 'THE SERVER IS BUSY, WAITING');
      const wait = parseInt(answer.headers.get('Retry-After')) || UNSAID_WAIT_SECONDS;
      setTimeout(ask, wait * 1000);
      return;
    }
    if (answer.ok) {
      const video = document.createElement('video');
      video.controls = true;
      video.src = link.href;
      cell.replaceChildren(video);
      return;
    }
    return answer.json().then(refusal => say('NO VIDEO: ' + refusal.error), () => say('NO VIDEO'));
  }, () => say('COULD NOT REACH THE SERVER'));
  say('RENDERING');
  ask();
}
document.addEventListener('click', event => {
  const link = event.target.closest('a.watch');
  if (!link) return;
  event.preventDefault();
  watch(link);
});
)";

// For the first look this gives ".easy h2 { background: rgb(24,125,24); }" and ".easy table {
// background: rgb(8,69,8); }", so there are two rules per difficulty.
std::string table_style()
{
    std::string style;
    for (const TableLook& look : table_looks)
        style += std::string(".") + look.css_class + " h2 { background: " + look.bar + "; }\n." + look.css_class +
                 " table { background: " + look.body + "; }\n";
    return style;
}

std::string table_rows(const std::vector<TableRow>& rows, bool videos)
{
    // A single cell spanning the 7 columns of the heading stands in for an empty table.
    if (rows.empty())
        return "<tr><td colspan=\"7\">NO GAMES YET</td></tr>\n";
    std::string html;
    for (const TableRow& row : rows) {
        // The name and both links go through html_escaped. Rank and the other numbers are written
        // by to_string, which gives only digits and a sign.
        const std::string replay = score_protocol::replay_path(row.id);
        // An ending of "won" shows YES and any other ending shows NO. WATCH is offered only with
        // videos on and a rank no larger than VIDEO_RANKS, so ranks must count from 1, as top()
        // gives them.
        html += "<tr><td class=\"number\">" + std::to_string(row.rank) + "</td><td class=\"name\">" + html_escaped(row.name) +
                "</td><td class=\"number\">" + std::to_string(row.score) + "</td><td class=\"number wide\">" +
                std::to_string(row.stage_reached) + "</td><td class=\"wide\">" + (row.ending == "won" ? "YES" : "NO") +
                "</td><td class=\"wide\">" + table_date(row.entered_at) + "</td><td><a href=\"" + html_escaped(replay) +
                "\" download>REPLAY</a>" +
                (videos && row.rank <= VIDEO_RANKS
                     ? "<a class=\"watch\" href=\"" + html_escaped(video_path(row.id)) + "\">WATCH</a>"
                     : "") +
                "</td></tr>\n";
    }
    return html;
}

std::string table_section(int difficulty, const std::vector<TableRow>& rows, bool videos)
{
    // difficulty indexes table_looks and difficulty_names without a check. score_page passes only
    // 0 to DIFFICULTY_COUNT - 1.
    const TableLook& look = table_looks[difficulty];
    return std::string("<section class=\"") + look.css_class + "\">\n<h2>" +
           pixel_heading(difficulty_names[difficulty], "") + "</h2>\n<table>\n<thead><tr>" +
           "<th class=\"number\">RANK</th><th class=\"name\">NAME</th><th class=\"number\">SCORE</th>" +
           "<th class=\"number wide\">STAGE</th><th class=\"wide\">WON</th><th class=\"wide\">DATE</th>" +
           "<th>GAME</th></tr></thead>\n<tbody>\n" +
           table_rows(rows, videos) + "</tbody>\n</table>\n</section>\n";
}

} // namespace

std::string table_date(int64_t seconds_since_1970)
{
    // Only the day in UTC is kept. The 10 characters of %Y-%m-%d and the terminator fit in the
    // 16-byte buffer.
    const std::time_t when = static_cast<std::time_t>(seconds_since_1970);
    std::tm day{};
    gmtime_r(&when, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

std::string score_page(const ScoreTables& tables, const std::string& version, bool videos)
{
    // The title lines are fixed text. Only the version, further down, comes from the caller, and
    // it is escaped.
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>Vorantine Tandelmorix - verified high scores</title>\n<style>" +
                       std::string(page_style) + table_style() + "</style>\n</head>\n<body>\n<header>\n" +
                       pixel_heading("VORANTINE", "title") + pixel_heading("TANDELMORIX", "title") + "<br>\n" +
                       pixel_heading("VERIFIED HIGH SCORES", "subtitle") + "\n</header>\n<main>\n";
    // Tables go out in difficulty order, easiest first, each built from tables[difficulty].
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
        html += table_section(difficulty, tables[difficulty], videos);
    // The footer's video sentence and the script tag depend on the same flag, so a page without
    // videos carries no script at all.
    html += "</main>\n<footer>\n<p>Every game on these tables was played again from its replay by the server, "
            "with the game's own code, before its score counted. Download a replay and watch it with "
            "<code>vorantine --replay FILE</code>" +
            (videos ? std::string(", or watch one of the top ") + std::to_string(VIDEO_RANKS) +
                          " of a table here, made into a video when first asked for"
                    : "") +
            ".</p>\n<p>Game version " + html_escaped(version) + "</p>\n</footer>\n" +
            (videos ? std::string("<script>") + watch_script + "</script>\n" : "") + "</body>\n</html>\n";
    return html;
}
