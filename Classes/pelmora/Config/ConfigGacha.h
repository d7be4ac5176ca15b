#pragma once
// The one request object of draws, choice decisions and object exchanges, and the state that
// carries a draw from the screen that starts it through the draw animation to the result
// screen: which gacha and mode, where to return, and the obtained objects read from the reply.
// Other flows use its result helpers (quest finish, key quests, the tutorial, the present box).
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/constants/GachaKinds.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigGacha : public ConfigBase, public GachaKinds {
public:
    // Which request sendApiGacha sends; the value picks the path.
    enum ApiTypeGacha : int {
        API_TYPE_GACHA_PLAY = 0,
        API_TYPE_GACHA_PLAY_OTHER = 1,
        API_TYPE_OBJECT_EXCHANGE = 2,
        API_TYPE_FRIEND_POINT_GACHA = 3,
        API_TYPE_EVENT_GACHA = 4,
        API_TYPE_JEWEL_EXCHANGE = 5,
        API_TYPE_MULTIPLE_EXCHANGE = 6,
        API_TYPE_DECIDE_CHOICE = 7,
    };
    // How the draw animation was reached; decides where its screens lead afterwards.
    enum GachaAnimMode : int {
        GACHA_ANIM_MODE_NONE = 0,
        GACHA_ANIM_MODE_QUEST_RESULT = 6, // back to the quest's return scene
        GACHA_ANIM_MODE_PICKUP_CUSTOM = 14,
        GACHA_ANIM_MODE_SUB_TYPE_90 = 17,
    };
    enum PopupMode : int { POPUP_MODE_NONE = 0 };
    struct GachaChoiceCardDto {
        std::int64_t cardId = 0;
        int seqNo = 0;
    };

    static ConfigGacha* getInstance();
    static void destroyInstance();

    // Stores the type and body, then sends the body to the type's path; a type above 7 is
    // only stored. False when no answer will come (nothing sent: no path, or refused while
    // the previous paying send is on its way, whose type and body stay), so the caller can
    // undo its waiting state.
    bool sendApiGacha(ApiTypeGacha type, const engine::ValueMap& params);
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    // A draw or exchange answered with status 0 but without "result" is a failed reply.
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;

    virtual ApiTypeGacha getApiType() const { return _apiType; }
    virtual void setApiType(ApiTypeGacha type) { _apiType = type; }
    virtual std::int64_t getGachaId() const { return _gachaId; }
    virtual void setGachaId(std::int64_t id) { _gachaId = id; }
    virtual int getGachaAnimeIndex() const { return _gachaAnimeIndex; }
    virtual void setGachaAnimeIndex(int index) { _gachaAnimeIndex = index; }
    virtual int getPreviousSceneIndex() const { return _previousSceneIndex; }
    virtual void setPreviousSceneIndex(int index) { _previousSceneIndex = index; }
    virtual GachaMode getGachaMode() const { return _gachaMode; }
    virtual void setGachaMode(GachaMode mode) { _gachaMode = mode; }
    virtual std::int64_t getReturnGachaId() const { return _returnGachaId; }
    virtual void setReturnGachaId(std::int64_t id) { _returnGachaId = id; }
    virtual GachaAnimMode getGachaAnimMode() const { return _gachaAnimMode; }
    virtual void setGachaAnimMode(GachaAnimMode mode) { _gachaAnimMode = mode; }
    virtual bool getIsPresentBox() const { return _isPresentBox; }
    virtual void setIsPresentBox(bool on) { _isPresentBox = on; }
    virtual int getNumPresentBox() const { return _numPresentBox; }
    virtual void setNumPresentBox(int n) { _numPresentBox = n; }
    virtual bool getIsNewChara() const { return _isNewChara; }
    virtual void setIsNewChara(bool on) { _isNewChara = on; }
    virtual engine::ValueMap getValueMapPrince() const { return _valueMapPrince; }
    virtual void setValueMapPrince(const engine::ValueMap& prince) { _valueMapPrince = prince; }
    // One map per obtained object, in display order.
    virtual engine::ValueVector& getResultList() { return _resultList; }
    virtual const engine::ValueMap& getValueMapSendValue() const { return _sendValue; }
    virtual const engine::ValueVector& getPartyList() const { return _partyList; }
    virtual const std::vector<std::int64_t>& gethideoutVoiceList() const { return _hideoutVoiceList; }
    void clearHideoutVoiceList() { _hideoutVoiceList.clear(); }
    virtual bool getIsFirstCoinPaidGacha() const { return _isFirstCoinPaidGacha; }
    virtual void setIsFirstCoinPaidGacha(bool on) { _isFirstCoinPaidGacha = on; }
    virtual std::string getStepUpBackgroundImageId() const { return _stepUpBackgroundImageId; }
    virtual void setStepUpBackgroundImageId(const std::string& id) { _stepUpBackgroundImageId = id; }
    virtual const engine::ValueVector& getAfterGachaStoryIds() const { return _afterGachaStoryIds; }
    virtual std::vector<GachaChoiceCardDto> getSelectCardDtoList() const { return _selectCardDtoList; }
    virtual void setSelectCardDtoList(const std::vector<GachaChoiceCardDto>& list) {
        _selectCardDtoList = list;
    }
    virtual std::int64_t getSelectResultCardId() const { return _selectResultCardId; }
    virtual std::int64_t getGachaConditionId() const { return _gachaConditionId; }
    virtual void setGachaConditionId(std::int64_t id) { _gachaConditionId = id; }
    virtual const engine::ValueMap& getPickupCustomGachaDto() const { return _pickupCustomGachaDto; }
    void clearPickupCustomGachaDto() { _pickupCustomGachaDto.clear(); }
    virtual const engine::ValueMap& getBeforeGachaStampCardDto() const { return _beforeGachaStampCardDto; }
    virtual const engine::ValueMap& getAfterGachaStampCardDto() const { return _afterGachaStampCardDto; }
    virtual const engine::ValueVector& getGachaResultStampCardDtos() const {
        return _gachaResultStampCardDtos;
    }
    // The stamp card states of the last draw, once its reward is given.
    void clearGachaStampCardDtos() {
        _beforeGachaStampCardDto.clear();
        _afterGachaStampCardDto.clear();
    }
    void clearGachaResultStampCardDtos() { _gachaResultStampCardDtos.clear(); }
    virtual PopupMode getPopupMode() const { return _popupMode; }
    virtual void setPopupMode(PopupMode mode) { _popupMode = mode; }

    // The decided card of a choice gacha (or a pickup-custom result), appended to the list.
    void setupSelectGachaResult(const engine::ValueMap& gachaResultCardDto);
    // The pickup-custom result screens start a fresh result list from their card; returns 14.
    int createPickupCustomGachaResult(const engine::ValueMap& gachaResultCardDto);
    void setupPickupCustomGacha(const engine::ValueMap& reply);
    void setupStampGacha(const engine::ValueMap& reply);
    void updateRemoveItemList(const engine::ValueMap& reply);
    void clearAfterGachaStoryIds() { _afterGachaStoryIds.clear(); }

    // The draw or exchange reply into the player's tables and the result list.
    void setupNormalGacha(const engine::ValueMap& reply);
    // The stamp-card reward cards, after the result screen showed them.
    void setupGachaResultStampCard();
    // The cards of the result list that went to the present box leave the card table.
    void deletePresentBoxData();
    // A newly obtained prince has a meeting story.
    bool isHasMeetStory() const;

    // A newly obtained prince's welcome party: one party entry when the server named a reward.
    void createPartyData(const engine::ValueMap& prince);
    void clearPartyData() { _partyList.clear(); }
    // Notes a prince whose hideout voices open now that the player owns it.
    void checkHideoutVoivceOpen(std::int64_t cardId);
    // Stores received objects in the player's tables. Takes received-object entries
    // ("objectType", "card" or "tUserCard", "mItem" or "itemId", "count") or battle drops
    // ("o", "i", "c", "card"); entries sent to the present box are only noted.
    void updateUserItem(const engine::ValueVector& entries);
    // A prepared result list for the draw animation, shown from its start.
    void setGachaAnimData(const engine::ValueVector& entries);

private:
    // What a draw's reply fills, emptied before the next one is read.
    void clearDrawResult();
    void addCardResults(const engine::ValueMap& dto, bool writeCard);
    void addBookRow(std::int64_t cardId, bool welcomeParty);

    ApiTypeGacha _apiType = API_TYPE_GACHA_PLAY;
    std::int64_t _gachaId = 0;
    int _gachaAnimeIndex = 0;
    int _previousSceneIndex = 0;
    GachaMode _gachaMode = GACHA_MODE_PRINCE;
    std::int64_t _returnGachaId = 0;
    GachaAnimMode _gachaAnimMode = GACHA_ANIM_MODE_NONE;
    bool _isPresentBox = false;
    int _numPresentBox = 0;
    bool _isNewChara = false;
    engine::ValueMap _valueMapPrince;
    engine::ValueVector _resultList;
    engine::ValueMap _sendValue;
    engine::ValueVector _partyList;
    std::vector<std::int64_t> _hideoutVoiceList;
    bool _isFirstCoinPaidGacha = false;
    std::string _stepUpBackgroundImageId;
    engine::ValueVector _afterGachaStoryIds;
    std::vector<GachaChoiceCardDto> _selectCardDtoList;
    std::int64_t _selectResultCardId = 0;
    std::int64_t _gachaConditionId = 0;
    engine::ValueMap _pickupCustomGachaDto;
    engine::ValueMap _beforeGachaStampCardDto;
    engine::ValueMap _afterGachaStampCardDto;
    engine::ValueVector _gachaResultStampCardDtos;
    PopupMode _popupMode = POPUP_MODE_NONE;
    bool _rejected = false;
};
