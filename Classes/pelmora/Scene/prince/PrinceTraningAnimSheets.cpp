/*
 * Fills one training result sheet with the card's picture, stars, numbers, skills and next story,
 * and plays the sound that goes with it. kindOf turns a layout path into a kind, and fill uses
 * that kind to choose which helpers run. The before and after numbers come from the reply's map,
 * while names, rarity, skills and stories are looked up in the card tables by the ids found there.
 * The user card's row therefore has to be up to date before fill is called. Nothing is kept
 * between calls.
 */
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimSheets.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace princetrainingsheet {
namespace {

// The same situation is needed twice: as an int to load the full image and as an enum to look up
// its scale and background flag. Deriving the enum from the int keeps image and scale matched.
constexpr int kSituation = 1103;
constexpr CardViewSituationType kSituationType = CardViewSituationType(kSituation);
constexpr int kLeaderDivision = 2, kSkillDivision = 1;
constexpr int kTrainingVoiceType = 17;
constexpr int kSecretStorySubType = 3;

using cnlang::lang;

std::string comma(std::int64_t value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}

std::int64_t num(const engine::ValueMap& map, const char* key) {
    return PartsBaseReader::getDataLL(map, key);
}

// The scale is looked up for the same card and situation as the image, so the two must change
// together. If the member is not a sprite only the picture is skipped; the black background is
// still switched.
void setPicture(PartsBase& sheet, const char* member, std::int64_t displayCardId) {
    if (auto* picture = dynamic_cast<engine::Sprite*>(sheet.getObject(member))) {
        PelmoraResourceUtil::setCardFullImage(picture, displayCardId, kSituation);
        picture->setScale(PrinceImageUtil::getImageScale(displayCardId, kSituationType, 1.0f));
    }
    sheet.setNodeVisible("node_bk_background",
                         PrinceImageUtil::getBlackBackgroundFlg(displayCardId, kSituationType) == 1);
}

// setRarity returns the number of stars to show, and img_rare8 to img_rare14 follow the same
// count. With 5 shown, img_rare8 to img_rare12 are visible and img_rare13 and img_rare14 are
// hidden.
void setStars(PartsBase& sheet, int rare) {
    const int shown = sheet.setRarity(rare);
    for (int i = 0; i < 7; ++i) {
        const std::string member = PelmoraFormat::format("img_rare%d", i + 8);
        // A sheet may lack some of these star members; those are passed over.
        if (sheet.getObject(member.c_str())) sheet.setNodeVisible(member, i < shown);
    }
}

// The line breaks are worked out with the label itself, so a member that is not a Label gets no
// text.
void setWrapped(PartsBase& sheet, const char* member, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(sheet.getObject(member)))
        sheet.setText(member, TextLabelUtil::convertLineBreakedString(label, text, false));
}

// For hp, attack and recovery the first text is the value after training and the second the upper
// value in brackets, such as "1,200" and "(3,000)". The level pair differs: txt_level1 holds the
// level before and txt_level2 the level after.
void setStats(PartsBase& sheet, const engine::ValueMap& m, const MCard& card) {
    sheet.setText("txt_hp1", comma(num(m, "afterHp")));
    sheet.setText("txt_hp2", PelmoraFormat::format("(%s)", comma(num(m, "upperHp"))));
    sheet.setText("txt_attack1", comma(num(m, "afterAttack")));
    sheet.setText("txt_attack2", PelmoraFormat::format("(%s)", comma(num(m, "upperAttack"))));
    sheet.setText("txt_recovery1", comma(num(m, "afterHeal")));
    sheet.setText("txt_recovery2", PelmoraFormat::format("(%s)", comma(num(m, "upperHeal"))));
    sheet.setText("txt_level1", PelmoraFormat::format(lang("01133"), comma(num(m, "beforeLevel"))));
    sheet.setText("txt_level2", comma(num(m, "afterLevel")));
    sheet.setText("txt_name", card.name);
    sheet.setText("txt_title", card.shortDetail);
    sheet.setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
}

void setSkills(PartsBase& sheet, std::int64_t cardId) {
    // These defaults stay for a card that has no leader skill or no skill row, and its detail text
    // is then empty.
    std::string leaderName = lang("01134"), skillName = lang("01134");
    std::string leaderDetail, skillDetail;
    for (auto [it, end] = MCardHaveSkillDao::selectAll(); it != end; ++it) {
        const MCardHaveSkill& row = it->second;
        // The table holds the skills of all cards, so it is scanned to the end. If a card had two
        // rows of one division, the later one would be shown.
        if (row.cardId != cardId) continue;
        const MCardSkill& skill = MCardSkillDao::selectById(row.skillId);
        if (row.skillDivision == kLeaderDivision) {
            leaderName = skill.skillName;
            leaderDetail = skill.skillDetail;
        } else if (row.skillDivision == kSkillDivision) {
            skillName = skill.skillName;
            skillDetail = skill.skillDetail;
        }
    }
    sheet.setText("txt_readerSkill1", PelmoraFormat::format(lang("01136"), leaderName));
    sheet.setText("txt_readerSkill2", leaderDetail);
    sheet.setText("txt_skill1", PelmoraFormat::format(lang("01137"), skillName));
    setWrapped(sheet, "txt_skill2", skillDetail);
}

void setNextStory(PartsBase& sheet, std::int64_t cardId, int afterLevel, bool withSubType4) {
    std::vector<MCardStory> candidates;
    for (auto [it, end] = MCardStoryDao::selectAll(); it != end; ++it) {
        const MCardStory& story = it->second;
        const int sub = story.cardStorySubType;
        // The comparison is strict, so a story that opens exactly at afterLevel no longer counts
        // as the next one. With afterLevel 20 and stories at 20, 30 and 50, the candidates are 30
        // and 50.
        if (story.cardId == cardId && story.param > afterLevel &&
            (sub == 1 || sub == 3 || (withSubType4 && sub == 4)))
            candidates.push_back(story);
    }
    // The lowest level comes first. The stable sort leaves stories of equal level in table order,
    // so the choice between them does not vary.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const MCardStory& a, const MCardStory& b) { return a.param < b.param; });
    if (!candidates.empty()) {
        const MCardStory& next = candidates.front();
        const bool secret = next.cardStorySubType == kSecretStorySubType;
        // The four nodes share one place in meaning: both branches set every one of them, so
        // exactly one is left visible whatever the layout's initial state.
        sheet.setNodeVisible("nextStoryEvolution", false);
        sheet.setNodeVisible("nextStoryNone", false);
        sheet.setNodeVisible("nextSecretStoryLevel", secret);
        sheet.setNodeVisible("nextStoryLevel", !secret);
        if (auto* shown =
                dynamic_cast<PartsBase*>(sheet.getObject(secret ? "nextSecretStoryLevel" : "nextStoryLevel")))
            shown->setText("level", PelmoraFormat::format("%d", next.param));
        return;
    }
    // No story is left to reach by level. The sheet then points to evolution if the card has an
    // evolution row, and otherwise says there is none.
    bool evolves = false;
    for (auto [it, end] = MCardEvolutionDao::selectAll(); it != end && !evolves; ++it)
        evolves = it->second.cardId == cardId;
    sheet.setNodeVisible("nextStoryLevel", false);
    sheet.setNodeVisible("nextSecretStoryLevel", false);
    sheet.setNodeVisible("nextStoryEvolution", evolves);
    sheet.setNodeVisible("nextStoryNone", !evolves);
}

void playVoice(std::int64_t displayCardId) {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // A voice still running is stopped first, even when the card turns out to have no training
    // voice and nothing follows it.
    sound->stopVOICENoWait(true);
    for (auto [it, end] = MCardVoiceDao::selectAll(); it != end; ++it) {
        const MCardVoice& voice = it->second;
        // Voices are matched by the displayed card's id, which can differ from the id of the owned
        // card. The first matching row is played and the search ends.
        if (voice.cardId != displayCardId || static_cast<int>(voice.voiceType) != kTrainingVoiceType)
            continue;
        sound->playVOICE(MVoiceDao::selectById(voice.voiceId).voiceFileId.c_str());
        return;
    }
}

bool fillSkillLevelUp(PartsBase& sheet, const engine::ValueMap& m) {
    const engine::ValueVector& raised = PartsBaseReader::getDataVec(m, "skillLevelUpList");
    // This check comes before any text or picture is set, so a sheet that will be skipped is left
    // untouched. The type test guards asValueMap against an entry that is not a map.
    if (raised.empty() || raised.front().getType() != engine::Value::Type::MAP) return false;
    // Only the first raised skill is shown, even if the list has more.
    const engine::ValueMap& first = raised.front().asValueMap();
    const TUserCard& card = TUserCardDao::selectById(num(m, "userCardId"));
    setPicture(sheet, "img_prince", CardStyleLogic::getDispCardId(card));
    const int before = PartsBaseReader::getDataInt(first, "beforSkillLevel");
    const int after = PartsBaseReader::getDataInt(first, "afterSkillLevel");
    const std::int64_t skillId = num(first, "skillId");
    sheet.setText("txt_level2", comma(after));
    sheet.setText("txt_level1", PelmoraFormat::format(lang("01133"), comma(before)));
    const MCardSkill& skill = MCardSkillDao::selectById(skillId);
    sheet.setText("txt_skill1", PelmoraFormat::format(lang("01145"), skill.skillName));
    setWrapped(sheet, "txt_skill2", skill.skillDetail);
    // The activation count is read from the skill's level rows, once for the new level and once
    // for the old one, so the sheet can show both side by side.
    sheet.setText(
        "txt_after_piece",
        PelmoraFormat::format("%d", MCardSkillLevelDao::selectById(skillId, after).activeConditionNum));
    sheet.setText(
        "txt_before_piece",
        PelmoraFormat::format("%d", MCardSkillLevelDao::selectById(skillId, before).activeConditionNum));
    sheet.setImg("img_property",
                 PelmoraResourceUtil::getCardAttrImagePath(MCardDao::selectById(num(m, "cardId")).attr, 1));
    return true;
}

} // namespace

