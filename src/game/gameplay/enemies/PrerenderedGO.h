#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/enemies/DeadBodySettings.h"
#include "game/gameplay/enemies/EnemyModelID.h"

namespace duskveil {

class EnemyDeadBodyPiece;
class HeroDeadBodyPiece;

struct EnemyDeadBodyCacheData {
    EnemyModelID ModelId = EnemyModelID::MEDIUM;
    bool IsUsed = false;
    engine::Ref<EnemyDeadBodyPiece> BodyPieces;
};

struct HeroDeadBodyCacheData {
    bool IsUsed = false;
    engine::Ref<HeroDeadBodyPiece> BodyPiece;
};

// The cache of dead bodies, filled once at game start and parked far below the level so each is
// drawn once before its first use. A death of a build whose cached bodies are all in use makes
// one more body of that build (it joins the cache), so every death ends with a body.
class PrerenderedGO : public engine::Component {
  public:
    static constexpr float kParkingHeight = -300.0f;

    // Parent of the cached bodies; this object when not set.
    engine::Ref<engine::GameObject> CacheContainer;
    DeadBodySettings Settings = DeadBodySettings::Default();

    // Once; later calls do nothing.
    void Init(int countBig, int countMedium, int countSmall);
    // Every level load: every body asleep, parked and free.
    void ResetRenderedObjects();
    // The first free body of the build, or null.
    EnemyDeadBodyCacheData* GetCachedEnemyDeadBody(EnemyModelID model);
    // A free body of the build, made now when the cache has none free (null only when the
    // template is missing).
    EnemyDeadBodyCacheData* GetOrCreateEnemyDeadBody(EnemyModelID model);
    HeroDeadBodyCacheData* GetCachedHeroDeadBody();
    // A body now lying in the level can be seen by the enemies' cones.
    void MarkBodyInLevel(engine::GameObject& body);

    const std::vector<EnemyDeadBodyCacheData>& CachedEnemyDeadBodies(EnemyModelID model) const;
    bool IsInited() const { return _inited; }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    engine::GameObject* CreateBody(const std::string& path);
    EnemyDeadBodyCacheData* AddEnemyBody(EnemyModelID model);
    void Park(engine::GameObject& body);
    engine::GameObject& Container();

    std::map<EnemyModelID, std::vector<EnemyDeadBodyCacheData>> _enemyBodies;
    HeroDeadBodyCacheData _heroBody;
    bool _inited = false;
};

}  // namespace duskveil
