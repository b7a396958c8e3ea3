#pragma once
// The ad framework's log texts: rich-text colour tags around the level and the network's name, and the
// guard that runs one adapter call and logs an exception it throws.
//
//   Guarded(adapter, "showing banner ad network", [&] { adapter.ShowBanner(...); });
//   // logs "<color=red><b>ERROR:</b></color> Exception Occured during showing banner ad network
//   //       <color=blue>AdmobAdsController</color>. Exeption: ..."
#include <exception>
#include <string>

#include "UlvaneAds/Scripts/AdNetworkBase.h"
#include "core/log.h"

inline const std::string kLogError = "<color=red><b>ERROR:</b></color> ";
inline const std::string kLogWarning = "<color=yellow><b>WARNING:</b></color> ";
inline const std::string kLogSuccess = "<color=green><b>SUCCESS:</b></color> ";

inline std::string Blue(const std::string& name) {
    return "<color=blue>" + name + "</color>";
}

// Runs one adapter call; false when it threw (logged).
template <class F>
bool Guarded(AdNetworkBase& adapter, const std::string& what, F&& call) {
    std::string text;
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "unknown exception";
    }
    Debug::Log(kLogError + "Exception Occured during " + what + " " + Blue(adapter.TypeName()) +
               ". Exeption: " + text);
    return false;
}
