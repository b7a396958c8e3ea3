#pragma once
// How the device can reach the network.

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// The host's driver tells. The desktop looks at the network interfaces: one other than loopback that is up
// and running and has an IPv4 or IPv6 address beyond link-local. Mobile-broadband interfaces (wwan*, ppp*,
// rmnet*) count as carrier data, any other as the local network, which wins when both are present. The
// browser counts being online as the local network.
NetworkReachability DetectNetworkReachability();
