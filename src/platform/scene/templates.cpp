/*
 * Keeps one table of templates per run, where registering a path again replaces its template.
 */
#include "platform/scene/templates.h"

#include <map>

#include "platform/core/run_state.h"

namespace mosaria {
namespace {

struct Templates {
    std::map<std::string, Template, std::less<>> byPath;
};

}  // namespace

void RegisterTemplate(std::string path, Template build) {
    PerRun<Templates>().byPath.insert_or_assign(std::move(path), std::move(build));
}

const Template* FindTemplate(std::string_view path) {
    const auto& byPath = PerRun<Templates>().byPath;
    const auto found = byPath.find(path);
    // The pointer outlives later registrations, because a map does not move its elements.
    return found == byPath.end() ? nullptr : &found->second;
}

}  // namespace mosaria
