/*
 * Builds the player's fighter as flat triangular facets: the left half's vertices are named once,
 * each facet joins three of them with a material, and hero_ship_facets passes that half to
 * mirror_facets to get the whole ship.
 */
#include "hero_ship.h"

#include <iterator>

namespace {

// The fighter's left half; the right half is its mirror image.
const Vec3 nose{0, -1, 0.05};
// x runs from 0 on the centre line to -1 at the wing tip and y from -1 at the nose to 1 at the
// tail, while z rises to 0.45 at the canopy top and drops below zero at the wing tips.
const Vec3 canopy_front{0, -0.5, 0.3};
const Vec3 canopy_top{0, -0.12, 0.45};
const Vec3 canopy_side{-0.14, -0.18, 0.27};
const Vec3 canopy_back{0, 0.22, 0.36};
const Vec3 cheek{-0.2, -0.5, 0.1};
const Vec3 shoulder{-0.27, 0.2, 0.16};
const Vec3 hip{-0.22, 0.9, 0.12};
const Vec3 spine_end{0, 0.92, 0.3};
const Vec3 nozzle{-0.12, 1, 0.08};
const Vec3 tail_centre{0, 1, 0.2};
const Vec3 wing_root_front{-0.25, -0.12, 0.06};
const Vec3 wing_root_back{-0.26, 0.78, 0.06};
const Vec3 wing_tip_front{-1, 0.52, -0.06};
const Vec3 wing_tip_back{-0.96, 0.82, -0.06};
const Vec3 stripe_start{-0.68, 0.32, -0.02};
const Vec3 stripe_end{-0.7, 0.8, -0.02};

// The stripe points split the wing into an engine-coloured inner part and a striped outer part,
// two facets each.
const Facet left_half[] = {
    {nose, canopy_front, cheek, &HERO_HULL},
    {canopy_front, canopy_top, canopy_side, &GLASS},
    {canopy_top, canopy_back, canopy_side, &GLASS},
    {canopy_front, canopy_side, cheek, &HERO_HULL},
    {canopy_side, shoulder, cheek, &HERO_HULL},
    {canopy_side, canopy_back, shoulder, &HERO_HULL},
    {canopy_back, spine_end, shoulder, &HERO_HULL},
    {spine_end, hip, shoulder, &HERO_HULL},
    {spine_end, nozzle, hip, &HERO_ENGINE},
    {spine_end, tail_centre, nozzle, &HERO_ENGINE},
    {wing_root_front, stripe_start, wing_root_back, &HERO_ENGINE},
    {stripe_start, stripe_end, wing_root_back, &HERO_ENGINE},
    {stripe_start, wing_tip_front, stripe_end, &HERO_STRIPE},
    {wing_tip_front, wing_tip_back, stripe_end, &HERO_STRIPE},
};

} // namespace

std::vector<Facet> hero_ship_facets()
{
    // The buffer holds twice the left half, room for each facet and one more per facet.
    std::vector<Facet> whole(2 * std::size(left_half));
    // mirror_facets writes into the buffer and returns how many facets it wrote, and the vector is
    // trimmed to that count.
    whole.resize(static_cast<size_t>(mirror_facets(left_half, static_cast<int>(std::size(left_half)), whole.data())));
    return whole;
}
