/*
 * Passes the game flow's requests on to analytics, sound, the hostages handler and the dead-body
 * cache. Names that arrive as text are first turned into ids, and an unknown name is reported
 * instead of being tracked or played. The handler and the cache are given from outside and held as
 * Refs that are tested at each call, so their operations do nothing while none is set.
 */
#include "game/flow/FlowServices.h"

#include "game/frame/A.h"
#include "game/gameplay/enemies/PrerenderedGO.h"
#include "game/services/AppSoundPlayer.h"
#include "game/services/StatsWrapper.h"
#include "game/gameplay/level_objects/HostagesHandler.h"

// Each empty body below is where the named operation is called once its owner is built.

namespace duskveil {

void FlowServices::Track(std::string_view eventName) {
    if (const auto id = TrackIdFromName(eventName)) {
        StatsWrapper::Track(*id);
    } else {
        A::Warning("[GameController] Unknown analytics event {0}", std::string(eventName));
    }
}

void FlowServices::TrackLevel(std::string_view eventName, int level) {
    if (const auto id = TrackIdFromName(eventName)) {
        StatsWrapper::Track(*id, "level", level);
    } else {
        A::Warning("[GameController] Unknown analytics event {0}", std::string(eventName));
    }
}

void FlowServices::PlaySound(std::string_view soundName) {
    if (const auto name = FromName<SoundName>(soundName)) {
        AppSoundPlayer::Play(*name);
    } else {
        A::Warning("[GameController] Unknown sound {0}", std::string(soundName));
    }
}

void FlowServices::MuteAllSoundsForAds(bool muted) {
    if (AppSoundPlayer* player = AppSoundPlayer::Current()) {
        player->MuteAllSoundsForAds(muted);
    }
}

void FlowServices::SetHostagesHandler(HostagesHandler* handler) { _hostages = handler; }

// Null when no handler was given or it has gone, so callers must test the result.
HostagesHandler* FlowServices::Hostages() const { return _hostages.Get(); }

void FlowServices::ResetHostages() {
    if (HostagesHandler* handler = _hostages.Get()) {
        handler->ResetHostages();
    }
}

// EnterGameplay calls this after ResetHostages; the matching save comes only when the level is
// won.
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

// The counts are not kept here, so the cache must be set before this call. InitGame makes it once,
// at start.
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
