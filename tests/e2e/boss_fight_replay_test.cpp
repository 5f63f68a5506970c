// Boss fights in the real window. The simulator sets each one up (the boss
// brought in, a protected and armed ship with the autopilot at its
// controls) and keeps it as a replay; the game plays that replay in its
// window. There the boss's hull is drawn where it flies and the health bar
// is framed across the top of the seam until the boss falls; and the game
// passes every checksum the simulator recorded, so the window fights the
// very fight the simulator reported.
#include "build_paths.h"
#include "game_screens.h"
#include "game_session.h"
#include "json_field.h"
#include "picture_match.h"

#include "core/data_files.h"
#include "core/world.h"
#include "display/palette.h"
#include "sprites/sheet_cells.h"

#include <algorithm>
#include <random>

namespace {

using namespace std::chrono_literals;

// The sheets' outline marker, drawn in colour 1.
constexpr int OUTLINE_MARKER = 17;
constexpr int OUTLINE_COLOUR = 1;
// Every fourth pixel of a hull each way is compared.
constexpr int HULL_SAMPLE_STEP = 4;
// Shots, bullets, sparks and the boss's own turrets cover parts of a hull
// under fire.
constexpr double HULL_SHOWING = 0.6;
// A place is given up early when nearly all of its first samples, taken
// from all over the hull, miss: where six in ten show, fewer than five of
// twenty show about three times in ten thousand.
constexpr int PROBE_SAMPLES = 20;
constexpr int PROBE_LEAST_SHOWING = 5;
// The health bar's frame: its corners either side of the seam and its mark
// above the seam, in the bar frame colour.
constexpr int BAR_FRAME_COLOUR = 13;
constexpr int BAR_FRAME_POINTS[][2] = {{217, 12}, {423, 12}, {320, 6}};
// The game plays forty ticks a second.
constexpr auto FIGHT_SHOWS_WITHIN = 20s;

struct HullSample {
    int dx, dy;
    Rgb8 colour;
};

// A boss's hull as the screen shows it, every few pixels of it.
struct Hull {
    SheetCell cell;
    std::vector<HullSample> samples;
};

Hull hull_of(LargeEnemySprite which, const RGB* palette)
{
    const Picture sheet(LARGE_ENEMY_SHEET);
    Hull hull{large_enemy_cuts[which].cell, {}};
    if (!sheet.bitmap)
        return hull;
    const SheetCell& cell = hull.cell;
    for (int dy = 0; dy < cell.h; dy += HULL_SAMPLE_STEP)
        for (int dx = 0; dx < cell.w; dx += HULL_SAMPLE_STEP) {
            int index = getpixel(sheet.bitmap, cell.x + dx, cell.y + dy);
            if (index == 0)
                continue;
            if (index == OUTLINE_MARKER)
                index = OUTLINE_COLOUR;
            const RGB& c = palette[index];
            hull.samples.push_back({dx, dy, {widen_component(c.r), widen_component(c.g), widen_component(c.b)}});
        }
    // In no order, so that any first few are spread over the hull.
    std::shuffle(hull.samples.begin(), hull.samples.end(), std::mt19937{});
    return hull;
}

// Whether enough of the hull shows with its top-left corner at (left, top).
bool shows_hull_at(const Screenshot& shot, const Hull& hull, int left, int top)
{
    const int most_misses = static_cast<int>((1.0 - HULL_SHOWING) * hull.samples.size());
    int misses = 0;
    for (size_t i = 0; i < hull.samples.size(); i++) {
        const HullSample& s = hull.samples[i];
        if (!close_to(shot.at(left + s.dx, top + s.dy), s.colour.r, s.colour.g, s.colour.b) && ++misses > most_misses)
            return false;
        if (i + 1 == PROBE_SAMPLES && PROBE_SAMPLES - misses < PROBE_LEAST_SHOWING)
            return false;
    }
    return true;
}

// Whether enough of the hull shows at some place where it fits whole in a
// playfield.
bool shows_hull(const Screenshot& shot, const Hull& hull)
{
    for (int side = 0; side < 2; side++)
        for (int top = 0; top + hull.cell.h <= PLAYFIELD_HEIGHT; top++)
            for (int left = side * PLAYFIELD_WIDTH; left + hull.cell.w <= (side + 1) * PLAYFIELD_WIDTH; left++)
                if (shows_hull_at(shot, hull, left, top))
                    return true;
    return false;
}

class BossFightReplay : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        compute_stage_palette(1, palette_);
    }

    // Has the simulator fight `boss` on stage 1 for `ticks` ticks and keep
    // the fight; returns its summary.
    std::string record_fight(const char* boss, const char* ticks)
    {
        const std::string spawn = std::string(boss) + ",0,0,0";
        return run_and_capture({build_paths::simulator, "--seed", "2", "--autopilot", "1", "--invulnerable", "--weapons",
                                "2,5,2,5", "--spawn", spawn, "--ticks", ticks, "--record-replay", replay()},
                               {});
    }

    std::string replay() const { return (work_directory() / "fight.vtr").string(); }

    bool showing_health_bar(const Screenshot& shot) const
    {
        return std::all_of(std::begin(BAR_FRAME_POINTS), std::end(BAR_FRAME_POINTS), [&](const int* point) {
            return shows_colour(shot, palette_, point[0], point[1], BAR_FRAME_COLOUR);
        });
    }

    // Plays the kept fight in the window until the health bar and the boss's
    // hull show together; the bar comes with the boss, while its hull is
    // still coming in from above the playfield.
    void watch_fight_until_the_boss_shows(LargeEnemySprite boss_hull)
    {
        const Hull hull = hull_of(boss_hull, palette_);
        ASSERT_FALSE(hull.samples.empty()) << "the large enemy sheet";
        start_game({"--replay", replay()});
        bool bar_seen = false;
        EXPECT_TRUE(wait_for_screen(
            [&](const Screenshot& shot) {
                bar_seen = bar_seen || showing_health_bar(shot);
                return showing_health_bar(shot) && shows_hull(shot, hull);
            },
            FIGHT_SHOWS_WITHIN))
            << (bar_seen ? "the health bar shows, but not the boss's hull" : "no health bar");
    }

    PALETTE palette_;
};

