/*
 * Keeps the open campaigns of the last reply in one shared instance. setup empties the list and
 * rebuilds it as a tree: campaigns hold cards and info entries, and cards hold voices. All entries
 * are stored whatever their dates; the list getters filter them by the synced time at each call,
 * so an entry can open or close without a new request. A refused reply also reaches setup, through
 * the reader registered at the end, and leaves the list empty.
 */
#include "Classes/pelmora/Config/ConfigCampaign.h"

#include <algorithm>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

namespace {

ConfigCampaign* s_instance = nullptr;
using R = PartsBaseReader;

std::int64_t dateOf(const engine::ValueMap& m, const char* key) {
    // Dates arrive as text and are turned into numbers once, here, so the getters can compare them
    // with the synced time directly.
    return DateUtil::timeValueOf(R::getDataStr(m, key));
}

// The non-empty map elements of a list, in order.
template <class F> void eachEntry(const engine::ValueMap& m, const char* key, F&& read) {
    // Skipping empty maps keeps all-default cards, voices and info entries out of the lists.
    for (const engine::Value& v : R::getDataVec(m, key))
        if (v.getType() == engine::Value::Type::MAP && !v.asValueMap().empty()) read(v.asValueMap());
}

std::int64_t now() {
    // The synced clock decides what is open, so every list getter must take its time from here.
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

} // namespace

ConfigCampaign* ConfigCampaign::getInstance() {
    if (!s_instance) {
        // The reference that comes with new is the one destroyInstance releases.
        s_instance = new ConfigCampaign();
        s_instance->init();
    }
    return s_instance;
}

void ConfigCampaign::destroyInstance() {
    if (s_instance) s_instance->release();
    // Cleared so that the next getInstance builds a fresh object instead of returning a released
    // one.
    s_instance = nullptr;
}

void ConfigCampaign::setup(const engine::ValueMap& reply) {
    // This must come before the early returns below: they rely on it to leave no campaign of an
    // earlier reply.
    campaigns.clear();
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    // Every element of the list is a campaign; one that is no map reads as an empty one.
    static const engine::ValueMap kEmpty;
    for (const engine::Value& entry : R::getDataVec(result, "list")) {
        // Both branches are lasting objects, so the reference copies nothing. A list of three with
        // one non-map element still gives three campaigns, unlike the nested lists, which drop
        // such elements.
        const engine::ValueMap& e = entry.getType() == engine::Value::Type::MAP ? entry.asValueMap() : kEmpty;
        Campaign c;
        c.campaignId = R::getDataInt(e, "campaignId");
        c.storyId = R::getDataLL(e, "storyId");
        c.headerImage = R::getDataStr(e, "headerImage");
        c.backgroundImage = R::getDataStr(e, "backgroundImage");
        c.princeImage = R::getDataStr(e, "princeImage");
        c.effectImage = R::getDataStr(e, "effectImage");
        c.title = R::getDataStr(e, "title");
        c.bannerGroupId = R::getDataInt(e, "bannerGroupId");
        c.topCcbPath = R::getDataStr(e, "topCcbPath");
        eachEntry(e, "openCampaignTopCardList", [&c](const engine::ValueMap& m) {
            CampaignTopCard card;
            card.campaignCardId = R::getDataInt(m, "campaignCardId");
            card.cardId = R::getDataLL(m, "cardId");
            card.nodePrince = R::getDataStr(m, "nodePrince");
            card.startDate = dateOf(m, "startDate");
            card.endDate = dateOf(m, "endDate");
            // The voices are read into the local card before it is moved into the campaign below;
            // after that move the card must not be filled further.
            eachEntry(m, "openCampaignTopCardVoiceList", [&card](const engine::ValueMap& v) {
                CampaignTopVoice voice;
                voice.campaignCardVoiceId = R::getDataInt(v, "campaignCardVoiceId");
                voice.voiceText = R::getDataStr(v, "voiceText");
                voice.voiceField = R::getDataStr(v, "voiceField");
                voice.charaFaceId = R::getDataInt(v, "charaFaceId");
                voice.startDate = dateOf(v, "startDate");
                voice.endDate = dateOf(v, "endDate");
                card.voiceList.push_back(std::move(voice));
            });
            c.topCardList.push_back(std::move(card));
        });
        eachEntry(e, "openCampaignTopInfoList", [&c](const engine::ValueMap& m) {
            CampaignTopInfo info;
            info.campaignInfoId = R::getDataInt(m, "campaignInfoId");
            info.seq = R::getDataInt(m, "seq");
            info.imageId = R::getDataStr(m, "imageId");
            info.title = R::getDataStr(m, "title");
            info.message = R::getDataStr(m, "message");
            info.priority = R::getDataInt(m, "priority");
            info.startDate = dateOf(m, "startDate");
            info.endDate = dateOf(m, "endDate");
            c.topInfoList.push_back(std::move(info));
        });
        campaigns.push_back(std::move(c));
    }
}

// The reference points into the stored list, so it must not be kept across a setup, which clears
// that list.
const ConfigCampaign::Campaign& ConfigCampaign::findCampaign(int campaignId) const {
    // Static because it is returned by reference and has to outlive the call.
    static const Campaign empty;
    for (const Campaign& c : campaigns)
        if (c.campaignId == campaignId) return c;
    return empty;
}

// Tells a known id from an unknown one, which the empty campaign of findCampaign does not say
// outright.
bool ConfigCampaign::isCampaignById(int campaignId) const {
    return std::any_of(campaigns.begin(), campaigns.end(),
                       [campaignId](const Campaign& c) { return c.campaignId == campaignId; });
}

std::vector<ConfigCampaign::CampaignTopInfo>
ConfigCampaign::getCampaignTopInfoList(const Campaign& campaign) const {
    // The time is read once, so all entries are judged against the same moment.
    const std::int64_t t = now();
    std::vector<CampaignTopInfo> out;
    for (const CampaignTopInfo& info : campaign.topInfoList)
        if (DateUtil::isStillValidNow(t, info.startDate, info.endDate)) out.push_back(info);
    // Ascending: priorities 3, 1, 2 come out as 1, 2, 3. Entries of equal priority have no
    // guaranteed order among themselves.
    std::sort(out.begin(), out.end(),
              [](const CampaignTopInfo& a, const CampaignTopInfo& b) { return a.priority < b.priority; });
    return out;
}

std::vector<ConfigCampaign::CampaignTopCard>
ConfigCampaign::getCampaignTopCardList(const Campaign& campaign) const {
    const std::int64_t t = now();
    std::vector<CampaignTopCard> out;
    for (const CampaignTopCard& card : campaign.topCardList)
        if (DateUtil::isStillValidNow(t, card.startDate, card.endDate)) out.push_back(card);
    return out;
}

// The cards from getCampaignTopCardList still carry voices outside their dates, so a card's voices
// need this second filter before use.
std::vector<ConfigCampaign::CampaignTopVoice>
ConfigCampaign::getCampaignTopVoiceList(const CampaignTopCard& card) const {
    const std::int64_t t = now();
    std::vector<CampaignTopVoice> out;
    for (const CampaignTopVoice& voice : card.voiceList)
        if (DateUtil::isStillValidNow(t, voice.startDate, voice.endDate)) out.push_back(voice);
    return out;
}

ConfigCampaign::CampaignTopCard ConfigCampaign::getCampaignCard(int campaignCardId) const {
    // Searches across all campaigns and returns a copy of the first match, which stays valid after
    // the next setup.
    for (const Campaign& c : campaigns)
        for (const CampaignTopCard& card : c.topCardList)
            if (card.campaignCardId == campaignCardId) return card;
    return {};
}

namespace {
// A refused request knows no campaign of an earlier reply: setup empties them first and reads nothing
// else then. Its screens read the status.
[[maybe_unused]] const bool kReadsRefusalConfigCampaign =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        // The reader is handed requests of other types too; the cast gives null for those, and
        // false says that this reader did not take them.
        auto* self = dynamic_cast<ConfigCampaign*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