Kind kindOf(const std::string& layout) {
    // The order of the tests matters. "LoveLimitBreakResult" also contains "LoveLimitBreak", so
    // the longer name has to be tried first or the result sheet would be taken for the plain one.
    // Any other path counts as a training result.
    if (layout.find("SkillLevelUp") != std::string::npos) return Kind::SkillLevelUp;
    if (layout.find("LoveLimitBreakResult") != std::string::npos) return Kind::LoveLimitBreakResult;
    if (layout.find("LoveLimitBreak") != std::string::npos) return Kind::LoveLimitBreak;
    return Kind::TrainingResult;
}

// Subtracts the experience already gained from the total that the next level asks for. With
// afterLevel 9 the row for level 10 is read; if its total is 12,000 and afterExp is 10,500, the
// text is "1,500". A card at its maximum level, or a total of 0, gives "--".
std::string expToNextLevel(std::int64_t cardId, int cardLevel, int maxCardLevel, int afterLevel,
                           std::int64_t afterExp) {
    const int levelUpId = MCardDao::selectById(cardId).levelUpId;
    // The level comes from the reply: the next one stays at the int's top.
    const int total = MCardLevelUpExpDao::selectById(levelUpId, saturate::add(afterLevel, 1)).totalExp;
    // "afterExp" comes from the reply: the difference is kept within 64 bits.
    if (cardLevel < maxCardLevel && total != 0)
        return comma(saturate::sub(static_cast<std::int64_t>(total), afterExp));
    return "--";
}

