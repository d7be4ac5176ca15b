#pragma once
// Which per-card archives and voice banks the player's cards lack, and where each lies
// on the asset server (the prince resource table, shipped and downloaded fresh).
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace testsupport {
struct TestAccess;
}

class PrinceResController {
public:
    static PrinceResController* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    void makePrinceDownloadList();
    void initResConfigMap();
    void updatePrinceResConfig(const std::string& text);
    void updatePrinceResConfigDyn(const std::string& text);
    void downloadPrinceResConfigDyn();
    void downloadPrinceResConfigDynFinished(const std::string& text);
    void doMakePrinceDownloadList();
    std::list<std::int64_t> getCheckCardIdList();
    std::list<std::int64_t> getCheckCardIdListFromT();
    std::list<std::int64_t> getCheckCardIdListFromM();
    std::list<std::string> getNeedDownloadPrinceResList(std::list<std::int64_t> cardIds);

private:
    friend struct testsupport::TestAccess;
    PrinceResController() = default;
    static void parse(const std::string& text,
                      std::unordered_map<std::string, std::vector<std::string>>& into,
                      const std::unordered_map<std::string, std::vector<std::string>>& skip, bool firstWins);

    std::unordered_map<std::string, std::vector<std::string>> resConfigMap;
    std::unordered_map<std::string, std::vector<std::string>> resConfigDynMap;
};
