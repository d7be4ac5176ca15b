#pragma once
// The gacha parts on a test scene: the layouts of resources/, the test texts, the part
// loaders, the gacha list balances and a scene manager that records the changes asked for.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceAnimationHeader.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/ISceneManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/SceneRecorder.h"

// Every label text under a node, in tree order, each followed by "|".
inline void collectTexts(const engine::Node* node, std::string& out) {
    if (auto* label = dynamic_cast<const engine::Label*>(node)) {
        if (label->getString() != "__NEWLINE__") out += label->getString() + "|";
    }
    for (const engine::Node* child : node->getChildren())
        collectTexts(child, out);
}

inline std::string allTexts(const engine::Node* node) {
    std::string out;
    if (node) collectTexts(node, out);
    return out;
}

using GachaSceneRecorder = SceneRecorder;

class GachaFixture : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = src ? src : ".";
        engine::FileUtils::getInstance()->setSearchPaths(
            {root + "/tests/fixtures/Classes/pelmora/parts/gacha/texts/", root + "/resources/"});
        CCINIParserManager::destroyInstance();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("GachaPrinceNormal", BaseNodeLoader<GachaPrinceNormal>::loader());
        library->registerNodeLoader("GachaMemory", BaseNodeLoader<GachaMemory>::loader());
        library->registerNodeLoader("GachaPopupBase", BaseNodeLoader<GachaPopupBase>::loader());
        library->registerNodeLoader("GachaPopupConfirm", BaseNodeLoader<GachaPopupConfirm>::loader());
        library->registerNodeLoader("GachaPopupWarning", BaseNodeLoader<GachaPopupWarning>::loader());
        library->registerNodeLoader("GachaPrinceAnimationHeader",
                                    BaseNodeLoader<GachaPrinceAnimationHeader>::loader());
        ApplicationManager::getInstance()->setSceneManager(&scenes);
        setBalances(0, 0);
    }
    void TearDown() override {
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        CCINIParserManager::destroyInstance();
        PartsFixture::TearDown();
    }

    static void setBalances(int coin, int fCoin, int friendPoint = 0) {
        engine::ValueMap list;
        list["gachaList"] = engine::Value(engine::ValueVector{});
        engine::ValueMap user;
        user["coin"] = engine::Value(coin);
        user["fCoin"] = engine::Value(fCoin);
        user["ownFriendPoint"] = engine::Value(friendPoint);
        engine::ValueMap result;
        for (const char* key : {"princeGachaListDto", "memoryPieceGachaListDto", "eventGachaListDto",
                                "friendPointGachaListDto"})
            result[key] = engine::Value(list);
        result["userGachaDto"] = engine::Value(user);
        engine::ValueMap reply;
        reply["result"] = engine::Value(result);
        ConfigGachaList::getInstance()->setup(reply);
    }
    static void addGacha(std::int64_t id, const std::string& name, int subType = 99) {
        MGacha gacha;
        gacha.gachaId = id;
        gacha.gachaName = name;
        gacha.gachaSubType = subType;
        gacha.saleEndDate = "2099-01-01 00:00:00";
        MGachaDao::updateEntity(gacha);
    }
    static void addTickets(std::int64_t itemId, const std::string& name, int owned) {
        MItem item;
        item.itemId = itemId;
        item.itemName = name;
        MItemDao::updateEntity(item);
        TUserItem row;
        row.accountId = PlatformUtils::getAccountId<long long>();
        row.itemId = itemId;
        row.num = owned;
        TUserItemDao::updateEntity(row);
    }
    static std::string text(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }

    // The open draw popup on the scene, or null.
    GachaPopupBase* drawPopup() const {
        return dynamic_cast<GachaPopupBase*>(scene->getChildByName("GachaPopupConfirm"));
    }

    // What a tap on a cell's draw button led to.
    struct DrawOutcome {
        bool opened = false;
        bool warning = false;
        bool confirm = false;
        bool leftRight = false; // the left and right buttons, no centre one
        engine::Size window;
        std::string texts; // the popup's labels, "|" after each
        std::vector<engine::ValueMap> handed;
        std::vector<int> modes;
        std::vector<int> scenes;
    };
    // The draw callback of a cell: records the hand-off and the anim mode set before it.
    template <class Cell> std::function<void(engine::ValueMap&, Cell*)> recorder() {
        return [this](engine::ValueMap& params, Cell*) {
            handedParams.push_back(params);
            handedModes.push_back(ConfigGacha::getInstance()->getGachaAnimMode());
        };
    }
    // Taps `button` of the cell, reads the popup, then presses its right button.
    DrawOutcome tapAndConfirm(PartsBase* cell, const char* button) {
        DrawOutcome out;
        handedParams.clear();
        handedModes.clear();
        scenes.changes.clear();
        cell->invokeButtonEvent(button);
        GachaPopupBase* popup = drawPopup();
        if (!popup) return out;
        out.opened = true;
        if (engine::Node* holder = popup->getObject("node_content")) {
            for (engine::Node* child : holder->getChildren()) {
                out.warning |= dynamic_cast<GachaPopupWarning*>(child) != nullptr;
                out.confirm |= dynamic_cast<GachaPopupConfirm*>(child) != nullptr;
            }
        }
        out.leftRight = popup->getNodeVisible("node_left") && popup->getNodeVisible("node_right") &&
                        !popup->getNodeVisible("node_center");
        out.window = popup->getNodeContentSize("node_window");
        out.texts = allTexts(popup);
        popup->invokeButtonEvent("btn_right");
        out.handed = handedParams;
        out.modes = handedModes;
        out.scenes = scenes.changes;
        seconds(0.3f);
        return out;
    }

    // The one hand-off of a confirmed draw with its anim mode and text id; none for mode -1.
    static void expectTextHandOff(const DrawOutcome& out, int animMode, const char* id) {
        if (animMode < 0) {
            EXPECT_TRUE(out.handed.empty());
            return;
        }
        ASSERT_EQ(out.handed.size(), 1u);
        EXPECT_EQ(out.modes[0], animMode);
        ASSERT_EQ(out.handed[0].size(), 1u);
        EXPECT_EQ(out.handed[0].at("gachaId").getType(), engine::Value::Type::STRING);
        EXPECT_EQ(out.handed[0].at("gachaId").asString(), id);
    }
    // Loads a cell, puts it on the scene and fills it with the row through `fill`.
    template <class Cell, class Fill>
    Cell* loadCell(const char* layout, const std::vector<engine::ValueMap>& row, Fill fill) {
        auto* cell = dynamic_cast<Cell*>(PartsBase::loadUI(layout));
        if (!cell) return nullptr;
        scene->addChild(cell);
        engine::ValueVector entries;
        for (const auto& entry : row)
            entries.push_back(engine::Value(entry));
        fill(cell, entries);
        return cell;
    }

    // Frames until a screen's failing requests are done: every error popup closed as it opens, at
    // least one seen, and no request out for a few frames after (a silent re-send goes out on the
    // next frame). False when that takes longer than the bound.
    static bool settleFailure(PelmoraCoreLayer* layer) {
        bool seen = false;
        int quiet = 0;
        return testsupport::runFramesUntil(
            [&] {
                if (PelmoraPopupBase* popup = layer->getCurrentPopup(); popup && popup->isOpen()) {
                    seen = true;
                    quiet = 0;
                    layer->hidePopup(false);
                    return false;
                }
                const bool idle = HttpRequestCommon::getInstance()->queueSize() == 0 &&
                                  !ApplicationManager::getInstance()->isLocked();
                quiet = idle ? quiet + 1 : 0;
                return seen && quiet >= 3;
            },
            testsupport::framesIn(30));
    }

    GachaSceneRecorder scenes;
    std::vector<engine::ValueMap> handedParams;
    std::vector<int> handedModes;
};

// A gacha list entry.
inline engine::ValueMap gachaEntry(long long id, int expend, int detail, double price, int count,
                                   std::initializer_list<std::pair<const char*, engine::Value>> more = {}) {
    engine::ValueMap entry;
    entry["gachaId"] = engine::Value(id);
    entry["gachaExpendType"] = engine::Value(expend);
    entry["gachaDetailType"] = engine::Value(detail);
    entry["oneExpendAmount"] = engine::Value(price);
    entry["userGachaCount"] = engine::Value(count);
    entry["gachaName"] = engine::Value("G" + std::to_string(id));
    entry["displayPriority"] = engine::Value(1);
    for (const auto& [key, value] : more)
        entry[key] = value;
    return entry;
}