TEST_F(BossFightReplay, TheCarrierAndItsHealthBarShowInTheWindow)
{
    // Ten seconds of fight.
    const std::string summary = record_fight("boss_carrier", "400");
    ASSERT_EQ(json_field(summary, "boss_active"), "1") << summary;
    const std::string hp = json_field(summary, "boss_hp");
    ASSERT_FALSE(hp.empty()) << summary;
    EXPECT_LT(std::stoi(hp), 50000) << "the autopilot's shots reach the carrier";

    watch_fight_until_the_boss_shows(L_CARRIER_BOSS);
    EXPECT_EQ(wait_for_game_exit(20s), 0) << "the window's fight leaves the recorded one";
}

TEST_F(BossFightReplay, TheCoreBossFallsInTheWindowAndTheNextStageBegins)
{
    // Thirty seconds: the core boss falls about twenty seconds in, and its
    // death leads into stage 2.
    const std::string summary = record_fight("boss_core", "1200");
    ASSERT_EQ(json_field(summary, "bosses_destroyed"), "1") << summary;
    ASSERT_EQ(json_field(summary, "stage_reached"), "2") << summary;

    watch_fight_until_the_boss_shows(L_CORE_BOSS_BODY);
    EXPECT_TRUE(wait_for_screen([&](const Screenshot& shot) { return !showing_health_bar(shot); }, 30s))
        << "the health bar stays";
    EXPECT_EQ(wait_for_game_exit(30s), 0) << "the window's fight leaves the recorded one";
}

} // namespace
