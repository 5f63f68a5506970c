#pragma once

#include <string>
#include <string_view>

// Text in the game's own lettering, as an inline SVG of square pixels that
// scales with the page and stays crisp. `label` is what it says to those
// who do not see it.
std::string pixel_heading(std::string_view text, std::string_view css_class);
