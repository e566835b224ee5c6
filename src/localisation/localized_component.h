#pragma once

#include "platform/scene/node.h"

namespace mosaria {

/// The base of a component that keeps something in the current language for as long as it is shown.
class LocalizedComponent : public Component {
protected:
    /// Finds what it works on; logs a warning and returns false when that is missing.
    virtual bool Bind() = 0;
    virtual void Refresh() = 0;

private:
    void OnCreated() override { Initialize(); }
    void OnStart() override { Initialize(); }
    void OnShown() override;
    void Initialize();

    bool isInitialized_ = false;
};

}  // namespace mosaria
