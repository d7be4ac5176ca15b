#pragma once
// The screens after a battle on a running director: the scene manager, the fixture game
// server's "quest" scenario and the quest in play filled as a finish reply leaves it.
// Screens the chain opens are recorded; they hand control back when the test says.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "tests/support/StartupRoadFixture.h"

class QuestResultFixture : public StartupRoadFixture {
protected:
    static constexpr long long kAccount = 100001;

    void SetUp() override {
        StartupRoadFixture::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        PlatformUtils::_loginKey = "LOGINKEY";
        ConfigLogin::getInstance()->_gameServerId = 1;
        ConfigQuest::destroyInstance();
        ConfigTutorialState::destroyInstance();
        QuestResultSequenceManager::destroyInstance();
        startServer(scenario());
        TAccount account;
        account.accountId = kAccount;
        account.registerStatus = 1;
        account.nickname = "fx";
        TAccountDao::updateEntity(account);
        MQuest row;
        row.questId = 1001;
        row.questGroupId = 101;
        MQuestDao::updateEntity(row);
        quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->deckNo = 1;
        quest->returnSceneId = SCENE_QUEST_LIST;
        quest->configSupporter.isFriend = true;
    }
    void TearDown() override {
        QuestResultSequenceManager::destroyInstance();
        if (quest) quest->setDelegate(nullptr);
        StartupRoadFixture::TearDown();
        ConfigQuest::destroyInstance();
        ConfigTutorialState::destroyInstance();
        MQuestDao::destroyInstance();
        TAccountDao::destroyInstance();
    }

    virtual std::string scenario() const { return "quest"; }
    // The game-server calls since the server started.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const std::string& p : server->apiPaths())
            if (!p.empty()) out.push_back(p);
        return out;
    }

    ConfigQuest* quest = nullptr;
};
