// The key prompts: which held key is bound, the keys that are refused, and
// the pacing that keeps one held key from answering several prompts at once.
#include "held_keys_fixture.h"

#include "core/player_state.h"
#include "desktop/desktop_controls.h"
#include "frontend/key_redefinition.h"
#include "frontend/menu_state.h"
#include "game/settings.h"

namespace {

// The fire binding, which the prompts write through this pointer.
int* const FIRE = &bindings.key_fire;
// 0 stands for "no key bound" in bindings, and NEVER for "not answered" in tick counts.
constexpr int UNBOUND = 0;
constexpr int NEVER = 0;

class KeyPrompt : public HeldKeys {
protected:
    void SetUp() override
    {
        HeldKeys::SetUp();
        // The prompts write the global bindings and pause key, so both are saved here and put back
        // in TearDown.
        saved_bindings = bindings;
        saved_pause = desktop_controls.key_pause;
    }
    void TearDown() override
    {
        bindings = saved_bindings;
        desktop_controls.key_pause = saved_pause;
        HeldKeys::TearDown();
    }

    // The tick (from 1) on which the prompt for `binding` is answered, or
    // NEVER within the given ticks.
    int answer_tick(int* binding, const KeyFrames& ticks)
    {
        // Each tick holds that tick's keys, then runs the prompt once; the returned tick counts
        // from 1.
        for (size_t tick = 0; tick < ticks.size(); tick++) {
            hold(ticks[tick]);
            if (prompt_tick(binding))
                return static_cast<int>(tick) + 1;
        }
        return NEVER;
    }

    KeyBindings saved_bindings{};
    int saved_pause = 0;
};

struct PromptCase {
    const char* what;
    int key_delay_before;
    KeyFrames ticks;
    int answered_on;
    int bound;
};

TEST_F(KeyPrompt, BindsTheHighestHeldKeyUnlessItIsRefused)
{
    const PromptCase cases[] = {
        {"a key pressed at a ready prompt binds at once", 0, held(1, {KEY_Q}), 1, KEY_Q},
        {"of two held keys the higher scancode wins", 0, held(1, {KEY_A, KEY_SPACE}), 1, KEY_SPACE},
        {"the highest scancode of the key array can be bound", 0, held(1, {KEY_CAPSLOCK}), 1, KEY_CAPSLOCK},
        {"a key held from the last answer binds after ten ticks", 10, held(12, {KEY_Q}), 10, KEY_Q},
        {"Esc is refused", 0, held(40, {KEY_ESC}), NEVER, UNBOUND},
        {"Enter is refused", 0, held(40, {KEY_ENTER}), NEVER, UNBOUND},
        {"keypad Enter is refused", 0, held(40, {KEY_ENTER_PAD}), NEVER, UNBOUND},
        {"Enter refused hides a lower key held with it", 0, held(40, {KEY_ENTER, KEY_A}), NEVER, UNBOUND},
        {"a refused key makes the keys held after it wait seven ticks", 0,
         held(1, {KEY_ESC}) + held(10, {KEY_Q}), 8, KEY_Q},
        {"after a refused key is released the next key binds at once", 0,
         held(1, {KEY_ESC}) + held(1, {}) + held(1, {KEY_Q}), 3, KEY_Q},
        {"nothing held binds nothing", 0, held(40, {}), NEVER, UNBOUND},
    };
    for (const PromptCase& c : cases) {
        *FIRE = UNBOUND;
        // key_delay is global and carries over from the last answer, so each case sets it first.
        key_delay = c.key_delay_before;
        EXPECT_EQ(answer_tick(FIRE, c.ticks), c.answered_on) << c.what;
        EXPECT_EQ(bindings.key_fire, c.bound) << c.what;
    }
}

TEST_F(KeyPrompt, OneKeyHeldAnswersEveryPromptInTurnEveryTenTicks)
{
    key_delay = 10; // as the menu opens the prompts
    for (const KeySetting& setting : key_settings) {
        *setting.binding = UNBOUND;
        // Each prompt answers on tick 10, which shows that an answer sets the delay back to 10 for
        // the next prompt.
        EXPECT_EQ(answer_tick(setting.binding, held(20, {KEY_M})), 10) << setting.name;
        EXPECT_EQ(*setting.binding, KEY_M) << setting.name;
    }
}

TEST(KeyAllowed, RefusesEscAndBothEnterKeysAndDelaysAfterARefusal)
{
    struct Case {
        int scancode;
        bool allowed;
        int key_delay_after;
    };
    const Case cases[] = {
        {KEY_ESC, false, 7}, {KEY_ENTER, false, 7}, {KEY_ENTER_PAD, false, 7},
        {KEY_SPACE, true, 3}, {KEY_Z, true, 3},     {KEY_CAPSLOCK, true, 3},
    };
    for (const Case& c : cases) {
        // An allowed key leaves the delay at 3; a refused one sets it to 7.
        key_delay = 3;
        EXPECT_EQ(key_allowed(c.scancode), c.allowed) << c.scancode;
        EXPECT_EQ(key_delay, c.key_delay_after) << c.scancode;
    }
}

} // namespace
