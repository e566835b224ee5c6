#pragma once

namespace mosaria {

/// Connects what a lower folder raises or asks for to the higher folder that answers it, for the whole run.
void ConnectFolders();

}  // namespace mosaria
