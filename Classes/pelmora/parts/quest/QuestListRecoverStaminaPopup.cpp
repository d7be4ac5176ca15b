/*
 * Builds a popup that shows the player's stone balance with an OK and a Cancel button and reports
 * the press through callbacks. createPopup reads the layout, and during that read the two resolver
 * overrides match the label and the button handlers by name. show then refreshes the balance text
 * and attaches the popup to its parent. The press handlers pass the popup itself to the callback,
 * so what follows a press is decided by the code that set it.
 */
#include "Classes/pelmora/parts/quest/QuestListRecoverStaminaPopup.h"

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/parts/common/CommonPopupBinding.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/quest/QuestListRecoverStaminaPopup";
} // namespace

QuestListRecoverStaminaPopup* QuestListRecoverStaminaPopup::create() {
    return engine::createAutoreleased<QuestListRecoverStaminaPopup>();
}

QuestListRecoverStaminaPopup* QuestListRecoverStaminaPopup::createPopup() {
    // No screen builds this popup any longer, so the game's class list has no row for it.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The loader has to be in the library before the read, or the layout's root could not become
    // this class. The lookup keeps a second call from registering it again.
    if (!library->getNodeLoader("QuestListRecoverStaminaPopup"))
        library->registerNodeLoader("QuestListRecoverStaminaPopup",
                                    BaseNodeLoader<QuestListRecoverStaminaPopup>::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<QuestListRecoverStaminaPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "QuestListRecoverStaminaPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

QuestListRecoverStaminaPopup::~QuestListRecoverStaminaPopup() {
    // Gives back the reference taken when the label was bound.
    commonpopup::releaseLabel(stoneLabel);
}

bool QuestListRecoverStaminaPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    // The null test comes first because building a std::string from a null pointer is undefined.
    if (name && std::string(name) == "txt_title2_2") {
        commonpopup::bindLabel(stoneLabel, node, kSource, __LINE__);
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler QuestListRecoverStaminaPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<QuestListRecoverStaminaPopup> kButtons[] = {
        {"onClickedOkButton", &QuestListRecoverStaminaPopup::onClickedOkButton},
        {"onClickedCancelButton", &QuestListRecoverStaminaPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void QuestListRecoverStaminaPopup::setDispData() {
    const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    // Brought into int range, so an oversized total shows as the largest int instead of wrapping
    // negative.
    stoneBalance = saturate::clamp<int>(coin.total());
    if (stoneLabel)
        stoneLabel->setString(
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02426"), stoneBalance));
}

void QuestListRecoverStaminaPopup::show(engine::Node* parent) {
    setDispData();
    if (parent) parent->addChild(this, kZOrder);
}

void QuestListRecoverStaminaPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // Nothing closes the popup here: without a callback the press has no effect.
    if (selectCallback) selectCallback(this);
}

void QuestListRecoverStaminaPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (closeCallback) closeCallback(this);
}
