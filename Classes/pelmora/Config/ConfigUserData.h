#pragma once
// The request object of the player-data loads: the reply's "result" holds the
// player's tables (group "user") as JSON text.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigUserData : public ConfigBase {
public:
    engine::ValueMap putBack() override { return {}; }
    // Reads the parsed reply directly, so the table text reaches the tables unchanged and
    // uncopied; false for no reply or one that is not an object.
    using ConfigBase::fromJSON;
    bool fromJSON(cJSON* document) override;
    void setupFromJSON(const cJSON* document);

    // Empty every player table before applying the reply's tables.
    bool _isClearTable = true;
    // Set when the reply has no "result" or its tables could not be applied.
    bool _isError = false;

private:
    void loadTables(const std::string& text);
};
