#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace duskveil {

class HostagesHandler;
class PrerenderedGO;

// The game flow's calls into what is neither a screen nor the hero or an enemy: analytics,
// sounds, keys and hostages, the dead-body cache and the roulette's bonus record. As with
// FlowScreens, each operation is the call site of one operation of its owner and does nothing
// until that owner exists (the comment at each names it).
class FlowServices {
  public:
    // Analytics (StatsWrapper::Track), by event name: "GameStarted", and the level events with "level".
    void Track(std::string_view eventName);
    void TrackLevel(std::string_view eventName, int level);

    // Sound (AppSoundPlayer), by sound name: "Win", "Lose"; muting while an ad plays.
    void PlaySound(std::string_view soundName);
    void MuteAllSoundsForAds(bool muted);

    // Keys and hostages (HostagesHandler on the hero), given by the start scene.
    void SetHostagesHandler(HostagesHandler* handler);
    HostagesHandler* Hostages() const;
    void ResetHostages();
    void LoadKeysData();
    void SaveKeysDataOnLevelCompleted();

    // Dead-body cache (PrerenderedGO), given by the start scene.
    void SetDeadBodies(PrerenderedGO* cache);
    void InitDeadBodies(int countBig, int countMedium, int countSmall);
    void ResetDeadBodies();

    // Roulette bonuses (RouletteBonusData.CheckEndBiomeAndResetAbilities): ends the biome's
    // bonuses when the completed level was the biome's last.
    void CheckEndBiomeAndResetAbilities();

  private:
    engine::Ref<PrerenderedGO> _deadBodies;
    engine::Ref<HostagesHandler> _hostages;
};

}  // namespace duskveil
