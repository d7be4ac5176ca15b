#pragma once
// Memory-piece training on the server ("piece/enhance/exec"): a base piece fed with
// material pieces, with the training selection the screen keeps for the run of the app.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/logic/TrainingSelection.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigMemopiEnhance : public ConfigBase {
public:
    // The trained piece's values before and after; "upper" values are the increase.
    struct EnhanceMemoryPiece {
        std::int64_t userMemoryPieceId = 0;
        std::int64_t memoryPieceId = 0;
        int beforeHp = 0, afterHp = 0, upperHp = 0;
        int beforeAttack = 0, afterAttack = 0, upperAttack = 0;
        int beforeRecovery = 0, afterRecovery = 0, upperRecovery = 0;
        int beforeMaxLevel = 0, afterMaxLevel = 0;
        int beforeExp = 0, afterExp = 0, upperExp = 0;
        int beforeLevel = 0, afterLevel = 0, upperLevel = 0;
        int beforeLimitBreakCount = 0, afterLimitBreakCount = 0;
        bool isMax = false;
        bool isLimitBreak = false;
        bool isOpenStory = false;
        bool isExtraSkill = false;
        std::int64_t beforeSpecialSkillId = 0, afterSpecialSkillId = 0;
    };
    struct Result {
        int successType = 0; // 2 super success, 1 big success, else success
        EnhanceMemoryPiece enhanceMemoryPiece;
    };

    // The selection of the training screen, kept for the run of the app (never saved), with
    // the sort settings of the screen's memory-piece grid (configSort).
    class OnMemorySaveData : public trainingselection::Selection<OnMemorySaveData, ConfigSortMemopi> {
    public:
        OnMemorySaveData();
        const ConfigSortMemopi& getDefaultConfigSort() const;
        // 0 or less clears the base and the materials; another base keeps the materials.
        void setBaseUserMemoryPieceId(std::int64_t id) { setBaseId(id); }
        void removeBaseUserMemoryPieceId() { removeBaseId(); }
        // Never more entries of one row than its memoryPieceCount.
        void addMaterialUserMemoryPieceId(std::int64_t id, int count) { addMaterialCopies(id, count); }
        void removeMaterialUserMemoryPieceIdByIndex(int index) { removeMaterialAt(index); }
        void removeSameMaterialUserMemoryPieceId(std::int64_t id) { removeSameMaterial(id); }
        void removeAllMaterialUserMemoryPieceId() { removeAllMaterials(); }
        bool isMaterialUserMemoryPieceIdContain(std::int64_t id) const { return containsMaterial(id); }
        // Drops a base the player no longer owns (with the materials) and material entries
        // beyond the copies the player still has, keeping the order of the rest.
        void validate() { validateRows(); }

        std::int64_t baseUserMemoryPieceId = 0;
        std::vector<std::int64_t> materialUserMemoryPieceIdList;

    private:
        friend class trainingselection::Selection<OnMemorySaveData, ConfigSortMemopi>;
        static constexpr auto baseField() { return &OnMemorySaveData::baseUserMemoryPieceId; }
        static constexpr auto materialsField() { return &OnMemorySaveData::materialUserMemoryPieceIdList; }
        static int copiesOf(std::int64_t userMemoryPieceId);
        static int sameMaterialCount(std::int64_t userMemoryPieceId, const std::vector<std::int64_t>& list);
        static bool keepsBase(std::int64_t userMemoryPieceId);
        static int copiesKept(std::int64_t userMemoryPieceId);
    };
    static OnMemorySaveData s_onMemorySaveData;

    static ConfigMemopiEnhance* create();
    ConfigMemopiEnhance() = default;
    ~ConfigMemopiEnhance() override = default;

    static const std::string& getUrl();
    bool sendTo(std::int64_t baseUserMemoryPieceId, const std::vector<std::int64_t>& materials);
    using ConfigBase::sendTo;

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    // A reply that setup refused reaches the delegate as a connection error.
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;

    std::int64_t baseUserMemoryPieceId = 0;
    std::vector<std::int64_t> materialUserMemoryPieceIdList; // one entry per copy used
    Result result;

private:
    bool _replyRefused = false;
};
