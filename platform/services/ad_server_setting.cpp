/*
 * Holds one process-wide optional host text, nullopt until the setter first replaces it.
 */
#include "services/ad_server_setting.h"

namespace {
std::optional<std::string>& Host() {
    static std::optional<std::string> host;
    return host;
}
}  // namespace

std::optional<std::string> AdServerHost() {
    return Host();
}

void SetAdServerHost(std::optional<std::string> host) {
    Host() = std::move(host);
}
