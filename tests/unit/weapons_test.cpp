// The ship's two weapons: what one press of fire makes in every kind and
// power, how held fire repeats, the sounds and muzzle flashes, the aimed
// shots, and what a swap or a full table does to them.
#include "arsenal_fixture.h"

#include "player/player_shots.h"
#include "player/weapon_fire.h"
#include "player/weapons.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// A shot as its weapon made it, and the tick after the press it came on.
struct Shot {
    // The tick after the press on which the shot appeared, counted by the loop in one_press; the
    // press itself is tick 0.
    int tick;
    int type;
    int x, y;
    // Copied from the bullet's fired_with field, so it holds whatever that weapon stores there:
    // the spread index in a pair, the power for rings and heavy shots, or a distance for stream
    // shots.
    int param;
    int x_speed = 0, y_speed = 0;

    // Speeds are compared only for aimed and angled shots, so the expected values for straight
    // shots can leave them at 0.
    bool operator==(const Shot& other) const
    {
        // PB_ANGLED through PB_ANGLED_LAST is a range of types; this test is inclusive at both
        // ends.
        const bool steered = type == PB_AIMED || (type >= PB_ANGLED && type <= PB_ANGLED_LAST);
        return tick == other.tick && type == other.type && x == other.x && y == other.y && param == other.param
            && (!steered || (x_speed == other.x_speed && y_speed == other.y_speed));
    }
};

// Lets gtest print a mismatched Shot with every field, speeds included, even when equality ignores
// them.
std::ostream& operator<<(std::ostream& out, const Shot& s)
{
    return out << "{tick " << s.tick << ", type " << s.type << ", (" << s.x << ", " << s.y << "), param " << s.param
               << ", speed (" << s.x_speed << ", " << s.y_speed << ")}";
}

class Weapons : public ArsenalTest {
protected:
    // Fire held for one tick, then released for `ticks_after` more; the
    // shots each side's table gained, tick by tick.
    static std::vector<Shot> one_press(int side, int ticks_after)
    {
        // Reads each new shot off the end of the table, so this only works while the table grows
        // by appending and no earlier shot is removed during the ticks watched.
        std::vector<Shot> made;
        for (int tick = 0; tick <= ticks_after; tick++) {
            const size_t before = shots(side).size();
            // Fire is held only on tick 0, so any later shot comes from delayed or follow-up
            // firing and not from a second press.
            ship_tick(tick == 0);
            const std::vector<const PlayerBullet*> now = shots(side);
            for (size_t i = before; i < now.size(); i++)
                made.push_back({tick, now[i]->type, now[i]->x, now[i]->y, now[i]->fired_with, now[i]->x_speed,
                                now[i]->y_speed});
        }
        return made;
    }

    // Sets kind and power together; callers run SetUp first, so nothing from an earlier case
    // carries over.
    static void arm(int weapon, int kind, int power)
    {
        player.weapon_kind[weapon] = kind;
        player.weapon_power[weapon] = power;
    }
};

// The ship at (160, 350), level: twin guns at 155 and 165, shots from 346.
const Shot LEFT_THIN{0, PB_THIN, 155000, 346000, 0};
// Positions are in thousandths of a pixel: 165000 is pixel 165, five pixels right of the ship's
// 160.
const Shot RIGHT_THIN{0, PB_THIN, 165000, 346000, 0};

// The angled pairs, right gun first, worked out from their speeds and
// spreads: type t flies at 16000 - 1000 t, 16 (t - 3) angle units off
// straight up.
std::vector<Shot> side_pair(int tick, int type, int x_speed_right, int x_speed_left, int y_speed)
{
    // The right gun's shot carries param 0 and the left gun's carries 1, both from the level gun
    // height of 346000.
    return {{tick, type, 165000, 346000, 0, x_speed_right, y_speed},
            {tick, type, 155000, 346000, 1, x_speed_left, y_speed}};
}

