#include "Classes/pelmora/parts/common/EventEffectController.h"

#include <cstdlib>
#include <set>
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/LookupConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kMarkLayout = "ccbi/parts/anim/quest/QuestMemberPointUp";

} // namespace

namespace {
// The tags of the mark part and of the mark picture on a thumbnail.
constexpr int kMarkPartTag = 201;
constexpr int kMarkImageTag = 10201;

EventEffectController* s_instance = nullptr;

const std::map<int, const char*> kTimelineBases{{1, "up3"}, {2, "up1"}, {3, "up2"},
                                                {4, "up4"}, {5, "up5"}, {6, "up6"}};
constexpr const char* kTimelineSuffix = "Animation";

bool showsRate(int type) {
    return type == 2 || type == 3 || type == 6;
}

std::string timelineOf(int type) {
    auto it = kTimelineBases.find(type);
    return std::string(it != kTimelineBases.end() ? it->second : "") + kTimelineSuffix;
}

// One shown type: rate text, timeline, arrow and image.
void showStep(EventEffectController* controller, PartsBase* part,
              const EventEffectController::UpEffectMap& effects, int type, engine::Node* node) {
    auto it = effects.find(type);
    const int value = it != effects.end() ? it->second : 0;
    part->setNodeVisible("_txt_up_rate", showsRate(type));
    part->setText("_txt_up_rate", PelmoraFormat::format("%d", value));
    DispUtils::PartsRunSequenceNamed(part, timelineOf(type));
    if (value > 0)
        if (auto* arrow = dynamic_cast<PartsBase*>(part->getObject("efe_up_arrow")))
            DispUtils::PartsRunSequenceNamed(arrow, "");
    part->setVisible(false);
    controller->setSpecialUpImageDisp(value, node);
}

} // namespace

EventEffectController* EventEffectController::getInstance() {
    if (!s_instance) s_instance = new EventEffectController();
    return s_instance;
}

void EventEffectController::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool EventEffectController::enabled() const {
    return m_show && PelmoraAppConfig::getAsBool(APP_CONFIG_CN_PRINCE_EVENT_EFFECT_ENABLE, false);
}

void EventEffectController::setShowEventEffect(bool show, std::int64_t questGroupId) {
    m_show = show;
    if (!show) {
        m_questGroupId = -1;
        return;
    }
    m_questGroupId = questGroupId;
    m_memoryPieceCache.clear();
}

void EventEffectController::check(std::map<std::int64_t, UpEffectMap>& cache, std::int64_t id,
                                  engine::Node* node,
                                  std::vector<std::int64_t> (EventEffectController::*skills)(std::int64_t)) {
    if (!enabled()) return;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.emplace(id, getCurrentEventUpEffect((this->*skills)(id))).first;
    if (!it->second.empty()) setSpecialUpEffectDisp(it->second, node);
}

void EventEffectController::checkEventUpEffect(std::int64_t cardId, engine::Node* node) {
    check(m_princeCache, cardId, node, &EventEffectController::getSkillIdListByCardId);
}

void EventEffectController::checkMemoryPieceEventUpEffect(std::int64_t userMemoryPieceId,
                                                          engine::Node* node) {
    check(m_memoryPieceCache, userMemoryPieceId, node,
          &EventEffectController::getSkillIdListByUserMemoryPieceId);
}

std::vector<std::int64_t> EventEffectController::getSkillIdListByCardId(std::int64_t cardId) {
    std::vector<std::int64_t> ids;
    auto [it, end] = MCardHaveSkillDao::selectAll(); // keyed by (cardId, seqNo)
    for (; it != end; ++it) {
        const MCardHaveSkill& row = it->second;
        if (row.cardId != cardId || row.skillDivision != 3) continue;
        if (MCardSkillDao::isById(row.skillId)) ids.push_back(row.skillId);
    }
    return ids;
}

std::vector<std::int64_t>
EventEffectController::getSkillIdListByUserMemoryPieceId(std::int64_t userMemoryPieceId) {
    return {TUserMemoryPieceDao::selectById(userMemoryPieceId).specialSkillId};
}

