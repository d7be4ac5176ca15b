/*
 * Shows a loading screen that pairs a card's picture and names with a tip, and moves to the next
 * tip on each click. onEnter() builds the masked picture area and hides the base node;
 * setDispData() with a list then shuffles the rows, downloads their cards and reveals the first
 * row once they are there. Clicks are ignored while that download is busy. The nodes bound from
 * the layout may be missing, so they are checked before use.
 */
#include "Classes/pelmora/parts/common/PelmoraPrinceLoading.h"

#include <cstdio>
#include <random>
#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"
#include "Classes/pelmora/parts/common/LoadingShuffle.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/common/PelmoraPrinceLoading";

// A null or mistyped node is reported and leaves the member empty; the node held before
// is let go either way.
#define PRINCE_LOADING_MEMBER(memberName, field)                                                             \
    if (n == memberName) {                                                                                   \
        memberbinding::bind(field, node, kSource, __LINE__);                                                 \
        return true;                                                                                         \
    }

} // namespace

PelmoraPrinceLoading* PelmoraPrinceLoading::create() {
    return engine::createAutoreleased<PelmoraPrinceLoading>();
}

// The preloader starts with the one reference that new gives it, and the destructor releases that
// one.
PelmoraPrinceLoading::PelmoraPrinceLoading() : m_preloader(new ResourcePreloader()) {}

PelmoraPrinceLoading::~PelmoraPrinceLoading() {
    // Dropping the preloader cancels its download, so its callback never runs on a dead part.
    m_preloader->release();
    memberbinding::release(_princeNameLabel);
    memberbinding::release(_cvNameLabel);
    memberbinding::release(_tipsLabel);
    memberbinding::release(_princeSprite);
    memberbinding::release(_targetMaskNode);
    memberbinding::release(_maskSprite);
    memberbinding::release(_addNode);
    memberbinding::release(_baseNode);
}

PelmoraPrinceLoading* PelmoraPrinceLoading::createFromFile() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size frame = view ? view->getFrameSize() : engine::Size();
    // Only a frame wider than tall gets the landscape layout. A square one, or the empty size used
    // when there is no view, gets the upright layout.
    const char* path = frame.width > frame.height ? kLayoutLandscape : kLayout;
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(path);
    reader->release();
    // Null if the layout's root is missing or of another type, so callers have to check.
    return dynamic_cast<PelmoraPrinceLoading*>(root);
}

void PelmoraPrinceLoading::onEnter() {
    PartsBase::onEnter();
    if (_targetMaskNode) {
        if (_maskSprite) {
            _maskSprite->setVisible(true);
            // Out of its parent first, so that the clipping node keeps it as its own stencil.
            _maskSprite->removeFromParentAndCleanup(false);
        }
        _targetMaskNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Moved without cleanup, so actions already running on the node survive the change of
        // parent. The member's own reference keeps the node alive in between.
        _targetMaskNode->removeFromParentAndCleanup(false);
        engine::ClippingNode* clip = engine::ClippingNode::create(_maskSprite);
        // Only parts of the mask with an alpha above 0.6 let the picture through.
        clip->setAlphaThreshold(0.6f);
        clip->addChild(_targetMaskNode);
        if (_addNode) _addNode->addChild(clip);
    }
    // Hidden until the download callback in setDispData() shows it. Entering the scene after that
    // callback has run hides it again, and nextTips() does not bring it back, so call
    // setDispData() after the part has entered.
    if (_baseNode) _baseNode->setVisible(false);
    stopAllActions();
    runAnimationsForSequenceNamed("Default Timeline", 0);
}

