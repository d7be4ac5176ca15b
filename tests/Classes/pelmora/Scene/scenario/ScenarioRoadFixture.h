#pragma once
// The story road against the fixture server's "story-road" scenario: logged in up to home,
// then story 7001 of card 5000001 opened on its start screen (SCENE_SCENARIO_SECOND_TOP) as the prince story
// list opens it, with home as the screen to come back to. Units are answered by the
// "unitId" asked for, from the scenario's storyText files.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioScreens.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

class ScenarioRoadFixture : public StartupRoadFixture {
protected:
    static constexpr std::int64_t kUserCard = 5000001;
    static constexpr std::int64_t kStory = 7001;

    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerScenarioScreens();
        registered.insert(registered.end(),
                          {SCENE_TOP_PAGE, SCENE_SCENARIO_SECOND_TOP, SCENE_SCENARIO_PLAY_TOP});
        gameSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ScenarioLayerResourcePreloader::destroyInstance();
        ConfigScenario::destroyInstance();
        testsupport::TestAccess::destroy<ConfigPrinceStoryList>();
        ConfigQuest::destroyInstance();
        ConfigTutorialState::destroyInstance();
        PelmoraOptionManager::destroyInstance();
    }

    // Logs in to home on the story road; every unit is answered by its id.
    void startRoad() {
        startServer("story-road");
        answerUnitsById();
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, std::chrono::seconds(10)));
        frames(30);
        server->clearRequests();
    }
    void answerUnitsById() {
        const std::map<std::string, int> files{{"700101", 1}, {"700102", 2}, {"700103", 3}};
        server->setHandler("load/data/storyText",
                           [this, files](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
                               const std::string unit = r.paramValue("unitId").value_or("");
                               unitsAsked.push_back(unit);
                               if (failUnitOnce == unit) {
                                   failUnitOnce.clear();
                                   return fixture::Reply::json(
                                       R"({"status":2,"result":{"errorCode":2,"retryAble":true,)"
                                       R"("closeAble":true,"loginAble":false}})");
                               }
                               auto it = files.find(unit);
                               if (it == files.end())
                                   return fixture::Reply::json(R"({"status":0,"result":{}})");
                               auto text = fixture::Scenario::readFile(fixture::Scenario::path("story-road") +
                                                                       "/api/load/data/storyText." +
                                                                       std::to_string(it->second) + ".json");
                               return fixture::Reply::json(text.value_or("{}"));
                           });
    }

    // Opens scene 22 as the prince story list would for the card's first episode; with
    // storyIds, as a run of stories read over.
    void openStory(int nextSceneType = SCENE_TOP_PAGE, bool readBack = false,
                   const std::vector<std::int64_t>& storyIds = {}) {
        auto* parameter = new ScenarioSecondLayerParameter();
        parameter->userCardId = kUserCard;
        parameter->storyId = kStory;
        parameter->cardId = 10001;
        parameter->cardStorySeqNo = 1;
        parameter->nextSceneType = nextSceneType;
        parameter->isReadBack = readBack;
        parameter->storyIds = storyIds;
        app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    }
    template <class T> T* top() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }
    ScenarioLayer* reader() const { return top<ScenarioLayer>(); }
    // Up to the reader showing its first line, ready for a tap.
    ScenarioLayer* openReader(int nextSceneType = SCENE_TOP_PAGE, bool readBack = false,
                              const std::vector<std::int64_t>& storyIds = {}) {
        openStory(nextSceneType, readBack, storyIds);
        if (!pumpUntil([&] { return reader() && reader()->isLinePresented() && reader()->isTouchEnabled(); },
                       std::chrono::seconds(20)))
            return nullptr;
        return reader();
    }
    const MStoryText* line() const {
        ScenarioLayer* r = reader();
        if (!r || r->getCurrentTextIndex() >= static_cast<int>(r->getStoryTexts().size())) return nullptr;
        return &r->getStoryTexts()[static_cast<std::size_t>(r->getCurrentTextIndex())];
    }
    std::string text() const {
        const MStoryText* l = line();
        return l ? l->textString : std::string();
    }
    // A tap in the middle of the reader, away from its buttons.
    void tapScreen() {
        engine::input::tap(160, 284);
        frames(1);
    }
    // Taps until the line has been read whole and the next one is presented.
    void stepTo(const std::string& wanted) {
        for (int i = 0; i < 20 && text() != wanted; ++i) {
            pumpUntil([&] { return reader() && reader()->isTouchEnabled(); }, std::chrono::seconds(5));
            tapScreen();
        }
        pumpUntil([&] { return reader() && reader()->isLinePresented(); }, std::chrono::seconds(5));
    }
    void tapNode(const std::string& name) {
        engine::Node* node = named(name);
        ASSERT_NE(node, nullptr) << name;
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::input::tap(at.x, at.y);
        frames(1);
    }
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    std::vector<fixture::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<fixture::RecordedRequest> out;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == path) out.push_back(r);
        return out;
    }
    // Presses the popup's button labelled with that text.
    static void pressPopupButton(PelmoraPopupBase* popup, const char* textId) {
        ASSERT_NE(popup, nullptr);
        const std::string wanted = CCINIParserManager::getInstance()->getCNLang(textId);
        const std::vector<std::string> labels = popup->getButtonLabels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] == wanted || labels[i] == textId) {
                popup->pressButton(i);
                return;
            }
        }
        FAIL() << "no button " << textId << " among " << labels.size();
    }
    static int framesPerSecond() {
        return static_cast<int>(1.0 / engine::Director::getInstance()->getAnimationInterval() + 0.5);
    }

    // A copy of the layout (its path under resources/) with one name changed in it, found
    // before the game's own: the layout without the node or member of that name.
    void layoutWithout(const std::string& layout, const std::string& name) {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        std::ifstream in(std::string(src ? src : ".") + "/resources/" + layout, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string quoted = "\"" + name + "\"";
        ASSERT_NE(text.find(quoted), std::string::npos) << layout << " has no " << name;
        for (std::size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at))
            text.replace(at, quoted.size(), "\"" + name + "Gone\"");
        writeFile("changed/" + layout, text);
        engine::FileUtils::getInstance()->addSearchPath(dir + "changed/", true);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    // Only the game's own files again, after cutLayout or layoutWithout.
    void useGameLayouts() {
        engine::FileUtils::getInstance()->setSearchPaths(gameSearchPaths);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    // Back home from the reader, ready to open a story again.
    void leaveToHome() {
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        ASSERT_TRUE(reach(SCENE_TOP_PAGE, std::chrono::seconds(15)));
        ASSERT_TRUE(pumpUntil([&] { return reader() == nullptr && idle(); }, std::chrono::seconds(15)));
        frames(30); // home's entry steps end
    }

    std::vector<std::string> gameSearchPaths;
    std::vector<std::string> unitsAsked;
    std::string failUnitOnce;
};
