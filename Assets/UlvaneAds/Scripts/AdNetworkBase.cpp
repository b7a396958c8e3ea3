/*
 * Logs impressions and turns failed loads into delayed retries: with maxRecheckCount 3, failures
 * one to three each schedule one.
 */
#include "UlvaneAds/Scripts/AdNetworkBase.h"

#include "core/log.h"

void AdNetworkBase::RecordImpression() {
    Debug::Log("Recording ad impression for " + TypeName());
}

void AdNetworkBase::RecheckAfterFailure(int& failures, std::function<void()> load) {
    ++failures;
    if (!recheckAfterLoadFailed || failures > maxRecheckCount || !schedule) return;
    schedule(recheckInterval, WhileAlive(std::move(load)));
}