// Concatenates in the order given, which must match the tick order in which one_press collects the
// pairs.
std::vector<Shot> joined(std::initializer_list<std::vector<Shot>> parts)
{
    std::vector<Shot> all;
    for (const std::vector<Shot>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct PressCase {
    int kind, power;
    std::vector<Shot> shots;
    int delay;
};

TEST_F(Weapons, OnePressOfThePrimaryMakesItsShots)
{
    const std::vector<Shot> twin = {LEFT_THIN, RIGHT_THIN};
    // Speeds follow the rule above; for example type 4 flies at 16000 - 4000 = 12000, and 1176 and
    // 11942 are its horizontal and upward parts.
    const std::vector<Shot> type4 = side_pair(1, 4, 1176, -1176, -11942);
    const std::vector<Shot> type5 = side_pair(2, 5, 2145, -2146, -10788);
    const std::vector<Shot> type6 = side_pair(3, 6, 2902, -2902, -9569);
    const std::vector<Shot> type7 = side_pair(4, 7, 3444, -3444, -8314);
    const std::vector<Shot> type8 = side_pair(5, 8, 3771, -3771, -7055);
    // Aimed straight up with no enemy about: from 5 pixels above the ship.
    const Shot aimed_up{0, PB_AIMED, 160000, 345000, -256, 0, -8000};
    // At power 1 only the type 5 pair joins the twin shot; each step up in power adds one more
    // pair, and each pair comes on its own tick, 1 to 5.
    const PressCase cases[] = {
        {0, 0, twin, 8},
        {0, 1, joined({twin, type5}), 8},
        {0, 2, joined({twin, type5, type6}), 8},
        {0, 3, joined({twin, type4, type5, type6}), 8},
        {0, 4, joined({twin, type4, type5, type6, type7}), 8},
        {0, 5, joined({twin, type4, type5, type6, type7, type8}), 8},
        {2, 0, {{0, PB_RING, 155000, 346000, 0}}, 10},
        {2, 1, {{0, PB_RING, 155000, 346000, 1}}, 9},
        {2, 2, {{0, PB_RING, 155000, 346000, 2}}, 8},
        {2, 3, {{0, PB_RING, 155000, 346000, 3}}, 7},
        {2, 4, {{0, PB_RING, 155000, 346000, 4}}, 6},
        {2, 5, {{0, PB_RING, 155000, 346000, 5}}, 5},
        {3, 0, {aimed_up, LEFT_THIN, RIGHT_THIN}, 0},
        {3, 5, {aimed_up, LEFT_THIN, RIGHT_THIN}, 0},
        // The beam makes no shot: it strikes from the ship's timers step.
        {1, 3, {}, 0},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "primary kind " << c.kind << ", power " << c.power);
        // Each case runs twice from a fresh state: once to read the delay one press leaves, then
        // again to collect the shots, because the first run has already used up the weapon's
        // readiness.
        SetUp();
        arm(PRIMARY, c.kind, c.power);
        ship_tick(true);
        EXPECT_EQ(player.primary_delay, c.delay);
        SetUp();
        arm(PRIMARY, c.kind, c.power);
        // Nine ticks in all, so shots that follow the press by up to 8 ticks are still caught.
        EXPECT_EQ(one_press(0, 8), c.shots);
    }
}

TEST_F(Weapons, OnePressOfTheSecondaryFiresIntoTheOtherPlayfield)
{
    // A stream makes power + 3 shots; at power 5 that is 8 shots with params 22000, 19500 and so
    // on down to 4500.
    auto stream = [](int power) {
        std::vector<Shot> volley;
        for (int i = 0; i < power + 3; i++)
            volley.push_back({0, PB_STREAM, 160000, 345000, 22000 - 2500 * i});
        return volley;
    };
    const PressCase cases[] = {
        {0, 0, {{0, PB_HEAVY, 160000, 345000, 0}}, 24},
        {0, 3, {{0, PB_HEAVY, 160000, 345000, 3}}, 21},
        {0, 5, {{0, PB_HEAVY, 160000, 345000, 5}}, 19},
        {1, 1, {}, 23},
        {1, 5, {}, 19},
        {2, 0, {{0, PB_BOMB, 160000, 345000, 0}}, 20},
        {2, 5, {{0, PB_BOMB, 160000, 345000, 5}}, 20},
        {3, 0, stream(0), 30},
        {3, 2, stream(2), 28},
        {3, 5, stream(5), 25},
    };
    // Each case runs with the ship in either playfield, and the shots must always land in the
    // other one, 1 - own.
    for (int own : {0, 1})
        for (const PressCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "secondary kind " << c.kind << ", power " << c.power << ", ship in "
                                            << own);
            SetUp();
            player.side = own;
            arm(SECONDARY, c.kind, c.power);
            ship_tick(true);
            EXPECT_EQ(player.secondary_delay, c.delay);
            // Only lightning sets the lightning timer, to 5; it also makes no shot, which is why
            // its shot list is empty.
            EXPECT_EQ(player.lightning_timer, c.kind == SECONDARY_LIGHTNING ? 5 : 0);
            SetUp();
            player.side = own;
            arm(SECONDARY, c.kind, c.power);
            EXPECT_EQ(one_press(1 - own, 8), c.shots);
        }
}

