/*
 * Records a frame's drawing by giving the frame buffer's bitmaps a copy of the library's drawing
 * table. The copy's hooked entries log each outermost call, with its arguments by value and an
 * index into a deduplicated list of drawing and clipping states, and then forward it to the
 * library. The destructor restores the library's table, and replay puts back any ground rows and
 * makes the calls again.
 */
#include "draw_recording.h"

#include "display/playfield.h"

#include <allegro/internal/aintern.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <tuple>

namespace {

// The frame buffer's bitmaps share the library's table of drawing entries;
// while recording they get a copy whose drawing entries note each call
// before making it.
const GFX_VTABLE* library_entries;
// A copy of the library's table, so entries that install_hooks leaves alone still go straight to
// the library.
GFX_VTABLE recording_entries;
FrameRecording* recording;
// The frame buffer as the recording found it.
const std::vector<unsigned char>* picture_before;
// A recorded call may make others through the same table (a filled circle
// is a run of horizontal spans): those are the library's own doing.
int depth;

DrawingMode current_drawing()
{
    return {_drawing_mode, _drawing_pattern, _drawing_x_anchor, _drawing_y_anchor, color_map};
}

// drawing_mode takes no colour map and runs only when a field differs, so color_map is assigned
// separately every time.
void use_drawing(const DrawingMode& drawing)
{
    if (!(current_drawing() == drawing))
        drawing_mode(drawing.mode, drawing.pattern, drawing.x_anchor, drawing.y_anchor);
    color_map = drawing.colours;
}

// Linear search with append: two hlines under one mode and clip share an index. It runs before the
// library draws, so the clip it reads is the one the call met.
std::uint16_t state_index(BITMAP* target)
{
    const DrawState state{current_drawing(), target,     target->clip, target->cl,
                          target->ct,        target->cr, target->cb};
    std::vector<DrawState>& states = recording->states;
    const auto known = std::find(states.begin(), states.end(), state);
    if (known != states.end())
        return static_cast<std::uint16_t>(known - states.begin());
    states.push_back(state);
    return static_cast<std::uint16_t>(states.size() - 1);
}

// Copies through line[] because rows need not be contiguous, w bytes a row: a 4x2 buffer gives 8
// bytes, with row 1 at offset 4.
std::vector<unsigned char> rows()
{
    std::vector<unsigned char> picture(static_cast<size_t>(frame_buffer->w) * frame_buffer->h);
    for (int y = 0; y < frame_buffer->h; y++)
        std::memcpy(&picture[static_cast<size_t>(y) * frame_buffer->w], frame_buffer->line[y], frame_buffer->w);
    return picture;
}

// Acts only before the first recorded call. If the buffer already differs from the constructor's
// snapshot, it was written without the table, and that picture becomes the ground.
void note_ground()
{
    if (!recording->calls.empty())
        return;
    std::vector<unsigned char> now = rows();
    if (now != *picture_before)
        recording->ground = std::move(now);
}

// The arguments were made by placement new in the byte array, hence std::launder.
template <typename Arguments>
const Arguments& kept(const DrawCall& call)
{
    return *std::launder(reinterpret_cast<const Arguments*>(call.arguments));
}

// One drawing entry: `Target` is which argument is drawn on (a blit's is
// its second).
template <auto Member, int Target, typename = decltype(Member)>
struct Hook;

// Takes the parameter types from the member's function-pointer type; the tuple keeps the arguments
// by value.
template <auto Member, int Target, typename... Args>
struct Hook<Member, Target, void (*GFX_VTABLE::*)(Args...)> {
    using Entry = void (*)(Args...);
    using Arguments = std::tuple<Args...>;
    static_assert(sizeof(Arguments) <= sizeof(DrawCall::arguments));

    static void invoke(const DrawCall& call)
    {
        std::apply(reinterpret_cast<Entry>(call.entry), kept<Arguments>(call));
    }

    // note_ground must come before emplace_back, as it only acts while calls is empty. depth is
    // raised around the library call so the calls it makes through the hooked table are not
    // recorded again.
    static void record(Args... args)
    {
        const Entry entry = library_entries->*Member;
        if (depth == 0) {
            note_ground();
            DrawCall& call = recording->calls.emplace_back();
            call.invoke = invoke;
            call.entry = reinterpret_cast<void (*)()>(entry);
            new (call.arguments) Arguments(args...);
            call.state = state_index(std::get<Target>(std::tie(args...)));
        }
        depth++;
        entry(args...);
        depth--;
    }

