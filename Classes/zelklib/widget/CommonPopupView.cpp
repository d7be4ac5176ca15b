/*
 * Builds a popup from stored texts and action ids, and turns a button press into a result for its
 * owner. The init methods store the texts before buildViews lays out frame, content and buttons,
 * which stay disabled until start has opened the popup. A press records its action id, waits out
 * the minimum display time and asks the owner's callback whether to close. Closing ends in
 * dispose, which removes the popup from its parent. The item popup has its own content step and
 * can add a picture, found by file name or fetched over HTTP.
 */
#include "Classes/zelklib/widget/CommonPopupView.h"

#include <memory>

#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

engine::Label* whiteLabel(const std::string& text, const engine::Size& box, engine::TextHAlignment h,
                          engine::TextVAlignment v) {
    // No font file is named for these popups: the system font draws them.
    engine::Label* label = engine::Label::createWithSystemFont(
        text, "", static_cast<float>(CommonPopupView::getDefaultFontSize()), box, h, v);
    if (label) label->setColor(engine::Color3B(255, 255, 255));
    return label;
}

// A popup whose init fails is deleted directly, as it is not yet in the autorelease pool. A
// successful one is autoreleased, so the caller must add or retain it to keep it.
template <class T, class Init> T* makePopup(Init init) {
    auto* popup = new T();
    if (!init(popup)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

} // namespace

CommonPopupView* CommonPopupView::createPopup(const char* title, const char* message, const char* okLabel,
                                              int okActionId, const char* ngLabel, int ngActionId,
                                              int buttonLayout) {
    return makePopup<CommonPopupView>([&](CommonPopupView* p) {
        return p->initPopup(title, message, okLabel, okActionId, ngLabel, ngActionId, buttonLayout);
    });
}

CommonPopupView* CommonPopupView::createSmallPopup(const char* message, const char* okLabel, int okActionId,
                                                   const char* ngLabel, int ngActionId, int buttonLayout) {
    return makePopup<CommonPopupView>([&](CommonPopupView* p) {
        return p->initSmallPopup(message, okLabel, okActionId, ngLabel, ngActionId, buttonLayout);
    });
}

bool CommonPopupView::initPopup(const char* title, const char* message, const char* okLabel, int okActionId,
                                const char* ngLabel, int ngActionId, int buttonLayout) {
    if (!CoreLayer::init()) return false;
    if (title) m_title = title;
    if (message) m_message = message;
    m_buttonLayout = buttonLayout;
    m_okLabel = okLabel ? okLabel : "";
    m_okActionId = okActionId;
    // With a layout of 0 or less there is a single button, and the second label and id passed in
    // are ignored.
    if (buttonLayout > 0) {
        m_ngLabel = ngLabel ? ngLabel : "";
        m_ngActionId = ngActionId;
    }
    // The views are built once. A repeated init would replace the stored texts without adding a
    // second set of children.
    if (!m_built) {
        m_activeSince = TimeUtil::getTime();
        m_built = true; // before buildViews: it builds only once the texts are stored
        buildViews();
    }
    return true;
}

bool CommonPopupView::initSmallPopup(const char* message, const char* okLabel, int okActionId,
                                     const char* ngLabel, int ngActionId, int buttonLayout) {
    // Must be set before initPopup, which already builds the views and picks the frame image and
    // text layout by this flag.
    m_small = true;
    if (!initPopup(nullptr, message, okLabel, okActionId, ngLabel, ngActionId, buttonLayout)) return false;
    m_title.clear();
    return true;
}

void CommonPopupView::buildViews() {
    // The base layer's init calls this before the texts are stored: nothing to build yet.
    if (!m_built) return;
    // The background comes first: it sets m_basePos and the frame whose size the content and
    // button steps read.
    setupBackgroundView();
    setupContentView();
    setupButtonView();
}

engine::Size CommonPopupView::getPopupViewSize() const {
    if (m_background) return m_background->getContentSize();
    return m_small ? engine::Size(584, 230) : engine::Size(583, 490);
}

void CommonPopupView::setupBackgroundView() {
    auto* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    // The centre of the visible area, stored even when there is no frame image, because the later
    // steps position everything from it.
    m_basePos = engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2);
    m_background =
        ImageManager::createSprite(m_small ? "common/popFrame_230.png" : "common/popFrame_490.png");
    if (m_background) {
        m_background->setPosition(m_basePos);
        addChild(m_background);
    }
}

