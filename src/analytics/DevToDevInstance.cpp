/*
 * Puts the calls that depend on the kind of phone behind one interface, and forwards each of them
 * to the shared `ProgressAnalytics` object. The phone classes differ only in the key pair that
 * they hand to their base when they are built.
 */
#include "analytics/DevToDevInstance.h"

#include "platform/base/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/online/analytics/ProgressAnalytics.h"

namespace vandoria {

using online::ProgressAnalytics;

void AnalyticsKeys::DeclareSettings(Settings& settings) {
    settings.Add("analytics-app", android.app, "The application id under which progress is reported");
    settings.Add("analytics-secret", android.secret, "The secret key that goes with that id");
}

void KeyedDevToDev::Initialize() {
    Static<ProgressAnalytics>().Initialize(keys.app, keys.secret);
}

void KeyedDevToDev::SetUserId(const std::string& userID) {
    Static<ProgressAnalytics>().SetUserId(userID);
}

void KeyedDevToDev::SetCurrentLevel(int level) {
    Static<ProgressAnalytics>().SetCurrentLevel(level);
}

void KeyedDevToDev::ApplicationVersion(const std::string& version) {
    Static<ProgressAnalytics>().SetApplicationVersion(version);
}

// The pair is copied here, so a key that changes after the construction does not reach
// `Initialize`.
AndroidDevToDev::AndroidDevToDev() : KeyedDevToDev(Static<AnalyticsKeys>().android) {}

IOSDevToDev::IOSDevToDev() : KeyedDevToDev(Static<AnalyticsKeys>().ios) {}

IDevToDev& DevToDevInstance::Get() {
    return *Static<DevToDevInstance>().instance;
}

}  // namespace vandoria