EventEffectController::UpEffectMap
EventEffectController::getCurrentEventUpEffect(const std::vector<std::int64_t>& skillIds) {
    UpEffectMap result;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<const MPlanEvent*> current;
    auto [e, eend] = MPlanEventDao::selectAll();
    for (; e != eend; ++e) {
        const MPlanEvent& ev = e->second;
        const int type = ev.planEventType;
        if (type != 1 && type != 3 && type != 4 && type != 5 && type != 6) continue;
        if (DateUtil::timeValueOf(ev.planEventStartDate) <= now &&
            now <= DateUtil::timeValueOf(ev.planEventEndDate))
            current.push_back(&ev);
    }
    if (current.empty()) return result;

    auto opensFilteredGroup = [this](const MKeyquestOpenGroup& g, int keyquestId) {
        return g.keyquestId == keyquestId && (m_questGroupId == -1 || g.questGroupId == m_questGroupId);
    };
    std::vector<const MPlanEvent*> candidates;
    if (m_questGroupId == -1) {
        candidates = current;
    } else {
        for (const MPlanEvent* ev : current) {
            if (ev->planEventId <= 0) continue;
            auto [g, gend] = MKeyquestOpenGroupDao::selectAll();
            for (; g != gend; ++g)
                if (opensFilteredGroup(g->second, ev->playKeyquestId)) candidates.push_back(ev);
        }
    }
    std::set<std::int64_t> coins;
    std::set<std::int64_t> events;
    for (const MPlanEvent* ev : candidates) {
        if (ev->planEventId <= 0) continue;
        if (ev->planEventType != 4) {
            events.insert(ev->planEventId);
            continue;
        }
        auto [g, gend] = MKeyquestOpenGroupDao::selectAll();
        for (; g != gend; ++g) {
            if (!opensFilteredGroup(g->second, ev->playKeyquestId)) continue;
            const std::int64_t coin = MQuestGroupDao::selectById(g->second.questGroupId).eventCoinId;
            if (coin != 0) coins.insert(coin);
        }
    }

    for (std::int64_t skillId : skillIds) {
        (void)MCardSkillDao::selectById(skillId);
        auto [f, fend] = MCardSkillEffectDao::selectAll(); // keyed by (skillId, seqNo)
        for (; f != fend; ++f) {
            const MCardSkillEffect& effect = f->second;
            if (effect.skillId != skillId ||
                !lookup::SkillLogic::SPECIAL_UP_EFFECT_TYPE.count(effect.skillType))
                continue;
            const std::vector<std::string> parts = PlatformUtils::split(effect.effectApplyParam, ',');
            const int value = gamedata::parseTextInt(effect.skillEffectParam.c_str()); // master text: clamped
            engine::log(engine::LogLevel::Debug, "effectParamList len = %lu",
                        static_cast<unsigned long>(parts.size()));
            for (const std::string& part : parts) {
                const std::int64_t id = gamedata::parseDecimal(part.c_str());
                switch (effect.skillType) {
                case 1039:
                    if (coins.count(id)) result[3] = value;
                    break;
                case 34:
                    if (events.count(id)) result[2] = value;
                    break;
                case 1040:
                    if (events.count(id)) result[4] = value;
                    break;
                case 1046:
                    if (events.count(id)) result[6] = value;
                    break;
                default:
                    break;
                }
            }
        }
    }
    return result;
}

void EventEffectController::setSpecialUpEffectDisp(UpEffectMap effects, engine::Node* node) {
    if (!node) return;
    node->setScale(0.7f);
    auto* part = dynamic_cast<PartsBase*>(node->getChildByTag(kMarkPartTag));
    if (!part) {
        part = DispUtils::PartsCreate(kMarkLayout);
        if (!part) return;
        part->setTag(kMarkPartTag);
        node->addChild(part);
    }
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(part->getObject("_particle")))
        particle->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    if (effects.empty()) {
        node->setVisible(false);
        part->setVisible(false);
        return;
    }
    part->setVisible(false);
    if (effects.size() == 1) {
        showStep(this, part, effects, effects.begin()->first, node);
        part->setAnimCallback([](const char*) {});
        return;
    }
    int first = effects.begin()->first;
    for (const auto& [type, value] : effects)
        if (type != 5) {
            first = type;
            break;
        }
    showStep(this, part, effects, first, node);
    // Alternate between the first type and the type-5 timeline for as long as the part lives.
    // The part holds this callback, so it reaches its node through its parent rather than
    // keeping a pointer that may outlive it.
    part->setAnimCallback([part, effects, first](const char* ended) {
        const std::string base = kTimelineBases.count(first) ? kTimelineBases.at(first) : "";
        const bool firstEnded = ended && std::string(ended).find(base) != std::string::npos;
        showStep(getInstance(), part, effects, firstEnded ? 5 : first, part->getParent());
    });
}

void EventEffectController::setSpecialUpImageDisp(int value, engine::Node* node) {
    static const std::vector<std::pair<int, const char*>> kImages{{20, "images/ui/node_effect_003.png"},
                                                                  {10, "images/ui/node_effect_002.png"},
                                                                  {0, "images/ui/node_effect_001.png"}};
    const char* image = nullptr;
    for (const auto& [threshold, path] : kImages)
        if (threshold < value) {
            image = path;
            break;
        }
    if (!image) {
        engine::log(engine::LogLevel::Debug, "value should be greater than 0 (%d)", value);
        return;
    }
    if (!node) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node->getChildByTag(kMarkImageTag))) {
        sprite->setTexture(image);
        return;
    }
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (!sprite) return;
    sprite->setTag(kMarkImageTag);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
    sprite->setPosition(engine::Vec2(-26, -20));
    node->addChild(sprite);
}
