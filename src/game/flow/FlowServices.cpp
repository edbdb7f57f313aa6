#include "game/flow/FlowServices.h"

#include "game/gameplay/enemies/PrerenderedGO.h"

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

void FlowServices::ResetHostages() {}                 // HostagesHandler.ResetHostages
void FlowServices::LoadKeysData() {}                  // HostagesHandler.LoadKeysData
void FlowServices::SaveKeysDataOnLevelCompleted() {}  // HostagesHandler.SaveKeysDataOnLevelCompleted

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
