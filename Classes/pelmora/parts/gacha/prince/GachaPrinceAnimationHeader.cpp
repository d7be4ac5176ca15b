/*
 * Fills one animated banner page from a cover record and plays the timeline that fits it.
 * createFromData loads the layout, calls initialize and then hooks up the timeline-end callback.
 * initialize decides between two evolutions, a single one or a style, and stores that choice in
 * _displayKind, which runAnimation uses to pick the timeline. The evolved pictures load
 * asynchronously and the voice starts from a callback in the layout, so both can happen after
 * initialize has returned.
 */
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceAnimationHeader.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MGachaCover.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

GachaPrinceAnimationHeader* GachaPrinceAnimationHeader::create() {
    return engine::createAutoreleased<GachaPrinceAnimationHeader>();
}

GachaPrinceAnimationHeader::~GachaPrinceAnimationHeader() = default;

GachaPrinceAnimationHeader* GachaPrinceAnimationHeader::createFromData(const MGachaCover& cover,
                                                                       bool eventBanner,
                                                                       std::function<void()> onTimelineEnd) {
    auto* header = dynamic_cast<GachaPrinceAnimationHeader*>(PartsBase::loadUI(kLayout));
    if (!header) return nullptr;
    // Actions already started by loading are stopped, so that the page stays still until
    // runAnimation is called.
    header->stopAllActions();
    header->initialize(cover, eventBanner);
    // The callback is captured by value because it runs long after this function has returned; an
    // empty one is accepted and ignored.
    header->setAnimCallback([onTimelineEnd](const char*) {
        if (onTimelineEnd) onTimelineEnd();
    });
    return header;
}

std::string GachaPrinceAnimationHeader::getIconPath(CharacterType type) {
    switch (type) {
    case CharacterType::Sun:
        return "images/effect/efe_00032.png";
    case CharacterType::Moon:
        return "images/effect/efe_00043.png";
    case CharacterType::Star:
    case CharacterType::Twinkle:
        return "images/effect/efe_00344.png";
    default:
        engine::log(engine::LogLevel::Error, "Invalid CharacterType detected.");
        return "";
    }
}

// The event banner and the prince banner use different view situations for the same card. The
// caller must attach the result to a parent.
EmotionalPrince* GachaPrinceAnimationHeader::createEmotionalPrince(bool eventBanner) {
    auto* prince = EmotionalPrince::create(static_cast<CardViewSituationType>(eventBanner ? 1204 : 1202));
    if (!prince) return nullptr;
    prince->setTextureScale(0.5f);
    prince->setScale(0.7f);
    prince->setColor(_color3BGray);
    return prince;
}

// Puts a card's picture into a layout node. The field is passed by reference so that the picture
// is created once, on first use, and later calls just change its card. Returns null when the node
// is absent or the picture cannot be created.
EmotionalPrince* GachaPrinceAnimationHeader::pictureIn(EmotionalPrince*& field, const char* member,
                                                       bool eventBanner, std::int64_t card) {
    engine::Node* holder = getObject(member);
    if (!holder) return nullptr;
    if (!field) {
        field = createEmotionalPrince(eventBanner);
        if (!field) return nullptr;
        holder->addChild(field);
    }
    EmotionalPrince* picture = field;
    picture->setCardId(static_cast<long>(card));
    // The extra reference keeps the picture alive until its loading callback has run, even if the
    // page is removed meanwhile.
    engine::RefPtr<EmotionalPrince> keep(picture);
    picture->reloadAsync([keep] {
        const engine::Vec2 face = keep->getFaceCenterPosition();
        const engine::Size size = keep->getContentSize();
        // Anchor points are fractions of the size: a face at (150, 300) in a 300 by 400 picture
        // gives (0.5, 0.75), which puts the face on the node's position. An empty size is skipped
        // to avoid dividing by zero.
        if (size.width > 0 && size.height > 0)
            keep->setAnchorPoint(engine::Vec2(face.x / size.width, face.y / size.height));
    });
    return picture;
}

// Takes the first voice actor row of the card; a card without one gives an empty string, which
// blanks the label.
std::string GachaPrinceAnimationHeader::cvText(std::int64_t cardId) {
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.cardId == cardId) return "CV:" + MCvDao::selectById(it->second.cvId).cvName;
    }
    return "";
}

