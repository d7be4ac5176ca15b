#pragma once
// The one prince evolution: what the evolution screens chose (base, target, materials,
// list sort) and what the evolution reply produced, read by the animation screen.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPrinceEvolution : public ConfigBase {
public:
    // Created on first use; kept for the run (tests drop it between cases).
    static ConfigPrinceEvolution* getInstance();
    static void destroyInstance();
    // "card/evolution/exec"
    static const std::string& RequestTag;

    virtual CardListViewSortType getSortType() const { return sortType; }
    virtual void setSortType(CardListViewSortType type) { sortType = type; }
    virtual engine::ValueMap& getTransmigrationCardResult() { return transmigrationCardResult; }
    virtual bool getIsOpenStory() const { return isOpenStory; }
    virtual std::int64_t getBaseCardId() const { return baseCardId; }
    virtual void setBaseCardId(std::int64_t id) { baseCardId = id; }
    virtual std::int64_t getTransCardId() const { return transCardId; }
    virtual void setTransCardId(std::int64_t id) { transCardId = id; }
    virtual engine::ValueVector getMatCardList() const { return matCardList; }
    virtual void setMatCardList(const engine::ValueVector& list) { matCardList = list; }
    virtual bool getMeetPrinceCompFlg() const { return meetPrinceCompFlg; }
    virtual void setMeetPrinceCompFlg(bool flag) { meetPrinceCompFlg = flag; }
    virtual std::vector<std::int64_t>& gethideoutVoiceList() { return hideoutVoiceList; }

    // Called by the reply handling for each evolved card: the card joins the hideout-voice
    // list once per call when some hideout action opens with it.
    void checkHideoutVoivceOpen(std::int64_t cardId);

    engine::ValueMap putBack() override;
    // Writes the evolved card, the spent materials, book, favourite, gold and story rows.
    void setup(const engine::ValueMap& reply) override;
    // Drops the material list and the result map; ids and flags stay.
    void clearUnusedData();

protected:
    ConfigPrinceEvolution() = default;

    CardListViewSortType sortType = CardListViewSortType::Level;
    engine::ValueMap transmigrationCardResult;
    bool isOpenStory = false;
    std::int64_t baseCardId = 0;
    std::int64_t transCardId = 0;
    engine::ValueVector matCardList;
    bool meetPrinceCompFlg = false;
    std::vector<std::int64_t> hideoutVoiceList;
};
