/*
 * Fills a notice with the card's picture and, if both points are given, the sun and moon balance.
 * Both factories end in initialize, which either fills the balance node or hides it and closes the
 * gap it leaves. The OK button and the back key share one handler, which runs the caller's
 * callback and then starts closing.
 */
#include "Classes/pelmora/parts/prince/story/PrincePreEvoStoryClearedPopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"

PrincePreEvoStoryClearedPopup* PrincePreEvoStoryClearedPopup::create() {
    return engine::createAutoreleased<PrincePreEvoStoryClearedPopup>();
}

PrincePreEvoStoryClearedPopup*
PrincePreEvoStoryClearedPopup::createWithBalancePoint(std::int64_t cardId, int sunPoint, int moonPoint,
                                                      std::function<void()> close) {
    auto* popup = dynamic_cast<PrincePreEvoStoryClearedPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrincePreEvoStoryClearedPopup: %s cannot be read", kLayout);
        return nullptr;
    }
    popup->setName(POPUP_NAME);
    popup->initialize(cardId, sunPoint, moonPoint, std::move(close));
    return popup;
}

PrincePreEvoStoryClearedPopup*
PrincePreEvoStoryClearedPopup::createWithoutBalancePoint(std::int64_t cardId, std::function<void()> close) {
    // -1 stands for no points, since 0 is a real value that initialize would show.
    return createWithBalancePoint(cardId, -1, -1, std::move(close));
}

engine::SEL_CCControlHandler PrincePreEvoStoryClearedPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<PrincePreEvoStoryClearedPopup> kButtons[] = {
        {"onClickedButtonOk", &PrincePreEvoStoryClearedPopup::onClickButtonOk},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Equal points, 0 and 0 included, give the even mark. Sun 3 and moon 5 give ico_00061, sun 5 and
// moon 3 give ico_00062.
std::string PrincePreEvoStoryClearedPopup::getBalanceImagePath(int sun, int moon) {
    if (sun == moon) return "images/ui/ico_00060.png";
    return sun < moon ? "images/ui/ico_00061.png" : "images/ui/ico_00062.png";
}

// Meant to run once per popup: without points, each call shrinks the frame and shifts the nodes
// again from where they stand.
void PrincePreEvoStoryClearedPopup::initialize(std::int64_t cardId, int sunPoint, int moonPoint,
                                               std::function<void()> close) {
    onClose = std::move(close);
    if (sunPoint >= 0 && moonPoint >= 0) {
        setNodeVisible("nodeBalance", true);
        setImg("imageBalance", getBalanceImagePath(sunPoint, moonPoint));
        setText("labelPointSun", PelmoraFormat::format("%d", sunPoint));
        setText("labelPointMoon", PelmoraFormat::format("%d", moonPoint));
    } else if (engine::Node* balance = getObject("nodeBalance")) {
        const float y = balance->getPositionY();
        const float h = balance->getContentSize().height;
        balance->setVisible(false);
        if (engine::Node* frame = getObject("frame")) {
            const engine::Size size = frame->getContentSize();
            setScale9SpriteContentHeight("frame", size.height - h);
        }
        // The nodes above move down by y + h/2 and those below move up by h/2 - y, which together
        // is the height h taken from the frame. With y 10 and h 60, the title drops 40 and the
        // button rises 20, closing the gap of 60.
        for (const char* upper : {"labelTitle", "nodeThumbnail"})
            if (engine::Node* node = getObject(upper)) node->setPositionY(node->getPositionY() - (y + h / 2));
        for (const char* lower : {"labelDescription", "nodeButton"})
            if (engine::Node* node = getObject(lower)) node->setPositionY(node->getPositionY() + (h / 2 - y));
    }
    setImg("thumbnail", PelmoraResourceUtil::getCardImagePath(cardId, 1));
}

void PrincePreEvoStoryClearedPopup::onClickButtonOk(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (onClose) onClose();
    close();
}

void PrincePreEvoStoryClearedPopup::onKeyBackClicked(engine::Event*) {
    // Passes the event of a finished tap, so the back key goes through the same input check, sound
    // and callback as OK.
    onClickButtonOk(nullptr, PartsBase::kTouchUpInside);
}
