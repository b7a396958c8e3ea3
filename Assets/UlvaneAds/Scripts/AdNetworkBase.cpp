#include "UlvaneAds/Scripts/AdNetworkBase.h"

#include "core/log.h"

void AdNetworkBase::RecordImpression() {
    Debug::Log("Recording ad impression for " + TypeName());
}