void GachaPrinceAnimationHeader::initialize(const MGachaCover& cover, bool eventBanner) {
    if (getObjectAs<engine::Label>("textDialogue")) setText("textDialogue", cover.speakText);
    if (auto* base = getObjectAs<engine::Sprite>("sequence1Prince"))
        DispUtils::applySideFade(base, DispUtils::kSideFadeBottom, 0.1f, 0);
    std::string name;
    std::string cv;
    // An id found in the card table is a card; any other id is taken as a prince style in the else
    // branch.
    if (MCardDao::isById(cover.cardId)) {
        const auto patterns = CharacterLogic::getEvolutionPatternList(cover.cardId);
        // The first pattern is the base form and the following ones are evolutions. With no
        // patterns the cover's own card serves as the base picture.
        const std::int64_t baseCard = patterns.empty() ? cover.cardId : patterns.front().second;
        setImg(std::string("sequence1Prince"), PelmoraResourceUtil::getCardImagePath(baseCard, 0));
        // Three patterns mean a base and two evolutions, so indexes 1 and 2 are valid here;
        // patterns beyond the third are not shown.
        if (patterns.size() >= 3) {
            _displayKind = kDoubleEvolution;
            if (cover.princeOrderReverseFlg) {
                // Raising the first holder's order draws it above a sibling of lower order, which
                // reverses the overlap of the two princes.
                if (engine::Node* first = getObject("nodePrinceDoubleEvolved1")) first->setLocalZOrder(1);
            }
            pictureIn(_doubleEvolved1, "nodePrinceDoubleEvolved1", eventBanner, patterns[1].second);
            pictureIn(_doubleEvolved2, "nodePrinceDoubleEvolved2", eventBanner, patterns[2].second);
            setImg(std::string("iconDoubleEvolved1"), getIconPath(patterns[1].first));
            setImg(std::string("iconDoubleEvolved2"), getIconPath(patterns[2].first));
        } else {
            _displayKind = kSingleEvolution;
            // A card with one pattern or none still uses the single-evolution timeline, but no
            // evolved picture or icon is set.
            if (patterns.size() >= 2) {
                pictureIn(_singleEvolved, "nodePrinceSingleEvolved", eventBanner, patterns[1].second);
                setImg(std::string("iconSingleEvolved"), getIconPath(patterns[1].first));
            }
        }
        const MCard& card = MCardDao::selectById(cover.cardId);
        name = card.name;
        setImg(std::string("iconAttribute"), PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
        for (int n = 1; n <= 6; ++n)
            setNodeVisible(PelmoraFormat::format("rarityStar%d", n), n <= card.rare);
        cv = cvText(cover.cardId);
    } else {
        _displayKind = kStyle;
        // A style has its own picture, while its name and voice actor come from its base card.
        const MPrinceStyle& style = MPrinceStyleDao::selectById(cover.cardId);
        setImg(std::string("sequence1Prince"), PelmoraResourceUtil::getCardImagePath(style.princeStyleId, 0));
        name = MCardDao::selectById(style.baseCardId).name;
        cv = cvText(style.baseCardId);
    }
    setText("labelName", name);
    setText("labelCv", cv);
    if (cover.playVoiceId > 0) {
        // The id is copied because the cover is only borrowed and may be gone when the layout
        // calls back.
        const std::int64_t voiceId = cover.playVoiceId;
        setCallFuncCcb([voiceId, eventBanner](engine::Node*, PartsBase*) {
            // The mode is checked when the callback fires, not when it is set, so a page whose
            // screen is no longer the current mode stays silent.
            const int mode = ConfigGacha::getInstance()->getGachaMode();
            if ((mode == ConfigGacha::GACHA_MODE_PRINCE && !eventBanner) ||
                (mode == ConfigGacha::GACHA_MODE_EVENT && eventBanner))
                PelmoraSoundManager::getInstance()->playVOICE(
                    MVoiceDao::selectById(voiceId).voiceFileId.c_str());
        });
    }
}

void GachaPrinceAnimationHeader::runAnimation() {
    // The order must match DisplayKind, since _displayKind is the index. It starts as the double
    // evolution, so initialize must run first for the right timeline.
    static const char* const kTimelines[] = {"DoubleEvolution", "SingleEvolution", "Style"};
    runAnimationsForSequenceNamed(kTimelines[_displayKind], 0);
}