void CommonPopupView::setupContentView() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Half the width left beside the frame, less 12. A visible width of 640 and a frame of 584
    // give 16.
    const float dx = (visible.width - getPopupViewSize().width) / 2 - 12;
    if (!m_small) {
        if (auto* t = whiteLabel(m_title, engine::Size(492, 228), engine::TextHAlignment::CENTER,
                                 engine::TextVAlignment::CENTER)) {
            t->setPosition(engine::Vec2(m_basePos.x, m_basePos.y + 90));
            addChild(t);
        }
        if (auto* m = whiteLabel(m_message, engine::Size(492, 104), engine::TextHAlignment::LEFT,
                                 engine::TextVAlignment::TOP)) {
            m->setPosition(engine::Vec2(m_basePos.x + dx, m_basePos.y - 100));
            addChild(m);
        }
    } else if (auto* m = whiteLabel(m_message, engine::Size(492, 104), engine::TextHAlignment::CENTER,
                                    engine::TextVAlignment::CENTER)) {
        m->setPosition(engine::Vec2(m_basePos.x + dx, m_basePos.y + 28));
        addChild(m);
    }
}

void CommonPopupView::setupButtonView() {
    // Buttons sit 48 above the frame's lower edge: 197 below the centre for a height of 490, 67
    // below it for 230.
    const float y = m_basePos.y - getPopupViewSize().height / 2 + 48;
    auto makeButton = [this, y](const char* image, const std::string& text, bool ok, float x) {
        engine::Node* normal = ImageManager::createSprite(image);
        // A missing image leaves an empty sprite in its place, so the button and its text are
        // still made.
        if (!normal) normal = engine::Sprite::create();
        auto* item =
            engine::MenuItemSprite::create(normal, nullptr, [this, ok](engine::Ref*) { pressButton(ok); });
        // The button member then stays null, which activate and deactivate test for.
        if (!item) return static_cast<engine::MenuItemSprite*>(nullptr);
        const engine::Size size = normal->getContentSize();
        if (auto* label = whiteLabel(text, engine::Size::ZERO, engine::TextHAlignment::CENTER,
                                     engine::TextVAlignment::CENTER)) {
            label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            item->addChild(label);
        }
        item->setPosition(engine::Vec2(x, y));
        // Disabled until activate, so a press during the opening animation does nothing.
        item->setEnabled(false);
        // Each button gets its own menu at the origin, so the item's position can be given in the
        // popup's coordinates.
        engine::Menu* menu = engine::Menu::createWithItem(item);
        menu->setPosition(engine::Vec2(0, 0));
        addChild(menu, 2);
        return item;
    };
    // An empty second label means no second button, whatever the layout.
    const bool withNg = m_buttonLayout > 0 && !m_ngLabel.empty();
    float okX = m_basePos.x, ngX = m_basePos.x;
    // Layout 1 puts OK on the right and the other button on the left, and 2 or more swaps them.
    // These positions depend on the layout alone, so with an empty second label OK still sits off
    // centre.
    if (m_buttonLayout == 1) {
        okX = m_basePos.x + 136;
        ngX = m_basePos.x - 104;
    } else if (m_buttonLayout >= 2) {
        okX = m_basePos.x - 104;
        ngX = m_basePos.x + 136;
    }
    m_okButton = makeButton("common/pop_default_btn.png", m_okLabel, true, okX);
    if (withNg) m_ngButton = makeButton("common/pop_regular_btn.png", m_ngLabel, false, ngX);
}

