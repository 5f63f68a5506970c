#include "desktop/window_identity.h"

#include <allegro.h>

// The library's X window hooks, which its headers leave out.
extern "C" {
extern void* allegro_icon;
void xwin_set_window_name(const char* name, const char* group);
}

void name_window_before_start(const char** icon_pixmap)
{
    // The library only reads the pixmap.
    allegro_icon = const_cast<char**>(icon_pixmap);
    xwin_set_window_name(WINDOW_RESOURCE_NAME, WINDOW_CLASS);
}

void title_window()
{
    set_window_title(WINDOW_TITLE);
}
