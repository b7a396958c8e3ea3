// The browser says whether it is online; it does not say through what, which counts as the local
// network.
#include <emscripten.h>

#include "services/network_reachability.h"

NetworkReachability DetectNetworkReachability() {
    const int online = MAIN_THREAD_EM_ASM_INT({ return navigator.onLine ? 1 : 0; });
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
