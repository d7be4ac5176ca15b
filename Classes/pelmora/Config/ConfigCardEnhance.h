#pragma once
// Prince training on the server: turning cards into material ("card/material/merge") and
// training a base prince with material princes ("card/enhance/exec"), with the training
// selection the prince screens keep in memory between scenes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/logic/TrainingSelection.h"
#include "Classes/zelklib/network/ConfigBase.h"

// The transport reports to the object itself; it passes every event on to the owner set
// with setDelegate, and tells the merge (sendMerge) whether the server took it.
class ConfigCardMaterial : public ConfigBase, private INetworkManager {
public:
    static const std::string& RequestTag;
    static ConfigCardMaterial* getInstance();
    static void destroyInstance();

    virtual std::vector<std::int64_t> getCardIds() const { return cardIds; }
    virtual void setCardIds(const std::vector<std::int64_t>& ids) { cardIds = ids; }
    // Not owned.
    void setDelegate(INetworkManager* delegate) override { _owner = delegate; }
    INetworkManager* getOwner() const { return _owner; }

    // The merge of CardMaterialLogic: sends ids, prunes the remembered training materials
    // of usedMaterialIds, and calls done(ok) when the reply or failure has come.
    bool sendMerge(const std::vector<std::int64_t>& ids, const std::vector<std::int64_t>& usedMaterialIds,
                   INetworkManager* delegate, std::function<void(bool)> done);

    engine::ValueMap putBack() override;
    // Not called for a failed request, so the result code is not consulted.
    void setup(const engine::ValueMap& reply) override;

    std::vector<std::int64_t> cardIds;

private:
    ConfigCardMaterial();
    void finish(bool ok);
    void failedForNow();

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& map) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;

    INetworkManager* _owner = nullptr;
    std::function<void(bool)> _done;
    // Set by sendMerge: the next body built takes the ids with it.
    bool _emptyIdsOnBuild = false;
};

class ConfigCardEnhance : public ConfigBase {
public:
    struct Result {
        int successType = 0;
        engine::ValueMap cardData;
        bool isSkillLevelUp = false;
        bool isLimitBreak = false;
        bool isNewStory = false;
    };

    // The selection of the training screen, kept across scenes, with the sort settings of the
    // screen's prince grid (configSort).
    class OnMemorySaveData : public trainingselection::Selection<OnMemorySaveData, ConfigSortPrince> {
    public:
        OnMemorySaveData();
        void setBaseUserCardId(std::int64_t id) { setBaseId(id); }
        void removeBaseUserCardId() { removeBaseId(); }
        // Never more entries of one card than the copies its row stands for.
        void addMaterialUserCardId(std::int64_t id, int count) { addMaterialCopies(id, count); }
        void removeMaterialUserCardIdByIndex(int index) { removeMaterialAt(index); }
        void removeSameMaterialUserCardId(std::int64_t id) { removeSameMaterial(id); }
        void removeAllMaterialUserCardId() { removeAllMaterials(); }
        bool isMaterialUserCardIdContain(std::int64_t id) const { return containsMaterial(id); }
        static const ConfigSortPrince& getDefaultConfigSort();
        // Drops a vanished or stored base (with the materials), and material entries beyond
        // what still exists outside the warehouse, keeping the order of the rest.
        void validate() { validateRows(); }

        std::int64_t baseUserCardId = 0;
        std::vector<std::int64_t> materialUserCardIds;

    private:
        friend class trainingselection::Selection<OnMemorySaveData, ConfigSortPrince>;
        static constexpr auto baseField() { return &OnMemorySaveData::baseUserCardId; }
        static constexpr auto materialsField() { return &OnMemorySaveData::materialUserCardIds; }
        static int copiesOf(std::int64_t userCardId);
        static int sameMaterialCount(std::int64_t userCardId, const std::vector<std::int64_t>& list);
        static bool keepsBase(std::int64_t userCardId);
        static int copiesKept(std::int64_t userCardId);
    };
    static OnMemorySaveData s_onMemorySaveData;

    static const std::string& getUrl();
    bool sendTo(std::int64_t baseUserCardId, const std::vector<std::int64_t>& materialUserCardIds);
    using ConfigBase::sendTo;

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t baseUserCardId = 0;
    std::vector<std::int64_t> materialUserCardIds; // one entry per copy used
    Result result;
};