bool fill(PartsBase& part, Kind kind, const engine::ValueMap& m) {
    if (kind == Kind::SkillLevelUp) {
        // Returning here, before the sound, keeps a skipped sheet silent.
        if (!fillSkillLevelUp(part, m)) return false;
        PelmoraSoundManager::getInstance()->playSE("16004", false, 0.0f);
        return true;
    }
    PartsBase* target = &part;
    if (kind == Kind::TrainingResult) {
        // The members of a training result sit in a nested part, so the helpers must be given that
        // part. If it is absent the outer sheet is used instead, so the result can still be shown.
        target = dynamic_cast<PartsBase*>(part.getObject("ccb_base"));
        if (!target) {
            engine::log(engine::LogLevel::Error, "training result sheet: no ccb_base");
            target = &part;
        }
    }
    PartsBase& sheet = *target;
    const TUserCard& card = TUserCardDao::selectById(num(m, "userCardId"));
    const MCard& master = MCardDao::selectById(card.cardId);
    const std::int64_t displayCardId = CardStyleLogic::getDispCardId(card);
    setPicture(sheet, "img_prince1", displayCardId);
    setStars(sheet, master.rare);
    // The plain limit break sheet stops at picture and stars; the other two kinds go on to the
    // numbers, skills and next story.
    if (kind != Kind::LoveLimitBreak) {
        setStats(sheet, m, master);
        if (kind == Kind::LoveLimitBreakResult) {
            sheet.setText("txt_maxLevel1",
                          PelmoraFormat::format(lang("01139"), comma(num(m, "beforeMaxLevel"))));
            sheet.setText("txt_maxLevel2", comma(num(m, "afterMaxLevel")));
        }
        setSkills(sheet, master.cardId);
        const int afterLevel = PartsBaseReader::getDataInt(m, "afterLevel");
        // The level and maximum level come from the stored card, while the level after training
        // and the experience come from the reply.
        sheet.setText("txt_exp", expToNextLevel(master.cardId, card.cardLevel, card.maxCardLevel, afterLevel,
                                                num(m, "afterExp")));
        // Stories of sub type 4 are considered on the training result only.
        setNextStory(sheet, master.cardId, afterLevel, kind == Kind::TrainingResult);
    }
    PelmoraSoundManager::getInstance()->playSE("16004", false, 0.0f);
    // The limit break result plays the effect but neither starts a voice nor stops one that is
    // already running.
    if (kind != Kind::LoveLimitBreakResult) playVoice(displayCardId);
    return true;
}

} // namespace princetrainingsheet
