/*
 * Builds dead bodies from prefabs ahead of need and lends them out. Init fills a list per enemy
 * build plus one hero body; each enemy body gets its skin markers, skinnable, trigger and piece
 * component on the way in and waits at the parking spot. A request takes a free entry or has one
 * made, and MarkBodyInLevel switches the body's trigger on. Nothing here sets IsUsed to true: the
 * taker must do so, or the next request gets the same body. ResetRenderedObjects brings them all
 * back.
 */
#include "game/gameplay/enemies/PrerenderedGO.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/flow/GameLayers.h"
#include "game/gameplay/enemies/EnemyDeadBodyPiece.h"
#include "game/gameplay/enemies/EnemySkinElement.h"
#include "game/gameplay/enemies/EnemySkinable.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/enemies/HeroDeadBodyPiece.h"
#include "game/gameplay/enemies/HeroSkinable.h"

namespace duskveil {

namespace {

// Our physics works in the floor plane and ignores height, so a parked body also goes far to
// the side, where no cone or character ever is.
constexpr float kParkingSide = -1000.0f;
constexpr float kBodySeenRadius = 0.35f;
constexpr const char* kSkinGroupPrefix = "Skin_";

// Returned by reference for a build with no list, so it must outlive the call.
const std::vector<EnemyDeadBodyCacheData> kNoBodies;

// Depth first, a parent before its children; the visitor must not add or remove children, as the
// loop is walking that list.
void Visit(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
    visit(root);
    for (const auto& child : root.children()) {
        Visit(*child, visit);
    }
}

// The looks name each skin's parts "Skin_<skin>"; they become the skinnable's elements.
void MarkSkinElements(engine::GameObject& body) {
    Visit(body, [](engine::GameObject& o) {
        // An element already set in the prefab wins over the name, and the object isn't given a
        // second one.
        if (o.GetComponent<EnemySkinElement>() != nullptr) {
            return;
        }
        // The index is the id: the name at index 2 gives the enum value 2, so the name table must
        // keep the enum's order.
        for (std::size_t i = 0; i < kEnemySkinIdNames.size(); ++i) {
            if (o.name() == std::string(kSkinGroupPrefix) + std::string(kEnemySkinIdNames[i])) {
                o.AddComponent<EnemySkinElement>(static_cast<EnemySkinId>(i));
            }
        }
    });
}

// What other enemies see of a body: a marker and a small trigger on the dead-bodies layer,
// switched on only while the body lies in the level.
void MakeSeeable(engine::GameObject& body) {
    if (body.GetComponent<EyeDetectableObject>() == nullptr) {
        body.AddComponent<EyeDetectableObject>(DetectableObjectType::DEAD_ENEMY_BODY);
    }
    if (body.GetComponent<engine::SphereCollider>() == nullptr) {
        auto& collider = body.AddComponent<engine::SphereCollider>();
        collider.SetRadius(kBodySeenRadius);
        collider.SetTrigger(true);
        // Off because a new body is parked; Park ran before this collider existed and couldn't
        // switch it off.
        collider.SetEnabled(false);
    }
    body.SetLayer(GameLayers::DeadBodies);
}

void SetSeeable(engine::GameObject& body, bool seeable) {
    if (auto* collider = body.GetComponent<engine::SphereCollider>()) {
        collider->SetEnabled(seeable);
    }
}

}  // namespace

engine::GameObject& PrerenderedGO::Container() {
    engine::GameObject* container = CacheContainer.Get();
    return container != nullptr ? *container : gameObject();
}

void PrerenderedGO::Init(int countBig, int countMedium, int countSmall) {
    if (_inited) {
        return;
    }
    // Set before anything is built, so a missing prefab isn't tried again by a later call.
    _inited = true;
    const std::pair<EnemyModelID, int> counts[] = {{EnemyModelID::BIG, countBig},
                                                   {EnemyModelID::MEDIUM, countMedium},
                                                   {EnemyModelID::SMALL, countSmall}};
    for (const auto& [model, count] : counts) {
        for (int i = 0; i < count; ++i) {
            AddEnemyBody(model);
        }
    }
    // The hero's body is given no detectable marker or trigger here, unlike the enemies'.
    if (engine::GameObject* body = CreateBody(Settings.HeroDeadBody)) {
        if (body->GetComponent<HeroSkinableDeadPiece>() == nullptr) {
            body->AddComponent<HeroSkinableDeadPiece>();
        }
        auto* piece = body->GetComponent<HeroDeadBodyPiece>();
        _heroBody = {false, piece != nullptr ? piece : &body->AddComponent<HeroDeadBodyPiece>()};
    }
}

engine::GameObject* PrerenderedGO::CreateBody(const std::string& path) {
    // An unknown path is logged and yields null, so Init goes on with a smaller cache.
    if (path.empty() || !world().resources().Has(path)) {
        engine::log::Error("No body prefab: " + path);
        return nullptr;
    }
    engine::GameObject* body = world().Instantiate(path, &Container());
    if (body == nullptr) {
        engine::log::Error("No body prefab: " + path);
        return nullptr;
    }
    Park(*body);
    return body;
}

EnemyDeadBodyCacheData* PrerenderedGO::AddEnemyBody(EnemyModelID model) {
    engine::GameObject* body = CreateBody(Settings.GetEnemyPrefabPathById(model));
    if (body == nullptr) {
        return nullptr;
    }
    MarkSkinElements(*body);
    if (body->GetComponent<EnemySkinable>() == nullptr) {
        body->AddComponent<EnemySkinableDeadPiece>();
    }
    MakeSeeable(*body);
    auto* piece = body->GetComponent<EnemyDeadBodyPiece>();
    if (piece == nullptr) {
        piece = &body->AddComponent<EnemyDeadBodyPiece>();
    }
    auto& list = _enemyBodies[model];
    // Adding may move the vector's storage, so an entry pointer got earlier for the same build
    // must not be used after this.
    list.push_back({model, false, piece});
    return &list.back();
}

void PrerenderedGO::Park(engine::GameObject& body) {
    // Only z varies, so parked bodies are spread along a line, though two may draw the same value.
    const int z = world().random().Range(1, 100);
    body.transform().SetPosition({kParkingSide, kParkingHeight, static_cast<float>(z)});
    SetSeeable(body, false);
}

void PrerenderedGO::ResetRenderedObjects() {
    for (auto& [model, list] : _enemyBodies) {
        for (EnemyDeadBodyCacheData& entry : list) {
            // A body destroyed elsewhere leaves an empty ref: its entry is marked free too, but
            // GetCachedEnemyDeadBody passes it over.
            if (EnemyDeadBodyPiece* piece = entry.BodyPieces.Get()) {
                piece->OnResetToCache();
                Park(piece->gameObject());
            }
            entry.IsUsed = false;
        }
    }
    if (HeroDeadBodyPiece* piece = _heroBody.BodyPiece.Get()) {
        piece->OnResetToCache();
        Park(piece->gameObject());
    }
    _heroBody.IsUsed = false;
}

EnemyDeadBodyCacheData* PrerenderedGO::GetCachedEnemyDeadBody(EnemyModelID model) {
    auto it = _enemyBodies.find(model);
    if (it == _enemyBodies.end()) {
        return nullptr;
    }
    for (EnemyDeadBodyCacheData& entry : it->second) {
        if (!entry.IsUsed && entry.BodyPieces) {
            return &entry;
        }
    }
    return nullptr;
}

// With two MEDIUM bodies both in use, a third request appends one, and the next reset frees all
// three.
EnemyDeadBodyCacheData* PrerenderedGO::GetOrCreateEnemyDeadBody(EnemyModelID model) {
    if (EnemyDeadBodyCacheData* cached = GetCachedEnemyDeadBody(model)) {
        return cached;
    }
    return AddEnemyBody(model);
}

// Looks only at the ref, not at IsUsed, so the one hero body is handed out whenever it exists.
HeroDeadBodyCacheData* PrerenderedGO::GetCachedHeroDeadBody() {
    return _heroBody.BodyPiece ? &_heroBody : nullptr;
}

const std::vector<EnemyDeadBodyCacheData>& PrerenderedGO::CachedEnemyDeadBodies(EnemyModelID model) const {
    auto it = _enemyBodies.find(model);
    return it == _enemyBodies.end() ? kNoBodies : it->second;
}

void PrerenderedGO::MarkBodyInLevel(engine::GameObject& body) {
    SetSeeable(body, true);
}

}  // namespace duskveil
