#pragma once
// The guild's search screens on a running director: a scene history to go back through, the
// screen's rows and popups found by name, and the guild requests with their fields.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace guildsearch {

using namespace std::chrono_literals;

// Keeps the scenes it is asked to run as history, so a screen's way back has somewhere to go.
class HistoryManager : public screenfixture::RecordingSceneManager {
public:
    engine::Scene* runWithScene(int, SceneParameter*) override {
        return engine::Director::getInstance()->getRunningScene();
    }
};

inline engine::Node* find(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = find(child, name)) return found;
    return nullptr;
}

template <class T> std::vector<T*> all(engine::Node* node) {
    std::vector<T*> out;
    if (!node) return out;
    if (auto* typed = dynamic_cast<T*>(node)) out.push_back(typed);
    for (engine::Node* child : node->getChildren())
        for (T* t : all<T>(child))
            out.push_back(t);
    return out;
}

// A visible node of that name below the node, all its ancestors up to it visible too.
inline bool shown(engine::Node* node, const std::string& name) {
    engine::Node* found = find(node, name);
    for (engine::Node* n = found; n && n != node; n = n->getParent())
        if (!n->isVisible()) return false;
    return found != nullptr;
}

class GuildSearchScreenTest : public screenfixture::ScreenRequestTest {
protected:
    // The scenes before this screen, oldest first; the way back leads to the last of them.
    void SetUp() override {
        ScreenRequestTest::SetUp();
        auto* history = new HistoryManager();
        ApplicationManager::getInstance()->setSceneManager(history);
        manager->release();
        manager = history;
    }
    void visited(std::initializer_list<int> types) {
        for (int type : types)
            ApplicationManager::getInstance()->runWithSceneExec(SceneBuildInfo(type, nullptr));
    }
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    // The screen read from its layout, given its parameter before it enters.
    template <class T, class P = void> T* open(const char* layout, P* parameter = nullptr) {
        auto* layer = dynamic_cast<T*>(PartsBase::loadUI(layout));
        if (!layer) return nullptr;
        if constexpr (!std::is_void_v<P>)
            if (parameter) layer->setSceneParameter(parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        screen = layer;
        frames(20);
        return layer;
    }
    PelmoraPopupBase* ownPopup() {
        pumpUntil(
            [&] {
                PelmoraPopupBase* p = screen->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            3s);
        return screen->getCurrentPopup();
    }
    // Until the guild requests number `count`, then their replies are in.
    void sent(std::size_t count) {
        pumpUntil([&] { return guildPaths().size() >= count; }, 5s);
        waitIdle();
        frames(5);
    }
    std::vector<std::string> guildPaths() {
        std::vector<std::string> out;
        for (const std::string& p : server->apiPaths())
            if (p.rfind("guild/", 0) == 0) out.push_back(p);
        return out;
    }
    // A field of the last request as its JSON text ("\"Ro\"", 3).
    std::string field(const std::string& key) {
        auto reqs = server->requests();
        if (reqs.empty() || !reqs.back().param) return "<none>";
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(reqs.back().param.get(), key.c_str());
        if (!item) return "<absent>";
        char* text = cJSON_PrintUnformatted(item);
        std::string out = text ? text : "";
        std::free(text);
        return out;
    }
    bool changedTo(int type) {
        pumpUntil([&] { return !manager->types.empty(); }, 5s);
        return manager->types == std::vector<int>{type};
    }

    PelmoraCoreLayer* screen = nullptr;
};

} // namespace guildsearch
