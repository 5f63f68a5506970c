#pragma once

#include "enemy_fixture.h"

#include "player/controls.h"
#include "player/player_tick.h"
#include "projectiles/pickups.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"

#include <map>
#include <vector>

// The enemy fixture with the ship's tables emptied too, and a fresh
// unarmed ship at (160, 350) in the left playfield, under control.
class ArsenalTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        clear_player_bullets();
        clear_pickups();
        player = Player{};
        player.primary_delay = 0;
    }

    static std::vector<const PlayerBullet*> shots(int side)
    {
        std::vector<const PlayerBullet*> found;
        for (const PlayerBullet& b : player_bullets[side])
            if (b.type != PB_NONE)
                found.push_back(&b);
        return found;
    }

    static std::vector<const Seeker*> flying_seekers(int side)
    {
        std::vector<const Seeker*> found;
        for (const Seeker& s : seekers[side])
            if (s.active)
                found.push_back(&s);
        return found;
    }

    // How many clouds of each type the side holds.
    static std::map<int, int> cloud_counts(int side)
    {
        std::map<int, int> counts;
        for (const Cloud* c : live_clouds(side))
            counts[c->type]++;
        return counts;
    }

    // Every sound played since the test began, in order.
    static std::vector<SampleRequest> sounds_played()
    {
        std::vector<SampleRequest> played;
        for (const SampleRequest& r : recorded_requests)
            if (r.action == SampleAction::PLAY)
                played.push_back(r);
        return played;
    }

    // The request an effect makes at the ship's x in `side`, with the
    // effect volume full and normal stereo.
    static SampleRequest effect_request(int side, int effect, int frequency, int volume)
    {
        const int pan = player.x / 3200 + (side == 1 ? 127 : 0);
        return {SampleAction::PLAY, effect_samples[effect], volume, pan, frequency, false};
    }

    // One tick of the ship as the game loop runs it: its timers, then the
    // controls' movement and firing without moving.
    static void ship_tick(bool fire, bool charge = false)
    {
        player_tick();
        move_and_fire(0, 0, fire, 0, charge);
    }
};
