#pragma once
// The player's support decks by account, filled by "card/support/list"; not a table of the
// user-data loads. Every answer is a copy. The slot look-ups find a slot's prince by its
// card's attribute (slot n is attribute n).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/zelklib/data/IGameDataRepository.h"

class TUserSupportDao : public IGameDataRepository {
public:
    static TUserSupportDao* getInstance();
    static void destroyInstance();
    ~TUserSupportDao() override = default;

    static std::vector<TUserSupport> selectAll();
    static std::vector<TUserSupport> select(const std::function<bool(const TUserSupport&)>& accept);
    // A default row (account 0, no entries) when there is none.
    static TUserSupport selectById(std::int64_t accountId);
    static std::vector<TUserSupport> selectDataByAccountId(std::int64_t accountId);
    static bool isById(std::int64_t accountId);
    static void updateEntity(const TUserSupport& row);
    static void deleteEntity(const TUserSupport& row);
    // A JSON array (or object) of rows; the first row of an account stays. The flags do
    // nothing: the table is always replaced.
    void resetEntities(const cJSON* rows, bool, bool) override;

    // 1-5 for slots 1-5, 0 otherwise.
    static int getSupportCardAttr(int slotNo);
    // The master card id of the slot's prince, -1 without one.
    static std::int64_t getSupportCardId(int slotNo);
    // The slot's prince's user card id, -1 without one.
    static std::int64_t getSupportUserCardId(int slotNo);
    // Its position in its row's list, 0 without one.
    static int getSupportUserCardIdPos(int slotNo);
    // The memory piece paired with the slot's prince in that account's row, 0 when none.
    static std::int64_t getSupportCardIdMemoryPiece(int slotNo, std::int64_t accountId);

private:
    TUserSupportDao() = default;
    std::map<std::int64_t, TUserSupport> _rows;
};
