#pragma once
// The login interstitials still to be shown, lowest priority first, and the two
// requests around them.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigLoginJack : public ConfigBase {
public:
    struct LoginjackPrinceInfo {
        int seq = 0;
        std::string text;
        std::int64_t cardId = 0;
        std::int64_t voiceId = 0;
    };
    struct LoginjackMemopiInfo {
        int seq = 0;
        std::string text;
        std::int64_t memoryPieceId = 0;
    };
    struct LoginjackInfo {
        int loginjackId = 0;
        std::string openingText;
        std::string backgroundImageId;
        std::string closingImageId;
        std::string closingBackgroundImageId;
        std::vector<LoginjackPrinceInfo> princeList;
        std::vector<LoginjackMemopiInfo> memopiList;
        int priority = 0;
    };

    static const std::string& API_LOGINJACK_SHOW; // "loginjack/show"
    static constexpr const char* API_LOGINJACK_SHOW_FINISH = "loginjack/show/finish";
    static const LoginjackInfo NullObject;

    static ConfigLoginJack* getInstance();
    static void destroyInstance();

    ~ConfigLoginJack() override;
    void setup(const engine::ValueMap& reply) override;
    // Refills the list from a map holding "loginjackList"; an empty list keeps what is held.
    void setupLoginJack(const engine::ValueMap& map);
    engine::ValueMap putBack() override;
    bool sendTo(const std::string& apiPath, bool retry = false, bool directGet = false) override;

    bool isExistLoginjack() const { return !loginjackList.empty(); }
    const LoginjackInfo& getLoginjack() const;
    bool isExistPrince() const { return !getLoginjack().princeList.empty(); }
    bool isExistMemopi() const { return !getLoginjack().memopiList.empty(); }
    bool isExistOpening() const { return !getLoginjack().openingText.empty(); }
    bool isValidLoginjack() const { return getLoginjack().loginjackId > 0; }

    std::vector<LoginjackInfo> loginjackList;

private:
    ConfigLoginJack() = default;
    // The body of the finish request in flight: built once, so a deferred send that
    // builds it again names the same interstitial and removes nothing more.
    bool finishBodyBuilt = false;
    engine::ValueMap finishBody;
};
