#include "game/flow/FlowServices.h"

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

void FlowServices::InitDeadBodies(int countBig, int countMedium, int countSmall) {  // PrerenderedGO.Init
    (void)countBig;
    (void)countMedium;
    (void)countSmall;
}
void FlowServices::ResetDeadBodies() {}  // PrerenderedGO.ResetRenderedObjects

void FlowServices::CheckEndBiomeAndResetAbilities() {}  // RouletteBonusData.CheckEndBiomeAndResetAbilities

}  // namespace duskveil