TEST_F(Weapons, TheStreamsShotsDrawOutIntoALine)
{
    arm(SECONDARY, SECONDARY_STREAM, 5);
    ship_tick(true);
    run_player_bullets();
    std::vector<int> heights;
    // After one bullet step each height is 345000 minus that shot's param: 345000 - 22000 = 323000
    // for the first and 345000 - 4500 = 340500 for the eighth.
    for (const PlayerBullet* b : shots(1))
        heights.push_back(b->y);
    EXPECT_EQ(heights, (std::vector<int>{323000, 325500, 328000, 330500, 333000, 335500, 338000, 340500}));
}

struct HeldCase {
    int kind, power;
    // Ticks on which a new primary shot appears while fire stays held.
    std::vector<int> firing_ticks;
};

TEST_F(Weapons, HeldFireRepeatsAsTheDelayAllows)
{
    const HeldCase cases[] = {
        {0, 0, {0, 8, 16}},
        // With power 5 the pairs follow each twin shot on five ticks.
        {0, 5, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17}},
        {2, 0, {0, 10}},
        {2, 5, {0, 5, 10, 15}},
        // Aimed shots every 11 - power ticks, twin shots every 8.
        {3, 0, {0, 8, 11, 16}},
        {3, 5, {0, 6, 8, 12, 16}},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "primary kind " << c.kind << ", power " << c.power);
        SetUp();
        arm(PRIMARY, c.kind, c.power);
        std::vector<int> firing;
        // Eighteen ticks of held fire: enough for three twin volleys 8 ticks apart.
        for (int tick = 0; tick < 18; tick++) {
            const size_t before = shots(0).size();
            ship_tick(true);
            // Records only whether the table grew on a tick, not by how much, so a volley of
            // several shots counts as a single tick.
            if (shots(0).size() > before)
                firing.push_back(tick);
        }
        EXPECT_EQ(firing, c.firing_ticks);
    }
}

TEST_F(Weapons, TheRingGunTakesItsGunsInTurn)
{
    arm(PRIMARY, PRIMARY_RING_GUN, 5);
    std::vector<int> guns;
    // At power 5 the ring gun fires on ticks 0, 5, 10 and 15, and its x alternates between the
    // left and right gun.
    for (int tick = 0; tick < 16; tick++) {
        const size_t before = shots(0).size();
        ship_tick(true);
        if (shots(0).size() > before)
            guns.push_back(shots(0).back()->x);
    }
    EXPECT_EQ(guns, (std::vector<int>{155000, 165000, 155000, 165000}));
}

TEST_F(Weapons, TheTwinGunsCloseInAndTheWideGunsOpenOutAsTheShipBanks)
{
    player.tilt = -32; // bank offset 1280
    arm(PRIMARY, PRIMARY_TWIN_CANNON, 1);
    const std::vector<Shot> made = one_press(0, 2);
    ASSERT_EQ(made.size(), 4u);
    // The twin shots move inward by 1280 (155000 + 1280 and 165000 - 1280), and the type 5 pair on
    // tick 2 moves outward by the same amount.
    EXPECT_EQ(made[0].x, 156280);
    EXPECT_EQ(made[1].x, 163720);
    EXPECT_EQ(made[2].x, 166280);
    EXPECT_EQ(made[3].x, 153720);
}

