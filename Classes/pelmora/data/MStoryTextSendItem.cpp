/*
 * Builds the schemas of the two records that come with a story unit. Most fields map one to one
 * through column, while the five sound effects sit in one array but have a key each, so
 * soundColumn makes a column per element.
 */
#include "Classes/pelmora/data/MStoryTextSendItem.h"

namespace {

template <std::size_t I> RecordColumn<MStoryTextSendItem> soundColumn(const char* name) {
    using R = MStoryTextSendItem;
    return {name, [](R& r, const cJSON* item) { gamedata::readJson(r.soundEffect[I], item); },
            [](R& r, const engine::Value& v) { gamedata::readValue(r.soundEffect[I], v); },
            [](const R& r) { return gamedata::writeValue(r.soundEffect[I]); }};
}

} // namespace

const RecordSchema<MStoryTextAnimation>& MStoryTextAnimation::schema() {
    using R = MStoryTextAnimation;
    static const RecordSchema<R> s{
        column<&R::unitId>("unitId"),
        column<&R::startSeqNo>("startSeqNo"),
        column<&R::endSeqNo>("endSeqNo"),
        column<&R::animationId>("animationId"),
        column<&R::frameVisibleFlg>("frameVisibleFlg"),
    };
    return s;
}

const RecordSchema<MStoryTextSendItem>& MStoryTextSendItem::schema() {
    using R = MStoryTextSendItem;
    static const RecordSchema<R> s{
        column<&R::unitId>("unitId"),       column<&R::seqNo>("seqNo"),
        column<&R::lotteryId>("lotteryId"), column<&R::itemEffect>("itemEffect"),
        soundColumn<0>("soundEffect1"),     soundColumn<1>("soundEffect2"),
        soundColumn<2>("soundEffect3"),     soundColumn<3>("soundEffect4"),
        soundColumn<4>("soundEffect5"),     column<&R::animationId>("animationId"),
    };
    return s;
}
