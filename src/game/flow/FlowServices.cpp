#include "game/flow/FlowServices.h"

#include "game/gameplay/enemies/PrerenderedGO.h"
#include "game/gameplay/level_objects/HostagesHandler.h"

// Each body below is where the named operation is called once its owner is built.

namespace duskveil {

void FlowServices::Track(std::string_view eventName) {
    (void)eventName;
}  // StatsWrapper.Track(event)

void FlowServices::TrackLevel(std::string_view eventName, int level) {  // StatsWrapper.Track(event, "level")
    (void)eventName;
    (void)level;
}

void FlowServices::PlaySound(std::string_view soundName) {
    (void)soundName;
}  // AppSoundPlayer.Current

void FlowServices::MuteAllSoundsForAds(bool muted) {
    (void)muted;
}  // AppSoundPlayer.Current

void FlowServices::SetHostagesHandler(HostagesHandler* handler) { _hostages = handler; }

HostagesHandler* FlowServices::Hostages() const { return _hostages.Get(); }

void FlowServices::ResetHostages() {
    if (HostagesHandler* handler = _hostages.Get()) {
        handler->ResetHostages();
    }
}

void FlowServices::LoadKeysData() {
    if (HostagesHandler* handler = _hostages.Get()) {
        handler->LoadKeysData();
    }
}

void FlowServices::SaveKeysDataOnLevelCompleted() {
    if (HostagesHandler* handler = _hostages.Get()) {
        handler->SaveKeysDataOnLevelCompleted();
    }
}

void FlowServices::SetDeadBodies(PrerenderedGO* cache) { _deadBodies = cache; }

void FlowServices::InitDeadBodies(int countBig, int countMedium, int countSmall) {
    if (PrerenderedGO* cache = _deadBodies.Get()) {
        cache->Init(countBig, countMedium, countSmall);
    }
}
void FlowServices::ResetDeadBodies() {
    if (PrerenderedGO* cache = _deadBodies.Get()) {
        cache->ResetRenderedObjects();
    }
}

void FlowServices::CheckEndBiomeAndResetAbilities() {}  // RouletteBonusData.CheckEndBiomeAndResetAbilities

}  // namespace duskveil