TEST_F(Weapons, TheBeamLengthensWhileFireIsHeldAndStopsWhenLetGo)
{
    // Binds fire to Z, so clearing key Z and reading the controls counts as letting go.
    bindings.key_fire = KEY_Z;
    arm(PRIMARY, PRIMARY_BEAM, 2);
    std::vector<int> lengths;
    for (int tick = 0; tick < 12; tick++) {
        ship_tick(true);
        lengths.push_back(player.beam_hold);
    }
    // The beam's hold grows by one each tick and stops at 10.
    EXPECT_EQ(lengths, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
    key[KEY_Z] = 0;
    read_controls();
    EXPECT_EQ(player.beam_hold, 0);
}

struct SoundCase {
    int weapon, kind, power;
    int sound_side_offset; // 0 own playfield, 1 the other
    int effect, frequency, volume;
    // Muzzle flashes: how many bursts of each variant, in the sound's side.
    std::map<int, int> puffs;
};

TEST_F(Weapons, EachWeaponSoundsAndFlashesAtItsMuzzles)
{
    const SoundCase cases[] = {
        {PRIMARY, PRIMARY_TWIN_CANNON, 0, 0, SND_FIRE, 1500, 200, {{0, 2}}},
        {PRIMARY, PRIMARY_RING_GUN, 0, 0, SND_CIRCLE, 1800, 120, {{1, 1}}},
        {PRIMARY, PRIMARY_RING_GUN, 4, 0, SND_CIRCLE, 2720, 120, {{1, 1}}},
        {SECONDARY, SECONDARY_HEAVY_SHOT, 1, 1, SND_FIRE, 340, 250, {{0, 1}}},
        {SECONDARY, SECONDARY_HEAVY_SHOT, 3, 1, SND_FIRE, 420, 250, {{1, 1}}},
        {SECONDARY, SECONDARY_HEAVY_SHOT, 4, 1, SND_FIRE, 460, 250, {{2, 1}}},
        {SECONDARY, SECONDARY_LIGHTNING, 2, 1, SND_LIGHTNING, 1500, 100, {}},
        {SECONDARY, SECONDARY_BOMB, 2, 1, SND_CIRCLE, 940, 120, {{1, 1}}},
        {SECONDARY, SECONDARY_STREAM, 2, 1, SND_BLAST2, 1320, 70, {{2, 1}}},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.weapon == PRIMARY ? "primary" : "secondary") << " kind " << c.kind
                                        << ", power " << c.power);
        SetUp();
        // Playfield 1 with a distinct x, so an effect that lands in the wrong playfield or uses a
        // default position shows up.
        player.side = 1;
        player.x = 100000;
        arm(c.weapon, c.kind, c.power);
        // Only the weapon under test is ready to fire.
        if (c.weapon == PRIMARY)
            player.secondary_delay = 5;
        else
            player.primary_delay = 5;
        move_and_fire(0, 0, 1, 0, 0);
        // Maps the offset back to a playfield: 0 means the ship's own (1 here) and 1 means the
        // other (0).
        const int side = c.sound_side_offset == 0 ? 1 : 0;
        const std::vector<SampleRequest> played = sounds_played();
        // Each weapon must make exactly one sound request per press.
        ASSERT_EQ(played.size(), 1u);
        expect_request(played[0], effect_request(side, c.effect, c.frequency, c.volume));
        std::map<int, int> puffs;
        for (const Cloud* cloud : live_clouds(side))
            if (cloud->type == CL_BURST)
                puffs[cloud->variant]++;
        EXPECT_EQ(puffs, c.puffs);
        // Muzzle flashes must appear only in the playfield where the sound plays.
        EXPECT_TRUE(live_clouds(1 - side).empty());
    }
}

TEST_F(Weapons, SidePairsSoundOnceAPairAndFlashAtBothWideGuns)
{
    arm(PRIMARY, PRIMARY_TWIN_CANNON, 1);
    player.secondary_delay = 100;
    // With fire not held, only delayed follow-up firing can happen; delay 7 falls between the twin
    // shot and the type 5 pair at power 1, while 6 is the pair's tick.
    player.primary_delay = 7; // the tick after a twin shot: no pair at power 1
    move_and_fire(0, 0, 0, 0, 0);
    EXPECT_TRUE(sounds_played().empty());
    player.primary_delay = 6;
    move_and_fire(0, 0, 0, 0, 0);
    ASSERT_EQ(sounds_played().size(), 1u);
    // One sound for the whole pair, at 2000 and volume 70, quieter than the twin shot's 200.
    expect_request(sounds_played()[0], effect_request(0, SND_FIRE, 2000, 70));
    EXPECT_EQ(cloud_counts(0), (std::map<int, int>{{CL_BURST, 2}}));
    for (const Cloud* c : live_clouds(0))
        EXPECT_EQ(c->y, 344000);
}

TEST_F(Weapons, AimedShotsFlyAtTheNearestEnemyAlongTheAxes)
{
    arm(PRIMARY, PRIMARY_AIMED_SHOTS, 0);
    // Straight-line distances would pick slot 0 (50 pixels away); along the
    // axes slot 1 is nearer (60 against 70).
    create_enemy(0, ENEMY_DART, 195000, 315000, 0, 0, 0);
    // Offsets from the ship at (160, 350): slot 0 is 35 right and 35 up, 70 along the axes and
    // about 49.5 in a straight line; slot 1 is 60 right, 60 along the axes.
    create_enemy(0, ENEMY_DART, 220000, 350000, 0, 0, 0);
    ship_tick(true);
    const std::vector<const PlayerBullet*> made = shots(0);
    ASSERT_EQ(made.size(), 3u);
    const PlayerBullet& aimed = *made[0];
    EXPECT_EQ(aimed.type, PB_AIMED);
    EXPECT_EQ(shot_heading(aimed), 0); // straight to the right
    // The aimed shot starts 5 pixels right of the ship's centre, level with it.
    EXPECT_EQ(aimed.x, 165000);
    EXPECT_EQ(aimed.y, 350000);
    EXPECT_EQ(aimed.x_speed, 8000);
    EXPECT_EQ(aimed.y_speed, 0);
    // Axis distances are recorded in tenths of a pixel: 70 pixels is stored as 700 and 60 as 600;
    // the unused slot 2 holds 700000.
    EXPECT_EQ(enemy(0, 0).target_distance, 700);
    EXPECT_EQ(enemy(0, 1).target_distance, 600);
    EXPECT_EQ(enemy(0, 2).target_distance, 700000);
}