    static void install() { recording_entries.*Member = record; }
};

// A polygon's corners live in its caller's array, so they are kept by value.
struct PolygonArguments {
    static constexpr int MOST_CORNERS = 6;
    BITMAP* target;
    int corners;
    int colour;
    int points[MOST_CORNERS * 2];
};
static_assert(sizeof(PolygonArguments) <= sizeof(DrawCall::arguments));

void invoke_polygon(const DrawCall& call)
{
    const PolygonArguments& a = kept<PolygonArguments>(call);
    library_entries->polygon(a.target, a.corners, a.points, a.colour);
}

// A 7-corner polygon throws length_error before any call is appended. Otherwise corners*2 ints are
// copied, and replay goes through the library's polygon entry.
void record_polygon(BITMAP* target, int corners, const int* points, int colour)
{
    if (depth == 0) {
        note_ground();
        if (corners > PolygonArguments::MOST_CORNERS)
            throw std::length_error("a polygon with more corners than a recording keeps");
        DrawCall& call = recording->calls.emplace_back();
        call.invoke = invoke_polygon;
        auto* kept_arguments = new (call.arguments) PolygonArguments{target, corners, colour, {}};
        std::copy_n(points, corners * 2, kept_arguments->points);
        call.state = state_index(target);
    }
    depth++;
    library_entries->polygon(target, corners, points, colour);
    depth--;
}

// The table is copied whole first. The second template argument is the target's position, 1 for
// blits, whose destination follows the source.
void install_hooks()
{
    recording_entries = *library_entries;
    Hook<&GFX_VTABLE::putpixel, 0>::install();
    Hook<&GFX_VTABLE::vline, 0>::install();
    Hook<&GFX_VTABLE::hline, 0>::install();
    Hook<&GFX_VTABLE::hfill, 0>::install();
    Hook<&GFX_VTABLE::line, 0>::install();
    Hook<&GFX_VTABLE::fastline, 0>::install();
    Hook<&GFX_VTABLE::rectfill, 0>::install();
    Hook<&GFX_VTABLE::triangle, 0>::install();
    Hook<&GFX_VTABLE::rect, 0>::install();
    Hook<&GFX_VTABLE::circle, 0>::install();
    Hook<&GFX_VTABLE::circlefill, 0>::install();
    Hook<&GFX_VTABLE::ellipse, 0>::install();
    Hook<&GFX_VTABLE::ellipsefill, 0>::install();
    Hook<&GFX_VTABLE::arc, 0>::install();
    Hook<&GFX_VTABLE::draw_sprite, 0>::install();
    Hook<&GFX_VTABLE::draw_256_sprite, 0>::install();
    Hook<&GFX_VTABLE::draw_sprite_v_flip, 0>::install();
    Hook<&GFX_VTABLE::draw_sprite_h_flip, 0>::install();
    Hook<&GFX_VTABLE::draw_sprite_vh_flip, 0>::install();
    Hook<&GFX_VTABLE::draw_sprite_ex, 0>::install();
    Hook<&GFX_VTABLE::draw_trans_sprite, 0>::install();
    Hook<&GFX_VTABLE::draw_lit_sprite, 0>::install();
    Hook<&GFX_VTABLE::draw_rle_sprite, 0>::install();
    Hook<&GFX_VTABLE::draw_trans_rle_sprite, 0>::install();
    Hook<&GFX_VTABLE::draw_lit_rle_sprite, 0>::install();
    Hook<&GFX_VTABLE::draw_character, 0>::install();
    Hook<&GFX_VTABLE::draw_glyph, 0>::install();
    Hook<&GFX_VTABLE::pivot_scaled_sprite_flip, 0>::install();
    Hook<&GFX_VTABLE::clear_to_color, 0>::install();
    Hook<&GFX_VTABLE::blit_from_memory, 1>::install();
    Hook<&GFX_VTABLE::blit_to_self, 1>::install();
    Hook<&GFX_VTABLE::blit_to_self_forward, 1>::install();
    Hook<&GFX_VTABLE::blit_to_self_backward, 1>::install();
    Hook<&GFX_VTABLE::masked_blit, 1>::install();
    Hook<&GFX_VTABLE::do_stretch_blit, 1>::install();
    recording_entries.polygon = record_polygon;
}

// Only these three bitmaps get the swapped table; other bitmaps draw unrecorded.
void use_entries(const GFX_VTABLE* entries)
{
    // display[0] is the frame buffer itself.
    for (BITMAP* bitmap : {frame_buffer, display[1], display_whole})
        bitmap->vtable = const_cast<GFX_VTABLE*>(entries);
}

// cr and cb lie one past the clipped area while set_clip_rect takes inclusive bounds, hence the
// minus one. The flag is compared afterwards, so it ends as recorded.
void apply(const DrawState& state)
{
    use_drawing(state.drawing);
    BITMAP* target = state.target;
    if (target->cl != state.left || target->ct != state.top || target->cr != state.right ||
        target->cb != state.bottom) {
        set_clip_rect(target, state.left, state.top, state.right - 1, state.bottom - 1);
    }
    if (target->clip != state.clip)
        set_clip_state(target, state.clip);
}

} // namespace

// Only the first recorder takes the library's table from frame_buffer. The snapshot is taken
// before the entries are swapped, and the hooks then append to into.
DrawRecorder::DrawRecorder(FrameRecording& into)
{
    if (!library_entries) {
        library_entries = frame_buffer->vtable;
        install_hooks();
    }
    before_ = rows();
    picture_before = &before_;
    recording = &into;
    use_entries(&recording_entries);
}

// Restores the library's table first, so later drawing, replay included, goes unrecorded.
DrawRecorder::~DrawRecorder()
{
    use_entries(library_entries);
    recording = nullptr;
}

// applied starts at -1, which no uint16 index equals, so the first call applies its state and
// later ones only on a change. Only the drawing mode and colour map are put back; clipping stays
// as the last state left it.
void replay(const FrameRecording& frame)
{
    const DrawingMode before = current_drawing();
    if (!frame.ground.empty())
        for (int y = 0; y < frame_buffer->h; y++)
            std::memcpy(frame_buffer->line[y], &frame.ground[static_cast<size_t>(y) * frame_buffer->w],
                        frame_buffer->w);
    int applied = -1;
    for (const DrawCall& call : frame.calls) {
        if (call.state != applied) {
            apply(frame.states[call.state]);
            applied = call.state;
        }
        call.invoke(call);
    }
    use_drawing(before);
}

std::uint64_t picture_hash()
{
    // FNV-1a over the rows, eight bytes at a time.
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < frame_buffer->h; y++) {
        const unsigned char* row = frame_buffer->line[y];
        for (int x = 0; x + 8 <= frame_buffer->w; x += 8) {
            std::uint64_t word;
            std::memcpy(&word, row + x, sizeof word);
            hash = (hash ^ word) * 1099511628211ull;
        }
    }
    return hash;
}