engine::SEL_CCControlHandler PelmoraPrinceLoading::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<PelmoraPrinceLoading> kButtons[] = {
        {"onClickedScreen", &PelmoraPrinceLoading::onClickedScreen},
    };
    // Names are looked up only for this part; controls aimed at another object get no handler from
    // here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool PelmoraPrinceLoading::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target == this && name) {
        const std::string n(name);
        // Each of these lines returns as soon as its name matches, so only unknown names or other
        // targets reach the base class below.
        PRINCE_LOADING_MEMBER("_princeNameLabel", _princeNameLabel)
        PRINCE_LOADING_MEMBER("_cvNameLabel", _cvNameLabel)
        PRINCE_LOADING_MEMBER("_tipsLabel", _tipsLabel)
        PRINCE_LOADING_MEMBER("_princeSprite", _princeSprite)
        PRINCE_LOADING_MEMBER("_targetMaskNode", _targetMaskNode)
        PRINCE_LOADING_MEMBER("_maskSprite", _maskSprite)
        PRINCE_LOADING_MEMBER("_addNode", _addNode)
        PRINCE_LOADING_MEMBER("_baseNode", _baseNode)
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void PelmoraPrinceLoading::setDispData(const std::vector<MTips>& rows) {
    m_rows = rows;
    // One blank row stands in for an empty list, so that front() in the callback has something to
    // return.
    if (m_rows.empty()) m_rows.emplace_back();
    // The generator starts from its default seed at each call, so the numbers it offers the
    // shuffle are the same every time.
    std::mt19937 generator;
    loadingShuffle(m_rows, generator);
    m_index = 0;
    for (const MTips& row : rows)
        m_preloader->registerCard(static_cast<long>(row.cardId), ResourcePreloader::FLAG_CPK, false);
    m_preloader->download(
        [this] {
            setDispData(m_rows.front());
            if (_baseNode) _baseNode->setVisible(true);
        },
        false, true);
}

void PelmoraPrinceLoading::setDispData(const MTips& row) {
    // For an unknown card the names and the picture stay as they were, and only the tip changes.
    if (MCardDao::isById(row.cardId)) {
        if (_princeNameLabel) _princeNameLabel->setString(MCardDao::selectById(row.cardId).name);
        auto [it, end] = MCvInsideDao::selectAll();
        // Looks through the entries for the first one with this card and stops there. If none
        // matches, the label keeps its previous text.
        for (; it != end; ++it) {
            if (it->second.cardId != row.cardId) continue;
            // The whole name: cut to a fixed buffer, a long one could end in half a character.
            if (_cvNameLabel) _cvNameLabel->setString("CV:" + MCvDao::selectById(it->second.cvId).cvName);
            break;
        }
        if (_princeSprite) {
            // One prince picture in memory at a time.
            engine::Texture2D* before = _princeSprite->getTexture();
            // Held across the change, because the sprite may drop the last reference to its old
            // texture and the pointer is still needed afterwards.
            if (before) before->retain();
            PelmoraResourceUtil::setCardFullImage(_princeSprite, row.cardId, 2000);
            if (before) {
                // If the new row uses the same picture, the texture is unchanged and must stay in
                // the cache. This happens with a single row, where each click shows the same one
                // again.
                if (before != _princeSprite->getTexture())
                    engine::TextureCache::getInstance()->removeTexture(before);
                before->release();
            }
        }
    }
    if (_tipsLabel) _tipsLabel->setString(row.tipsText);
}

void PelmoraPrinceLoading::nextTips() {
    // While cards are still loading a click does nothing, so the index stays at 0 and matches the
    // front row that the callback will show.
    if (m_preloader->isBusy()) return;
    ++m_index;
    // Wraps to the start: with three rows the index goes 0, 1, 2 and then 0 again. Before any rows
    // are set it falls back to 0 and nothing is shown.
    if (m_index >= static_cast<int>(m_rows.size())) m_index = 0;
    if (!m_rows.empty()) setDispData(m_rows[static_cast<std::size_t>(m_index)]);
}

void PelmoraPrinceLoading::onClickedScreen(engine::Ref*, unsigned int) {
    nextTips();
}

// Swaps the loading text for the gauge, which starts at 0 and then takes its value from the given
// function. Without a gauge in the layout the function is dropped.
void PelmoraPrinceLoading::setLodingProgressFunction(std::function<float()> progress) {
    setNodeVisible("_nodeLoadingText", false);
    setNodeVisible("_nodeDownloadGauge", true);
    if (auto* gauge = dynamic_cast<LoadingProgressBar*>(getObject("_downloadGauge"))) {
        gauge->setProgress(0);
        gauge->setProgressFunction(std::move(progress));
    }
}
