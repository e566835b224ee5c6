#pragma once

#include "platform/core/event.h"

namespace mosaria {

/// Whether the tray shows two rows of pieces.
class SettingsGameManager {
public:
    SettingsGameManager();
    static SettingsGameManager& Instance();

    bool IsDoubleRow() const { return isDoubleRow_; }
    /// A change is stored at once.
    void SetIsDoubleRow(bool value);
    /// Switches to two rows for the first large puzzle ever played. Returns whether that changed anything.
    bool TryAutoEnableDoubleRowForLargePuzzle(int pieceCount);

    Event<bool> OnDoubleRowModeChanged;

private:
    bool isDoubleRow_;
};

}  // namespace mosaria
