#pragma once
// The ad framework's configuration server, chosen by the app driver (`--ad-server URL|off`):
//   - nullopt: "off", no request is made (the default of headless runs and of tests);
//   - an empty text: no host is configured, the fetch is skipped (the window's default);
//   - otherwise the server's base URL, e.g. "http://127.0.0.1:8080".
#include <optional>
#include <string>

std::optional<std::string> AdServerHost();
void SetAdServerHost(std::optional<std::string> host);