void CommonPopupView::start() {
    // The popup grows from scale 0 and its buttons come alive only when the animation ends. With
    // no duration it is active at once.
    if (m_openDuration > 0) {
        setPosition(engine::Vec2(0, 0));
        setScale(0);
        setVisible(true);
        runAction(engine::Sequence::create(engine::ScaleTo::create(m_openDuration, 1),
                                           engine::CallFunc::create([this] { activate(); })));
    } else {
        activate();
        setVisible(true);
    }
}

void CommonPopupView::activate() {
    if (m_okButton) m_okButton->setEnabled(true);
    if (m_ngButton) m_ngButton->setEnabled(true);
    // The minimum display time counts from when the buttons become usable, not from when the popup
    // was built.
    m_activeSince = TimeUtil::getTime();
}

void CommonPopupView::deactivate() {
    if (m_okButton) m_okButton->setEnabled(false);
    if (m_ngButton) m_ngButton->setEnabled(false);
}

void CommonPopupView::pressButton(bool ok) {
    // The id is stored now and read in handleResult, which may run later: with a minimum of 1.0
    // second, a press after 0.3 is handled 0.7 later. The buttons stay enabled meanwhile, so
    // another press replaces the id.
    m_resultActionId = ok ? m_okActionId : m_ngActionId;
    const double shown = TimeUtil::getTime() - m_activeSince;
    if (shown < m_minimumDispTime)
        scheduleOnce([this](float) { handleResult(); }, static_cast<float>(m_minimumDispTime - shown),
                     "result");
    else
        handleResult();
}

void CommonPopupView::handleResult() {
    if (m_targetObject && m_completeCallback) {
        // A callback that returns false keeps the popup open with its buttons still enabled. After
        // true, end still works on this popup, so the callback must leave it alive. Without a
        // target or callback the popup simply closes.
        if (!(m_targetObject->*m_completeCallback)(m_resultActionId, this)) return;
    }
    end();
}

void CommonPopupView::onExit() {
    // Marks the time in which an end call may disable the buttons but must not detach the popup.
    m_exiting = true;
    CoreLayer::onExit();
    m_exiting = false;
}

void CommonPopupView::end() {
    // Comes before the closing animation, so that no second press is taken while the popup
    // shrinks.
    deactivate();
    // From onExit the parent is walking its child list: removing itself now would change it.
    if (m_exiting) return;
    if (m_closeDuration > 0)
        runAction(engine::Sequence::create(engine::ScaleTo::create(m_closeDuration, 0),
                                           engine::CallFunc::create([this] { dispose(); })));
    else
        dispose();
}

void CommonPopupView::dispose() {
    // Removal from the parent may drop the last other reference, so this one keeps the object
    // alive until the final line. After that it may be gone, and callers must not touch members
    // once dispose returns.
    retain();
    stopAllActions();
    removeFromParentAndCleanup(true);
    release();
}

// --- item popup ---

CommonPopupItemView* CommonPopupItemView::createItemPopup(int itemId, const char* title, const char* okLabel,
                                                          int okActionId, const char* ngLabel, int ngActionId,
                                                          const char* line1, const char* line2,
                                                          const char* line3, int buttonLayout) {
    return makePopup<CommonPopupItemView>([&](CommonPopupItemView* p) {
        return p->initItemPopup(itemId, title, okLabel, okActionId, ngLabel, ngActionId, line1, line2, line3,
                                buttonLayout);
    });
}

bool CommonPopupItemView::initItemPopup(int itemId, const char* title, const char* okLabel, int okActionId,
                                        const char* ngLabel, int ngActionId, const char* line1,
                                        const char* line2, const char* line3, int buttonLayout) {
    // All item fields are stored before initPopup, because that call builds the views and
    // setupContentView reads them.
    m_itemId = itemId;
    m_itemTitle = title ? title : "";
    if (line1) m_line1 = line1;
    if (line2) m_line2 = line2;
    if (line3) m_line3 = line3;
    // The title goes in as the message. This class's content step draws m_itemTitle and does not
    // use m_message.
    return initPopup(nullptr, title, okLabel, okActionId, ngLabel, ngActionId, buttonLayout);
}

