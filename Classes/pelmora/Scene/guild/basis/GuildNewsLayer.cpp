/*
 * Fills the screen from the guild stores as it is entered, then reacts to taps and scrolling. The
 * layout loader binds the labels, badges and list area through onAssignCCBMemberVariable, and a
 * part that was not bound stays null and is skipped. The scroll view and its bar are made in code
 * by buildNews, once for the life of the layer, while the member count and the badges are read
 * again at each entry. The layer is the scroll view's delegate and passes its movement on to the
 * bar.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildNewsLayer.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildHistoryDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildNewsCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildNewsLayout.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"

GuildNewsLayer::GuildNewsLayer() = default;

GuildNewsLayer::~GuildNewsLayer() {
    // The delegate is a plain pointer back to this layer, and the scroll view is reference
    // counted, so it could outlive the layer and call into it after it is gone.
    if (_scrollView) _scrollView->setDelegate(nullptr);
}

GuildNewsLayer* GuildNewsLayer::create() {
    return engine::createAutoreleased<GuildNewsLayer>();
}

bool GuildNewsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The null test must come before the string is built, since a std::string cannot be made from
    // a null pointer. Names that match nothing here go on to the mixin.
    if (target == this && name) {
        const std::string n = name;
        if (bindAreas(n, node, name, __LINE__)) return true;
        if (n == "_memberCountLabel") return bindNode(_memberCountLabel, node, name, __LINE__);
        if (n == "_memberButtonBadge") return bindNode(_memberButtonBadge, node, name, __LINE__);
        if (n == "_chatButtonBadge") return bindNode(_chatButtonBadge, node, name, __LINE__);
        if (n == "_managementButtonBadge") return bindNode(_managementButtonBadge, node, name, __LINE__);
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildNewsLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<GuildNewsLayer> kButtons[] = {
        {"onClickedMemberButton", &GuildNewsLayer::onClickedMemberButton},
        {"onClickedChatButton", &GuildNewsLayer::onClickedChatButton},
        {"onClickedManagementButton", &GuildNewsLayer::onClickedManagementButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildNewsLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen(SCENE_GUILD_NEWS);
    const GuildBasis guild = GuildBasisDao::getInstance()->find();
    if (_memberCountLabel)
        _memberCountLabel->setString(
            PelmoraFormat::format("%d/%d", guild.memberCount, guild.memberCountLimit));
    buildNews();
    updateBadges();
}

void GuildNewsLayer::buildNews() {
    // A scroll view that exists already means the list was built at an earlier entry, so entering
    // again neither doubles the cells nor loses the scroll position.
    if (_scrollView || !_listArea) return;
    GuildNewsLayout* layout = GuildNewsLayout::create();
    if (!layout) return;
    // One layout per entry, all built at once: a reply's history is taken up to a bound.
    const std::list<GuildHistory>& history = GuildHistoryDao::getInstance()->findAll();
    const std::size_t shown =
        replylimits::bounded(static_cast<std::int64_t>(history.size()), replylimits::kMaxGuildNewsEntries,
                             "GuildNewsLayer: historyList");
    auto next = history.begin();
    for (std::size_t i = 0; i < shown; ++i) {
        // The iterator moves on before the cell is made, so a cell that fails to load drops just
        // its own entry. The loop has no end test: the count in shown keeps the iterator inside
        // the list.
        const GuildHistory& entry = *next++;
        GuildNewsCellNode* cell = GuildNewsCellNode::createFromFile();
        if (!cell) continue;
        cell->setMessage(entry.message);
        cell->setDate(entry.date);
        layout->addCellNode(cell);
    }
    _scrollView = engine::ScrollView::create(_listArea->getContentSize(), layout);
    if (!_scrollView) return;
    _scrollView->setDelegate(this);
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    // The content size has to be set before the offset below, which is worked out from it.
    _scrollView->setContentSize(layout->getContentSize());
    // The top of the news shows first.
    _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
    _listArea->addChild(_scrollView.get());
    // A negative offset means there is more news than fits: an area 600 high with 1000 of content
    // starts at -400 and gets a bar, while content of 400 starts above zero and gets none.
    if (_scrollView->getContentOffset().y >= 0) return;
    _scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
    if (!_scrollBar) return;
    _scrollBar->init(_scrollView.get(), 0);
    _scrollBar->setPosition(_listArea->getContentSize().width + 4.5f, _scrollView->getPositionY());
    _listArea->addChild(_scrollBar.get());
}

void GuildNewsLayer::updateBadges() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    bool newMember = false;
    for (const GuildMemberDto& member : GuildMemberDao::getInstance()->findAll()) {
        // With now at 1000000 the limit is 740800: a member who joined at 740801 counts as new,
        // one who joined at 740800 does not.
        if (member.joinedDate > now - kNewMemberSeconds) {
            newMember = true;
            break;
        }
    }
    if (_memberButtonBadge) _memberButtonBadge->setVisible(newMember);

    const std::list<GuildChatDto> posts = GuildChatDao::getInstance()->findAll();
    // Just the front post is compared with the read mark, so this relies on the store keeping the
    // newest post first. The empty test guards front().
    const bool unread =
        !posts.empty() && posts.front().guildChatId > GuildBelongingDao::getInstance()->getReadChatId();
    if (_chatButtonBadge) _chatButtonBadge->setVisible(unread);

    const bool waiting = !GuildEntryInboxDao::getInstance()->findAll().empty() ||
                         !GuildInvitationOutboxDao::getInstance()->findAll().empty();
    if (_managementButtonBadge) _managementButtonBadge->setVisible(waiting);
}

void GuildNewsLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar is made after the delegate is set, and not at all for short news, so a scroll
    // without a bar must do nothing.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void GuildNewsLayer::onClickedMemberButton(engine::Ref*, unsigned int) {
    playSE("11001");
    leave([] { changeTo(SCENE_GUILD_MEMBER); });
}

void GuildNewsLayer::onClickedChatButton(engine::Ref*, unsigned int) {
    playSE("11001");
    leave([] { changeTo(SCENE_GUILD_CHAT); });
}

void GuildNewsLayer::onClickedManagementButton(engine::Ref*, unsigned int) {
    playSE("11001");
    leave([] { changeTo(SCENE_GUILD_MANAGEMENT_MENU); });
}

void GuildNewsLayer::keyBackClicked(engine::Event*) {
    // An open popup uses up the key press, and the screen is left at the next one.
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}
