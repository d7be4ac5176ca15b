#include "Classes/pelmora/parts/guild/basis/GuildChatLogScrollView.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"

namespace {

const engine::Color3B kBalloonColour(125, 125, 125);

int historyLimit() {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_CHAT_LOG_MAX, 0);
}

} // namespace

GuildChatLogLayout* GuildChatLogLayout::create(const engine::Size& minSize) {
    auto* layout = new GuildChatLogLayout();
    if (!layout->initWithMinSize(minSize)) {
        delete layout;
        return nullptr;
    }
    layout->autorelease();
    return layout;
}

bool GuildChatLogLayout::initWithMinSize(const engine::Size& minSize) {
    if (!engine::Node::init()) return false;
    _minSize = minSize;
    _innerNode = engine::Node::create();
    if (!_innerNode) return false;
    addChild(_innerNode);
    setContentSize(minSize);
    return true;
}

float GuildChatLogLayout::getFrontPositionY() const {
    return _entries.empty() ? 0.f : _entries.front()->getPositionY();
}

float GuildChatLogLayout::getTailPositionY() const {
    return _entries.empty() ? 0.f
                            : _entries.back()->getPositionY() + _entries.back()->getContentSize().height;
}

void GuildChatLogLayout::resizeContent() {
    float width = 0, height = 0;
    for (engine::Node* entry : _entries) {
        width = std::max(width, entry->getContentSize().width);
        height += entry->getContentSize().height;
    }
    setContentSize(engine::Size(std::max(width, _minSize.width), std::max(height, _minSize.height)));
}

bool GuildChatLogLayout::pushLogBack(const std::list<GuildChatDto>& log, bool) {
    float y = getTailPositionY();
    const int limit = historyLimit();
    for (const GuildChatDto& chat : log) {
        if (limit != 0 && static_cast<int>(_entries.size()) > limit) {
            resizeContent();
            return true;
        }
        GuildChatBalloonNode* balloon = GuildChatBalloonNode::createFromFile();
        if (!balloon) continue;
        balloon->setDispData(chat);
        const float h = balloon->getContentSize().height;
        balloon->setPosition(engine::Vec2(0, y));
        balloon->setColor(kBalloonColour);
        _innerNode->addChild(balloon);
        _entries.push_back(balloon);
        y += h;
    }
    resizeContent();
    return false;
}

void GuildChatLogLayout::pushLogHead(const std::list<GuildChatDto>& log, bool animated) {
    float y = getFrontPositionY();
    std::vector<engine::Node*> added;
    float total = 0;
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        GuildChatBalloonNode* balloon = GuildChatBalloonNode::createFromFile();
        if (!balloon) continue;
        balloon->setDispData(*it);
        const float h = balloon->getContentSize().height;
        y -= h;
        balloon->setPosition(engine::Vec2(0, y));
        balloon->setColor(kBalloonColour);
        _innerNode->addChild(balloon);
        added.insert(added.begin(), balloon); // the newest ends at index 0
        total += h;
    }
    _entries.insert(_entries.begin(), added.begin(), added.end());
    resizeContent();
    const engine::Vec2 target = _innerNode->getPosition() + engine::Vec2(0, total);
    if (animated)
        _innerNode->runAction(engine::EaseQuadraticActionOut::create(engine::MoveTo::create(0.5f, target)));
    else
        _innerNode->setPosition(target);
}

void GuildChatLogLayout::pushStubMessage() {
    const float y = getTailPositionY();
    engine::Node* stub = PartsBase::loadUI(kStubLayout);
    if (!stub) return;
    stub->setPosition(engine::Vec2(0, y));
    const int limit = historyLimit();
    if (limit != 0 && static_cast<int>(_entries.size()) > limit)
        if (auto* part = dynamic_cast<PartsBase*>(stub))
            if (auto* label = dynamic_cast<engine::Label*>(part->getObject("_messageLabel")))
                label->setString(
                    PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02102"), limit));
    _innerNode->addChild(stub);
    _entries.push_back(stub);
    resizeContent();
}

GuildChatLogScrollView* GuildChatLogScrollView::create(const engine::Size& viewSize) {
    auto* view = new GuildChatLogScrollView();
    if (!view->initWithViewSize(viewSize)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool GuildChatLogScrollView::initWithViewSize(const engine::Size& viewSize) {
    if (!engine::Node::init()) return false;
    _layout = GuildChatLogLayout::create(viewSize);
    if (!_layout) return false;
    _scrollView = engine::ScrollView::create(viewSize, _layout);
    if (!_scrollView) return false;
    _scrollView->setDelegate(this);
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(true);
    addChild(_scrollView);
    return true;
}

void GuildChatLogScrollView::fitContent() {
    _scrollView->setContentSize(_layout->getContentSize());
}

void GuildChatLogScrollView::setLogList(const std::list<GuildChatDto>& log) {
    _layout->pushLogBack(log, false);
    fitContent();
    checkScrollReachesOldest();
}

bool GuildChatLogScrollView::addOldLog(const std::list<GuildChatDto>& log) {
    const bool stopped = _layout->pushLogBack(log, true);
    fitContent();
    checkScrollReachesOldest();
    return stopped;
}

void GuildChatLogScrollView::addNewLog(const std::list<GuildChatDto>& log) {
    _layout->pushLogHead(log, true);
    fitContent();
    checkScrollReachesOldest();
}

void GuildChatLogScrollView::addStubMessage() {
    _layout->pushStubMessage();
    fitContent();
}

void GuildChatLogScrollView::checkScrollReachesOldest() {
    if (_scrollView->getContentSize().height <= _scrollView->getViewSize().height) {
        _reachedOldest = false;
        return;
    }
    if (_scrollView->getContentOffset().y <= _scrollView->minContainerOffset().y) {
        if (!_reachedOldest && _onReachOldest) _onReachOldest();
        _reachedOldest = true;
        return;
    }
    _reachedOldest = false;
}

void GuildChatLogScrollView::scrollViewDidScroll(engine::ScrollView*) {
    checkScrollReachesOldest();
}
