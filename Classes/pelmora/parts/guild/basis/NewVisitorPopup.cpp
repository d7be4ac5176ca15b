#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"

#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityPicture.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"

NewVisitorPopup* NewVisitorPopup::create() {
    return engine::createAutoreleased<NewVisitorPopup>();
}

NewVisitorPopup* NewVisitorPopup::createFromFile() {
    auto* popup = createGuildPopupFromFile<NewVisitorPopup>(kLayout);
    if (popup) popup->setName(kName);
    return popup;
}

NewVisitorPopup::~NewVisitorPopup() {
    if (_messageImage) _messageImage->release();
    if (_cardListNode) _cardListNode->release();
    for (std::size_t i = 0; i < 3; ++i) {
        if (_cardNode[i]) _cardNode[i]->release();
        if (_cardImage[i]) _cardImage[i]->release();
        if (_cardNameLabel[i]) _cardNameLabel[i]->release();
    }
}

void NewVisitorPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    PelmoraSoundManager::getInstance()->playSE("13013", false, 0);
}

bool NewVisitorPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_messageImage")
            return guildcell::bindRetained(_messageImage, node, name, kSourcePath, __LINE__);
        if (n == "_cardListNode")
            return guildcell::bindRetained(_cardListNode, node, name, kSourcePath, __LINE__);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string index = "[" + std::to_string(i) + "]";
            if (n == "_cardNode" + index)
                return guildcell::bindRetained(_cardNode[i], node, name, kSourcePath, __LINE__);
            if (n == "_cardImage" + index)
                return guildcell::bindRetained(_cardImage[i], node, name, kSourcePath, __LINE__);
            if (n == "_cardNameLabel" + index)
                return guildcell::bindRetained(_cardNameLabel[i], node, name, kSourcePath, __LINE__);
        }
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler NewVisitorPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<NewVisitorPopup> kButtons[] = {
        {"onClickedOkButton", &NewVisitorPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void NewVisitorPopup::setDispData(int facilityId, const std::vector<MFacilityVisitCard>& cards) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (_cardNode[i]) _cardNode[i]->setVisible(false);
        if (_cardNameLabel[i]) _cardNameLabel[i]->setVisible(false);
    }
    const std::string image =
        facilitypicture::path(std::string(MFacilityDao::selectById(facilityId).newVisitorImageName));
    if (_messageImage && !image.empty()) _messageImage->setTexture(image);
    const std::size_t shown = std::min<std::size_t>(cards.size(), 3);
    for (std::size_t i = 0; i < shown; ++i) {
        if (_cardNode[i]) _cardNode[i]->setVisible(true);
        if (_cardImage[i])
            _cardImage[i]->setTexture(PelmoraResourceUtil::getCardImagePath(cards[i].cardId, 1));
        if (_cardNameLabel[i]) {
            _cardNameLabel[i]->setVisible(true);
            _cardNameLabel[i]->setString(MCardDao::selectById(cards[i].cardId).name);
        }
    }
    if (_cardListNode && _cardNode[0] && _cardNode[1] && shown > 0)
        _cardListNode->setPositionX(static_cast<float>(shown - 1) *
                                    (_cardNode[1]->getPositionX() - _cardNode[0]->getPositionX()) * -0.5f);
}

void NewVisitorPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    invokeEventOkButton();
}

void NewVisitorPopup::invokeEventOkButton() {
    // A second tap while it closes would show the next popup twice and end the chain twice.
    if (!_onOk || getState() == kClosing || getState() == kClosed) return;
    _onOk();
}
