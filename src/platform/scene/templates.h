#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace mosaria {

/// Makes a template findable by its path, such as "UI/Prefab/ToastPopup", for the rest of the run. A scene is a
/// template too, registered under the scene's name.
void RegisterTemplate(std::string path, Template build);

/// Null when nothing is registered under `path`.
const Template* FindTemplate(std::string_view path);

}  // namespace mosaria
