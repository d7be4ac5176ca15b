#pragma once
// The guild's list screens on a running director: the guild state loaded as a refresh
// would, the screen opened from its layout, its own popup waited for, the guild requests
// the fixture server got.
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace guildscreen {

using namespace std::chrono_literals;

inline engine::Node* find(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = find(child, name)) return found;
    return nullptr;
}

template <class T> std::vector<T*> nodesOf(engine::Node* node) {
    std::vector<T*> out;
    if (!node) return out;
    if (auto* typed = dynamic_cast<T*>(node)) out.push_back(typed);
    for (engine::Node* child : node->getChildren())
        for (T* t : nodesOf<T>(child))
            out.push_back(t);
    return out;
}

// A member of the guild: its account id, role, nickname and join time.
inline std::string member(const char* accountId, int role, const char* nickName,
                          const char* joined = "2026-05-06 12:00:00") {
    return std::string(R"({"accountId":")") + accountId + R"(","guildRole":)" + std::to_string(role) +
           R"(,"nickName":")" + nickName + R"(","joinedDate":")" + joined + R"("})";
}

template <class Screen> class GuildScreenTest : public screenfixture::ScreenRequestTest {
protected:
    void TearDown() override {
        close();
        ScreenRequestTest::TearDown();
    }
    // The member state of a refresh: the result's fields after "joinedGuild".
    static void loadGuild(const std::string& fields) {
        ConfigGuildInclusive state;
        const std::string reply = R"({"status":0,"result":{"joinedGuild":true,)" + fields + "}}";
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(reply.c_str()));
    }
    Screen* open() {
        close();
        layer = openScreen<Screen>(Screen::kLayout);
        frames(20);
        return layer;
    }
    void close() {
        if (!layer) return;
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    // The screen's own popup once it has opened (null when none opens).
    PelmoraPopupBase* ownPopup() {
        pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            3s);
        PelmoraPopupBase* p = layer->getCurrentPopup();
        return p && p->getState() == PelmoraPopupBase::kOpen ? p : nullptr;
    }
    // Presses a button of the screen's open popup; its action runs once the popup has closed.
    void press(std::size_t button) {
        PelmoraPopupBase* p = ownPopup();
        ASSERT_NE(p, nullptr);
        p->pressButton(button);
    }
    // Puts a request of no screen on its way ("home/status"), answered a second later with an
    // empty result.
    void sendAnotherRequest() {
        server->setReply("home/status", R"({"status":0,"result":{}})");
        fixture::Fault slow;
        slow.delay = 1000ms;
        server->setFault("home/status", slow);
        _another = engine::RefPtr<ConfigBase>(new ConfigBase());
        _another->release();
        ASSERT_TRUE(_another->sendTo("home/status", false, false));
        ASSERT_GT(HttpRequestCommon::getInstance()->queueSize() +
                      HttpRequestCommon::getInstance()->getInFlightCount(),
                  0u);
    }
    // Waits until a request is on its way.
    void untilSent() {
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() > 0; }, 3s);
    }
    // Waits until the request sent by a closing popup's action has been answered.
    void answered() {
        untilSent();
        waitIdle();
        frames(5);
    }
    std::vector<std::string> guildPaths() {
        std::vector<std::string> out;
        for (const std::string& p : server->apiPaths())
            if (p.rfind("guild/", 0) == 0) out.push_back(p);
        return out;
    }
    void pumpToSceneChange() {
        pumpUntil([&] { return !manager->types.empty(); }, 3s);
    }

    Screen* layer = nullptr;
    engine::RefPtr<ConfigBase> _another;
};

} // namespace guildscreen