void CommonPopupItemView::setupContentView() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = getPopupViewSize();
    const float x = m_basePos.x + (visible.width - size.width) / 2;
    const float top = m_basePos.y + size.height / 2;
    if (auto* t = whiteLabel(m_itemTitle, engine::Size(size.width - 40, 228), engine::TextHAlignment::CENTER,
                             engine::TextVAlignment::TOP)) {
        t->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Places the upper edge of the text box 40 below the frame's top: the box is 228 high and
        // centred on its position, so its centre lies 154 below.
        t->setPosition(engine::Vec2(x, top - 40 - 228 / 2.f));
        addChild(t);
    }
    // The dy values are distances below the frame's top. The first line gets a label even when
    // empty. An empty second line is skipped without closing the gap, so the third stays at 384.
    const struct {
        const std::string* text;
        float dy;
        bool always;
    } lines[] = {{&m_line1, 320, true}, {&m_line2, 352, false}, {&m_line3, 384, false}};
    for (const auto& l : lines) {
        if (!l.always && l.text->empty()) continue;
        if (auto* label = whiteLabel(*l.text, engine::Size(size.width - 40, 36),
                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP)) {
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            label->setPosition(engine::Vec2(x, top - l.dy));
            addChild(label);
        }
    }
}

void CommonPopupItemView::loadItemImage(const char* path) {
    if (!path || !*path) return;
    const std::string p = path;
    // A path with "http" anywhere in it is fetched. For others only the last non-empty segment is
    // used as the image name: "items/a.png" gives "a.png", "items/a/" gives "a", and a path of
    // slashes alone loads nothing.
    if (p.find("http") == std::string::npos) {
        std::string last;
        std::size_t from = 0;
        while (from <= p.size()) {
            // With no slash left this is the text's length, so from ends up one past it and the
            // loop stops.
            const std::size_t slash = std::min(p.find('/', from), p.size());
            if (slash > from) last = p.substr(from, slash - from);
            from = slash + 1;
        }
        if (last.empty()) return;
        if (engine::Sprite* sprite = ImageManager::createSprite(last)) setupItemImage(sprite);
        return;
    }
    auto* request = new engine::HttpRequest();
    request->setUrl(p);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag("Item image load");
    // Pairs with the release in the response callback, so the popup outlives a close during the
    // download. The release comes last there, since it may destroy the popup.
    retain(); // the reply comes back later
    request->setResponseCallback([this](engine::HttpClient* client, engine::HttpResponse* response) {
        loadImageRequestCompleted(client, response);
        release();
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void CommonPopupItemView::loadImageRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    // With no response, an empty body or data that does not decode as an image, the popup simply
    // stays without a picture.
    if (!response || response->getResponseData()->empty()) return;
    const std::vector<char>& body = *response->getResponseData();
    auto image = std::make_unique<engine::Image>();
    if (image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size())) {
        auto* texture = new engine::Texture2D();
        if (texture->initWithImage(image.get()))
            setupItemImage(ImageManager::createSpriteWithTexture(texture));
        // Gives up the reference from new whether or not the texture could be made from the image.
        texture->release();
    }
}

void CommonPopupItemView::setupItemImage(engine::Sprite* sprite) {
    if (!sprite) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = getPopupViewSize();
    const float x = m_basePos.x + (visible.width - size.width) / 2;
    const float top = m_basePos.y + size.height / 2;
    // The picture's position is 220 below the frame's top, between the title and the first line.
    sprite->setPosition(engine::Vec2(x, top - 220));
    const engine::Size own = sprite->getContentSize();
    // Stretches the picture to 130 by 130 without keeping its proportions: 260 by 130 is scaled by
    // 0.5 and 1. The test avoids dividing by a zero size.
    if (own.width > 0 && own.height > 0) sprite->setScale(130 / own.width, 130 / own.height);
    // Each call adds another sprite and leaves an earlier picture in place.
    addChild(sprite);
}
