#pragma once

#include <string>

namespace mosaria {

// The addresses that the build was configured with (MOSARIA_PRIVACY_URL, MOSARIA_TERMS_URL), or else the pages that
// come with the game.

std::string PrivacyPolicyAddress();
std::string TermsOfUseAddress();

}  // namespace mosaria
