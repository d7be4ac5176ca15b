// The home screen's collection duties: the new style notice, the hand-over to the
// memory-piece mode and the one-time report of the saved memory-piece sets.
#include <cstdio>
#include <limits>
#include <memory>
#include <set>

#include "Classes/pelmora/Config/ConfigStyleChange.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/MemopiModeLogic.h"
#include "Classes/pelmora/navigation/MemopiModeLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace {

constexpr const char* kStylePopupLayout = "ccbi/parts/prince/style/PrinceStyleReadyPopup";

// Pairs a style with the card ids that count as owning it, so the scan over the player's cards
// needs only a set lookup for each style.
struct NewStyle {
    std::set<std::int64_t> relatedCardIds;
    MPrinceStyle style;
};

// Copies the ids one by one because the logic class hands them out as long, while the card tables
// here are compared as 64-bit integers.
std::set<std::int64_t> relatedCardIds(std::int64_t baseCardId) {
    std::set<std::int64_t> ids;
    for (long id : CardStyleLogic::getRelatedCardIdSet(baseCardId))
        ids.insert(id);
    return ids;
}

using cnlang::lang;

} // namespace

// Returns true only when a popup was opened; the close callback then carries the async sequence
// on. On false nothing was shown or sent.
bool MyPageLayer::checkNewPriceStyle() {
    std::vector<NewStyle> unseen;
    {
        auto [it, end] = TUserPrinceStyleDao::selectAll();
        for (; it != end; ++it) {
            // Status 0 marks a style not yet announced; the request at the end of this method
            // sends 1 for it.
            if (it->second.status != 0) continue;
            NewStyle entry;
            entry.style = MPrinceStyleDao::selectById(it->second.princeStyleId);
            entry.relatedCardIds = relatedCardIds(entry.style.baseCardId);
            unseen.push_back(std::move(entry));
        }
    }
    if (unseen.empty()) return false;

    // Points into unseen, so that vector must not change while this pointer is in use.
    const NewStyle* matched = nullptr;
    std::int64_t matchedUserCardId = 0;
    bool more = false;
    {
        auto [it, end] = TUserCardDao::selectAll();
        for (; it != end && !more; ++it) {
            for (const NewStyle& entry : unseen) {
                if (!entry.relatedCardIds.count(it->second.cardId)) continue;
                // The first matching card picks the style to show, and a second one only sets more
                // and ends the scan. Both may belong to the same style: with related ids {10, 11}
                // and owned cards 10 and 11, more becomes true although just one style is waiting.
                if (matched) {
                    more = true;
                } else {
                    matched = &entry;
                    matchedUserCardId = it->second.userCardId;
                }
                // A card counts once, for the first style it fits, even if several styles list it.
                break;
            }
        }
    }
    if (!matched) return false;

    bool outOfWarehouse = false;
    // Any card related to the style will do here, not just the matched one.
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse())
        outOfWarehouse = outOfWarehouse || matched->relatedCardIds.count(card.cardId) > 0;

    const MPrinceStyle style = MPrinceStyleDao::selectById(matched->style.princeStyleId);
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kStylePopupLayout);
    // Leaving before the request is sent keeps the style at status 0, so a later call can offer it
    // again.
    if (!popup) return false;
    char name[512];
    std::snprintf(name, sizeof name, "%s %s", style.styleName.c_str(),
                  MCardDao::selectById(style.baseCardId).name.c_str());
    popup->setText("name_label", name);
    popup->setImg("img_style", PelmoraResourceUtil::getCardImagePath(style.princeStyleId, 1));
    // Plain values are captured below because the callback runs after this method's locals are
    // gone.
    const std::int64_t baseCardId = style.baseCardId;
    const int houseId = TUserCardWarehouseStatusDao::selectById(matchedUserCardId).houseId;
    popup->setCallbackOnNext([baseCardId, houseId, outOfWarehouse](CommonDoubleButtonPopup*) {
        // With a related card outside the warehouse the button leads to the card list; otherwise
        // it opens the warehouse at the house recorded for the matched card.
        if (outOfWarehouse) {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
                SCENE_PRINCE_LIST_ALL, new PrinceListAllLayerParameter(baseCardId, true, false, true, 0, 0)));
            return;
        }
        auto* parameter = new PrinceWarehouseLayerParameter();
        parameter->houseId = houseId;
        parameter->cardId = baseCardId;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_WAREHOUSE_TOP, parameter));
    });
    if (engine::Node* background = popup->getObject("_imgStyleBackground")) {
        // Shifts the background by half its own size, left and down: a 200 by 100 image moves by
        // -100 and -50.
        const engine::Size size = background->getContentSize();
        background->setPosition(background->getPosition() - engine::Vec2(size.width / 2, size.height / 2));
    }
    popup->setCallbackOnClose([this, more](CommonDoubleButtonPopup* shown) {
        shown->close();
        // The sequence moves on only if no further popup opens. When the repeated check returns
        // true, the new popup's own close callback takes over that duty.
        if (!more || !checkNewPriceStyle()) executeNextAsyncFunction();
    });
    addChild(popup, std::numeric_limits<int>::max() - 1);
    popup->open();

    // Announced: its reply marks the style so in the player's table.
    if (!styleChangeRequest) styleChangeRequest = new ConfigStyleChange();
    styleChangeRequest->princeStyleId = style.princeStyleId;
    styleChangeRequest->userCardId = 0;
    styleChangeRequest->status = 1;
    styleChangeRequest->sendTo(reqpath::ConfigStyleChange::changeStatus, false, false);
    return true;
}

void MyPageLayer::moveToMemopiMode() {
    uiLocked = true;
    removeChildByTag(101, true);
    if (!uiManager) return;
    // The steps are nested because each waits for the one before: the UI manager's transition,
    // then the loading curtain, then the scene change.
    uiManager->moveToMemopiMode(
        [this] {
            showCurtainLoadingLayer();
            closeCurtainLoadingLayer([this] {
                ApplicationManager::getInstance()->changeSceneExec(
                    SceneBuildInfo(SCENE_MEMORY_MODE, new MemopiModeLayerParameter(SCENE_TOP_PAGE)));
                sendRegisterActionHistory(lang("00741"), lang("00742"));
            });
        },
        statusBar, globalMenu);
}

// Reports both sets as one comma-separated string, normal pieces first. Zeros are kept and a comma
// follows each id, so {0, 5} and {0, 0} give "0,5,0,0,".
void MyPageLayer::sendMemoryModeUserAction() {
    if (MemopiModeLogic::checkUserActionSend()) return;
    std::string param;
    // Whether any id is set, not their sum: a sum of saved ids can overflow or cancel out to 0.
    bool anySet = false;
    for (const std::vector<std::int64_t>& set :
         {MemopiModeLogic::loadNormalMemoryPieceData(), MemopiModeLogic::loadHighMemoryPieceData()}) {
        for (std::int64_t id : set) {
            param += std::to_string(id) + ",";
            anySet = anySet || id != 0;
        }
    }
    // With no id set the sent flag stays unsaved, so the report is tried again on a later call,
    // once pieces exist.
    if (!anySet) return;
    sendRegisterActionHistory(lang("02702"), param);
    MemopiModeLogic::saveUserActionSend();
}
