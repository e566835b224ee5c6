/*
 * Links a screen's type to the template that builds it. Registering and finding both derive their
 * key through ScreenPath, so a type registered here is found under the same path.
 */
#include "ui_framework/menu/screen_registry.h"

#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/scene/templates.h"
#include "services/settings/data_handler.h"

namespace mosaria {

std::string ScreenName(const std::type_info& type) {
    return TypeName(type);
}

std::string ScreenPath(const std::type_info& type) {
    return "UI/Prefab/" + ScreenName(type);
}

void RegisterScreen(const std::type_info& type, Template build) {
    RegisterTemplate(ScreenPath(type), std::move(build));
}

const Template* FindScreenTemplate(const std::type_info& type) {
    const Template* build = FindTemplate(ScreenPath(type));
    // A registered template takes precedence over the repository, which is skipped while there is
    // no DataHandler.
    if (!build && DataHandler::Instance()) build = DataHandler::Instance()->uiRepository.GetOverlay(type);
    if (!build)
        LogError("Failed to find prefab for {} at path '{}' or in UIRepository.", ScreenName(type), ScreenPath(type));
    return build;
}

}  // namespace mosaria
