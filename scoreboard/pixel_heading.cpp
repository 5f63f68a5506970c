/*
 * Draws text as a single SVG path with one unit square for each inked glyph pixel. Characters are
 * laid left to right with a one-pixel gap. The viewBox is as wide as the drawn letters and
 * GLYPH_ROWS high.
 */
#include "pixel_heading.h"

#include "glyphs.h"
#include "text_escape.h"

// One pixel between characters, as the game's font spaces them.
constexpr int LETTER_GAP = 1;

std::string pixel_heading(std::string_view text, std::string_view css_class)
{
    std::string path;
    int x = 0;
    for (const char c : text) {
        const Glyph& glyph = glyph_for(c);
        const int width = glyph_width(glyph);
        for (int row = 0; row < GLYPH_ROWS; row++)
            for (int column = 0; column < width; column++)
                if (glyph_ink(glyph, column, row))
                    path += "M" + std::to_string(x + column) + " " + std::to_string(row) + "h1v1h-1z";
        x += width + LETTER_GAP;
    }
    // The gap after the last character is dropped. Two glyphs 3 wide leave x at 8, so the width is
    // 7. Empty text gives 0.
    const int width = x > 0 ? x - LETTER_GAP : 0;
    // Escaped once and used both as the aria-label attribute and as the title element's text.
    const std::string label = html_escaped(text);
    return "<svg class=\"" + html_escaped(css_class) + "\" role=\"img\" aria-label=\"" + label +
           "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(GLYPH_ROWS) +
           "\" shape-rendering=\"crispEdges\"><title>" + label + "</title><path d=\"" + path + "\"/></svg>";
}
