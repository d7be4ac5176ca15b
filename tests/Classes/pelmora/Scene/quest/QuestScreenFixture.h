#pragma once
// The quest screens after the login road of the main-road scenario: home is reached on the
// fixture server's account, the quest map screens are registered, and the running screens
// are found by class or node name.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapScreens.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"

namespace questscreen {

using testsupport::findNamed;

template <class T> T* topLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}

class QuestScreenFixture : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerQuestMapScreens();
        registered.push_back(SCENE_TOP_PAGE);
        registered.push_back(SCENE_QUEST_MAP_DETAIL);
        registered.push_back(SCENE_QUEST_LIST);
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigMypage::destroyInstance();
        ConfigQuest::destroyInstance();
    }
    // Home on the main-road account; the screens in recorded stand in for theirs.
    void reachHome(const std::vector<int>& recorded) {
        startServer("main-road");
        // The quest screens do not need the scenario's downloads.
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        for (int type : recorded)
            recordScreen(type);
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        ASSERT_TRUE(pumpUntil([&] { return topLayer<MyPageLayer>() && !topLayer<MyPageLayer>()->uiLocked; },
                              std::chrono::seconds(10)));
    }
    int count(const std::string& path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
};

} // namespace questscreen
