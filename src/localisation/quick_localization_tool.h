#pragma once

#include <string>
#include <string_view>

#include "localisation/localization_data.h"

namespace mosaria {

class Node;

/// For developers: finds the texts of a scene that do not follow the language.
class QuickLocalizationTool {
public:
    /// Gives each such text below the root a LocalizedText with a generated key.
    static void AddLocalizationToGameObject(Node& rootObject, std::string_view category = kCommonCategory);
    /// Lower case, with underscores for blanks, without punctuation, and at most 50 characters long.
    static std::string GenerateKeyFromText(std::string_view text);
    /// Logs them.
    static void CollectUnlocalizedTexts();
};

}  // namespace mosaria
