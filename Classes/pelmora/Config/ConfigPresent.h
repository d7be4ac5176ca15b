#pragma once
// The client's copy of the present box: the waiting presents ("account/present/listEx") or
// the received ones ("account/present/history"), split into the presents tab and the orbs
// tab. The receive and sale requests take what they dealt with out of it, so the screens
// redraw from it without fetching the list again.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigPresent : public ConfigBase {
public:
    static constexpr int kObjectTypeOrb = 7;

    // One present, copied by value into every list, cell and popup of the box.
    struct PresentInfo {
        std::int64_t presentId = 0;
        std::int64_t accountId = 0;
        std::string message;
        std::string messageDetail;
        int status = 0;
        int objectType = 0;
        std::int64_t objectId = 0;
        int count = 0;
        std::string countText = "0";
        bool possibility = false;
        std::string addDate;
        std::string updDate;
        std::string name;
        int cardRarity = 0;
        std::string fromName;
        std::int64_t fromDispCardId = 0;
        bool orbSubPresentFlg = false;
        std::int64_t fromPrinceStyleId = 0;
        int memoryPieceRarity = 0;

    private:
        friend class ConfigPresent;
        friend struct testsupport::TestAccess;
        static PresentInfo fromElement(const engine::ValueMap& element);
    };

    static ConfigPresent* getInstance();
    static void destroyInstance();
    ~ConfigPresent() override;

    // Only the list and the history (reqpath::ConfigPresent); any other sends nothing and returns false.
    bool sendTo(const std::string& apiPath, bool retry = false, bool directGet = false) override;
    bool isHistoryMode() const { return historyMode; }
    engine::ValueMap putBack() override;
    // A list longer than the page asked for is cut on the parsed reply, before it is read.
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;
    void setup(const engine::ValueMap& reply) override;

    void updatePresentList(const engine::ValueVector& elements);
    void updatePresentList();
    void erasePresent(std::int64_t presentId);
    void clearPresentList();
    std::vector<PresentInfo> getPresentList() const { return presentList; }
    std::vector<PresentInfo> getOrbList() const { return orbList; }
    // The tab lists without a copy, for a list read once per cell; valid until the next change.
    const std::vector<PresentInfo>& presents() const { return presentList; }
    const std::vector<PresentInfo>& orbs() const { return orbList; }
    bool isById(std::int64_t presentId) const;
    // The position among all presents and orbs, -1 when it is not held.
    int getPresentOffset(std::int64_t presentId) const;
    int getPresentCount() const { return presentCount; }
    int getOrbCount() const { return orbCount; }

private:
    // A date cut before its last ":" (hours and minutes kept); a text without one unchanged.
    static std::string cutSeconds(const std::string& date);
    std::vector<PresentInfo> allPresentList;
    std::vector<PresentInfo> presentList;
    std::vector<PresentInfo> orbList;
    bool historyMode = false;
    int presentCount = 0;
    int orbCount = 0;
};
