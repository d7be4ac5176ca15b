#pragma once
// The downloadable files of each card (image archive, voice cue sheet and wave bank):
// their names and URLs, whether they must be fetched, the catalogue of what was
// downloaded (one JSON file per server environment), the protected cards, and the
// deletion passes that keep the card folder within its budget.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

class CardResourceManager : public engine::Ref {
public:
    enum CardResourceType { INVALID = 0, CPK = 1, ACB = 2, AWB = 3 };

    static CardResourceManager* getInstance();
    // Tests only: forget the instance (the next getInstance reads the catalogue again).
    static void destroyInstance();

    void init();
    void loadCatalog();
    // Replaces the catalogue file atomically; false when it could not be written.
    bool saveCatalog();

    static const char* getTypeString(CardResourceType type);
    std::string getFilename(std::int64_t cardId, CardResourceType type) const;
    std::string getUrl(std::int64_t cardId, CardResourceType type) const;

    bool isNeedToUpdate(std::int64_t cardId, CardResourceType type) {
        return isNeedToUpdateImpl(cardId, type);
    }
    bool isNeedToUpdateImpl(std::int64_t cardId, CardResourceType type);
    bool isNeedToUpdate();
    bool isExistCardResource(std::int64_t cardId, CardResourceType type);

    void updateCatalog(std::int64_t cardId, CardResourceType type);
    void removeNeedUpdateCache(std::int64_t cardId);
    void removeNeedUpdateCache();

    void setupForbiddenCardIdList();
    bool isDeleteTargetCardResource(std::int64_t cardId) const;

    std::int64_t getEquippedStylePrinceId(std::int64_t cardId) const;
    std::int64_t getStylePrinceIdFromCardId(std::int64_t cardId) const;
    void setDeleteTargetPrinceStyleIdList(std::int64_t cardId, std::vector<std::int64_t>& list) const;

    // Deletion passes: each stops once it has freed targetBytes and returns what it freed.
    std::vector<CardResourceType> pickUpDeleteTargetTypeList(std::int64_t cardId, bool keepSound) const;
    std::int64_t removeCardResource(std::int64_t cardId, const std::vector<CardResourceType>& types,
                                    bool& changed);
    std::int64_t deleteTemporaryCardResource(std::int64_t targetBytes, bool& changed);
    std::int64_t deleteWarehouseCardResource(std::int64_t targetBytes, bool& changed);
    std::int64_t deleteLowRareCardResource(std::int64_t targetBytes,
                                           const std::vector<std::string>& fileNames, bool& changed);
    void deleteAllCardResource(std::int64_t targetBytes, const std::vector<std::string>& fileNames,
                               bool& changed);
    std::int64_t deleteStylePrinceResource(std::int64_t cardId, std::vector<std::int64_t>& doneIds,
                                           bool& changed);
    void clearCache();
    void clearCacheAll();

    const engine::ValueMap& getCatalog() const { return catalog; }

private:
    friend struct testsupport::TestAccess;
    CardResourceManager() = default;

    std::int64_t firstFormId(std::int64_t cardId) const;
    std::int64_t rarityPass(std::int64_t targetBytes, const std::vector<std::string>& fileNames, int maxRare,
                            bool levelRule, bool& changed);

    std::string resourceDirectory;
    std::string catalogPath;
    engine::ValueMap catalog;
    std::vector<std::int64_t> forbiddenCardIds;
    std::vector<std::pair<std::int64_t, std::int64_t>> equippedStyles; // (style id, card id)
    std::map<std::pair<std::int64_t, CardResourceType>, bool> needUpdateCache;
};
