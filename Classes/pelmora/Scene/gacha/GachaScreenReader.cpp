/*
 * Helpers that the gacha screens call for their lists, card voices and banners. None of them keeps
 * state: the caller passes in the screen, list or loader to work on. The voice and the banner
 * finish later, in callbacks that run once a download is done, so what those callbacks capture has
 * to outlive the call.
 */
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"

#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace gachascreen {

PelmoraTableView* createList(engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
                             const engine::Size& size, const char* name) {
    PelmoraTableView* list = PelmoraTableView::create(source, size);
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    list->setDelegate(delegate);
    list->setName(name);
    return list;
}

SpriteBuilderScrollBar* addScrollBar(engine::ScrollView* list, engine::Node* parent, const engine::Vec2& at) {
    // Only a content offset below zero counts as a list taller than its view. At 0 or above no bar
    // is made, so the list has to be filled and placed before this call.
    if (!list || !parent || list->getContentOffset().y >= 0) return nullptr;
    SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile();
    if (!bar) return nullptr;
    bar->init(list, 0);
    bar->setPosition(at);
    parent->addChild(bar);
    return bar;
}

void playCardVoice(PelmoraCoreLayer* screen, long cardId, CardVoiceType type) {
    // The id and type are captured by value because the callback can run after this function has
    // returned.
    screen->downloadVoiceData(cardId, [cardId, type] {
        auto [it, end] = MCardVoiceDao::selectAll();
        for (; it != end; ++it) {
            const MCardVoice& row = it->second;
            if (row.cardId != cardId || row.voiceType != type) continue;
            // The first row that matches settles the outcome: if its voice is unknown or its cue
            // is empty, the search stops without trying a later row.
            if (!MVoiceDao::isById(row.voiceId)) return;
            const std::string& cue = MVoiceDao::selectById(row.voiceId).voiceFileId;
            if (!cue.empty()) PelmoraSoundManager::getInstance()->playVOICE(cue.c_str());
            return;
        }
    });
}

void showListBanner(EventBannerLoader& loader, PartsBaseObj& owner, const MBanner& banner) {
    if (banner.bannerId == 0) return;
    owner.setNodeVisible("node_banner", true);
    owner.setNodeVisible("btn_banner", false);
    // Copied because the callback may run when the caller's banner no longer exists.
    const std::string image = banner.imageId;
    // The loader goes with its owner, and its downloads with it.
    loader.load(banner, [&owner, image] {
        // The end of a load does not prove the picture is there. Without the file the button stays
        // hidden instead of showing no image.
        if (!engine::FileUtils::getInstance()->isFileExist(image)) return;
        owner.setBtnimg("btn_banner", image.c_str());
        owner.setNodeVisible("btn_banner", true);
    });
}

} // namespace gachascreen
