#pragma once
// Opens a checked http, https or mailto link with the host's handler (desktop/: xdg-open; web/: a new
// browser tab). False, with the reason logged, when it could not be handed over.
#include <string>

bool OpenLink(const std::string& url);
