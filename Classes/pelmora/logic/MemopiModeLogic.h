#pragma once
// Memory mode: the two saved selections of five pieces, the random picks and two flags,
// all kept in the settings store.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/core/MemopiModeSelection.h"

class MemopiModeLogic {
public:
    MemopiModeLogic() = delete;
    static constexpr const char* kNormalKey = memopimode::kNormalKey;
    static constexpr const char* kHighKey = memopimode::kHighKey;

    // Always five ids; a damaged text reads as five zeros.
    static std::vector<std::int64_t> loadNormalMemoryPieceData();
    static std::vector<std::int64_t> loadHighMemoryPieceData();
    // Only a list of five is stored.
    static void saveNormalMemoryPieceData(const std::vector<std::int64_t>& ids);
    static void saveHighMemoryPieceData(const std::vector<std::int64_t>& ids);
    static bool isShowFirstMemoryMode();
    static void saveShowFirstMemoryMode();
    static bool checkUserActionSend();
    static void saveUserActionSend();
    // Enough owned pieces (more than five) to keep replacing the row.
    static bool isRefreshNormalMemopi();
    static bool isRefreshHighMemopi();
    // A random row of five (rarity 4, filled up with 3; the high row rarity 5), padded with 0.
    static std::vector<std::int64_t> findRandomNormalMemopi();
    static std::vector<std::int64_t> findRandomHighMemopi();
    // One random piece not shown yet; 0 when none is left.
    static std::int64_t findRandomNormalMemopi(const std::vector<std::int64_t>& shownIds);
    static std::int64_t findRandomHighMemopi(const std::vector<std::int64_t>& shownIds);
};
