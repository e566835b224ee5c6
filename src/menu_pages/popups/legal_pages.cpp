/*
 * Gives each legal page's configured address, or, if that is empty, the plain path of the HTML
 * page in the resource folder.
 */
#include "menu_pages/popups/legal_pages.h"

#include "platform/io/resources.h"

namespace mosaria {
namespace {

std::string AddressOf(std::string_view configured, std::string_view localPage) {
    return configured.empty() ? (ResourceFolder() / localPage).string() : std::string(configured);
}

}  // namespace

std::string PrivacyPolicyAddress() {
    return AddressOf(MOSARIA_PRIVACY_URL, "legal/privacy.html");
}

std::string TermsOfUseAddress() {
    return AddressOf(MOSARIA_TERMS_URL, "legal/terms.html");
}

}  // namespace mosaria
