#pragma once

#include <string>
#include <typeinfo>

#include "platform/scene/node.h"

namespace mosaria {

/// The class name of a screen, which also names its node.
std::string ScreenName(const std::type_info& type);
/// "UI/Prefab/" followed by the name.
std::string ScreenPath(const std::type_info& type);

void RegisterScreen(const std::type_info& type, Template build);

/// Lets any canvas create a T on first use. `build` adds the T to the node that it is given.
///
///     RegisterScreen<SettingsPanel>(BuildSettingsPanel);
template <class T>
void RegisterScreen(Template build) {
    RegisterScreen(typeid(T), std::move(build));
}

/// The registered template, or else the one in the UI repository. Null, and logged, when there is neither.
const Template* FindScreenTemplate(const std::type_info& type);

}  // namespace mosaria
