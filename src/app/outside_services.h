#pragma once

namespace mosaria {

struct LaunchOptions;

/// Gives the run what a phone would reach over the network: content, analytics, attribution, consent and ads. Apart
/// from a content server that `options` name, all are stand-ins on this machine.
void ProvideOutsideServices(const LaunchOptions& options);

}  // namespace mosaria
