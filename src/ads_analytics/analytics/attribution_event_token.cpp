/*
 * Finds attribution tokens in three tables that come from one configuration file and are kept as
 * `PerRun` state. If the file cannot be read the tables are empty, so each lookup finds nothing
 * and the game goes on.
 */
#include "ads_analytics/analytics/attribution_event_token.h"

#include "ads_analytics/configuration.h"
#include "platform/core/run_state.h"

namespace mosaria {
namespace {

using Tokens = std::map<std::string, std::string, std::less<>>;

struct TokenTables {
    Tokens events;
    Tokens playTime;
    Tokens levelComplete;

    static void Fields(auto& self, auto& field) {
        field("events", self.events);
        field("playTime", self.playTime);
        field("levelComplete", self.levelComplete);
    }
};

struct LoadedTokens {
    TokenTables tables = ReadConfiguration<TokenTables>("config/attribution_tokens");
};

// The member pointer picks the table. Keys are texts even where they stand for numbers: level 10
// is looked up as "10".
std::optional<std::string> FindToken(Tokens TokenTables::*table, std::string_view key) {
    const Tokens& tokens = PerRun<LoadedTokens>().tables.*table;
    const auto found = tokens.find(key);
    if (found == tokens.end()) return std::nullopt;
    return found->second;
}

}  // namespace

// A missing token becomes an empty text here, while the two lookups by number return none.
std::string NamedToken::Value() const {
    return FindToken(&TokenTables::events, eventName).value_or("");
}

std::optional<std::string> AttributionEventToken::GetLevelCompleteToken(int level) {
    return FindToken(&TokenTables::levelComplete, std::to_string(level));
}

std::optional<std::string> AttributionEventToken::GetPlayTimeToken(int minutes) {
    return FindToken(&TokenTables::playTime, std::to_string(minutes));
}

}  // namespace mosaria