TEST_F(Weapons, AimedShotsPickTheLowerSlotOnATieAndNeverLookAcross)
{
    arm(PRIMARY, PRIMARY_AIMED_SHOTS, 0);
    // This enemy is only 10 pixels away but in the other playfield, so it must not be chosen.
    create_enemy(1, ENEMY_DART, 160000, 340000, 0, 0, 0); // the other playfield
    create_enemy(0, ENEMY_DART, 60000, 350000, 0, 0, 0);  // left
    create_enemy(0, ENEMY_DART, 160000, 250000, 0, 0, 0); // up, as far
    ship_tick(true);
    // Left and up are both 100 pixels away; the tie goes to slot 0, the enemy to the left, so the
    // heading is 512 with speed -8000 along x.
    EXPECT_EQ(shot_heading(*shots(0)[0]), 512);
    EXPECT_EQ(shots(0)[0]->x_speed, -8000);
    EXPECT_EQ(shots(0)[0]->y_speed, 0);
}

TEST_F(Weapons, NothingFiresDuringASwapAndAHeldChargeIsReleasedAfterIt)
{
    arm(PRIMARY, PRIMARY_TWIN_CANNON, 5);
    player.primary_delay = 6; // a pair would be due
    player.swap_timer = 12;
    player.charge = 400;
    move_and_fire(0, 0, 1, 0, 0);
    // Calling each fire step directly as well checks that every one of them obeys the swap timer,
    // not just move_and_fire.
    fire_primary();
    fire_secondary();
    fire_side_shots();
    release_charge();
    EXPECT_TRUE(shots(0).empty());
    EXPECT_TRUE(shots(1).empty());
    EXPECT_TRUE(flying_seekers(0).empty());
    // The charge stays untouched during the swap, neither released nor spent.
    EXPECT_EQ(player.charge, 400);
    EXPECT_TRUE(sounds_played().empty());

    player.swap_timer = 0;
    // Fire is no longer held, so the kept charge is released now: it drops to 0 and four seekers
    // take off.
    move_and_fire(0, 0, 0, 0, 0);
    EXPECT_EQ(player.charge, 0);
    EXPECT_EQ(flying_seekers(0).size(), 4u);
}

TEST_F(Weapons, NoWeaponFiresWhileCharging)
{
    arm(PRIMARY, PRIMARY_TWIN_CANNON, 5);
    player.charge = 50;
    player.primary_delay = 6;
    move_and_fire(0, 0, 1, 0, 1);
    EXPECT_TRUE(shots(0).empty());
    EXPECT_TRUE(shots(1).empty());
    // Charging blocks both weapons, even with a pair due, and the charge grows from 50 to 61 in
    // this one call.
    EXPECT_EQ(player.charge, 61);
}

TEST_F(Weapons, AFullTableStillFlashesAndSounds)
{
    for (int slot = 0; slot < PLAYER_BULLET_SLOTS; slot++)
        create_player_bullet(0, PB_BLAST, 0, 0, 0, 500);
    player.secondary_delay = 5;
    move_and_fire(0, 0, 1, 0, 0);
    // The twin cannon's two flashes and its sound still happen even though neither shot could be
    // stored.
    EXPECT_EQ(cloud_counts(0), (std::map<int, int>{{CL_BURST, 2}}));
    EXPECT_EQ(sounds_played().size(), 1u);

    // An aimed shot without a slot makes no flash but still sounds.
    SetUp();
    for (int slot = 0; slot < PLAYER_BULLET_SLOTS; slot++)
        create_player_bullet(0, PB_BLAST, 0, 0, 0, 500);
    // The param -256 matches the aimed-straight-up shot in the primary cases.
    launch_aimed_shot(-256);
    EXPECT_TRUE(live_clouds(0).empty());
    EXPECT_EQ(sounds_played().size(), 1u);
}

} // namespace
