#pragma once

#include "platform/core/routine.h"

namespace mosaria {

class RemoteConfig;
class ServiceSuite;

/// Brings the suite up and, when it is available, lets analytics events through. Its notifications are followed for
/// as long as `owner` is there. A suite that cannot start costs one entry in the log, and the game goes on without.
Routine StartServiceSuite(ServiceSuite* suite, const Owner* owner);

/// Fetches the remote values whatever their age, and activates them once they have arrived. Nothing calls it yet.
Routine FetchRemoteConfigNow(RemoteConfig* config);

}  // namespace mosaria
