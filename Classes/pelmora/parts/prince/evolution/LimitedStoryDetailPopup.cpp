#include "Classes/pelmora/parts/prince/evolution/LimitedStoryDetailPopup.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/ui/Control.h"

namespace {

constexpr int kLineWidth = 20;

} // namespace

LimitedStoryDetailPopup* LimitedStoryDetailPopup::createPopup() {
    auto* popup = dynamic_cast<LimitedStoryDetailPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "LimitedStoryDetailPopup: no popup from %s", kLayout);
    return popup;
}

void LimitedStoryDetailPopup::setDispData(long cardId, CharacterType form) {
    std::string text;
    if (MCardEvolutionDao::isById(cardId, form))
        text = MCardEvolutionDao::selectById(cardId, form).limitedStoryText;
    if (StrUtil::utf8StringLength(text) > kLineWidth) text = StrUtil::replaceLineFeed(text, kLineWidth);
    setText("txt_detail", text);
    engine::Node* label = getObject("txt_detail");
    auto* view = dynamic_cast<engine::ScrollView*>(getObject("scroll_view"));
    engine::Node* content = getObject("scroll_node");
    if (!label || !view || !content) {
        engine::log(engine::LogLevel::Error,
                    "LimitedStoryDetailPopup: the layout lacks its text or scroll view");
        return;
    }
    label->setPositionY(0);
    const engine::Size textSize = label->getContentSize();
    content->setContentSize(engine::Size(textSize.width, textSize.height + 10));
    engine::RefPtr<engine::Node> keep(content); // alive across the move
    content->removeFromParent();
    view->setContainer(content);
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setDelegate(this);
    view->setContentSize(engine::Size(view->getContentSize().width, content->getContentSize().height));

    // The top of the text first.
    const engine::Vec2 lowest = view->minContainerOffset();
    const engine::Vec2 highest = view->maxContainerOffset();
    const float y = std::clamp(-content->getContentSize().height - 100, lowest.y, highest.y);
    view->setContentOffset(engine::Vec2(0, y), false);
    if (y < 0) {
        scrollBar = SpriteBuilderScrollBar::createFromFileWithInit(view);
        if (scrollBar) {
            addChildObject("node_position", scrollBar);
            scrollBar->setPosition(view->getPositionX() + view->getContentSize().width, view->getPositionY());
        }
    } else {
        view->setTouchEnabled(false);
    }
}

void LimitedStoryDetailPopup::startClosing(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
    hide(0);
    closed = 1;
}

void LimitedStoryDetailPopup::close() {
    if (closed) return;
    startClosing("11002");
}

void LimitedStoryDetailPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (closed || !node || node->getName() != "btn") return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    startClosing("11001");
}

void LimitedStoryDetailPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void LimitedStoryDetailPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}
