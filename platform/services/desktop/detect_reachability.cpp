// The desktop reads its network interfaces.
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string_view>

#include "services/network_reachability.h"

namespace {

// Link-local addresses (169.254/16, fe80::/10) come up on any connected cable, with or without a network.
bool IsRoutable(const sockaddr* address) {
    // The family says which structure the address really is, so it is read before either cast.
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        const uint32_t host = ntohl(v4->sin_addr.s_addr);
        // In host byte order the upper 16 bits are the first two octets: 169.254 is 0xA9FE.
        return (host >> 16) != 0xA9FE;
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        const uint8_t* bytes = v6->sin6_addr.s6_addr;
        // A /10 prefix covers the first byte and two bits of the second, so fe80 to febf all
        // match.
        return !(bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80);
    }
    return false;
}

bool IsCarrier(std::string_view name) {
    return name.starts_with("wwan") || name.starts_with("ppp") || name.starts_with("rmnet");
}

}  // namespace

NetworkReachability DetectNetworkReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    NetworkReachability found = NetworkReachability::NotReachable;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        // An interface can be listed without an address.
        if (!entry->ifa_addr || !IsRoutable(entry->ifa_addr)) continue;
        if (!IsCarrier(entry->ifa_name)) {
            found = NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
        // No break here: a later entry may still be a local network, which takes precedence.
        found = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    // Both ways out of the loop come through here, so the list is freed once.
    freeifaddrs(list);
    return found;
}
