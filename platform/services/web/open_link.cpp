// The browser opens links in a new tab, without giving it a hold on this page.
#include <emscripten.h>

#include "services/open_link.h"

bool OpenLink(const std::string& url) {
    MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
}
