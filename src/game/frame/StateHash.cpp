/*
 * Computes a 64-bit hash of the world and the stored preferences, and formats it as text. Of feeds
 * one running Fnv1a in a fixed sequence: frame count, controller state, saved progress, heroes,
 * enemies, then preference entries. The hash depends on that sequence, so after adding, dropping
 * or reordering a value, new hashes can't be compared with earlier ones.
 */
#include "game/frame/StateHash.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/data/GameData.h"
#include "game/flow/GameController.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/hero/HeroController.h"

namespace duskveil {
namespace {

// FNV-1a, 64 bits: enough to tell runs apart, simple enough to need no explanation.
class Fnv1a {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // The XOR comes before the multiplication, as FNV-1a requires; the product wraps
            // modulo 2^64, which is well defined for unsigned integers.
            _hash = (_hash ^ bytes[i]) * 1099511628211ull;
        }
    }
    template <class T>
    void Value(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof value);
    }
    void Text(std::string_view text) {
        // The length goes first so that neighbouring texts can't run together: "ab" then "c" would
        // otherwise feed the same bytes as "a" then "bc".
        Value(text.size());
        Bytes(text.data(), text.size());
    }
    void Placement(const engine::GameObject& object) {
        const glm::vec3 position = object.transform().position();
        const glm::quat rotation = object.transform().rotation();
        // Floats are hashed by their bits, with no tolerance, so even 0.0 and -0.0 give different
        // hashes.
        Value(position.x);
        Value(position.y);
        Value(position.z);
        Value(rotation.w);
        Value(rotation.x);
        Value(rotation.y);
        Value(rotation.z);
    }
    std::uint64_t Result() const { return _hash; }

  private:
    std::uint64_t _hash = 14695981039346656037ull;
};

}  // namespace

std::uint64_t StateHash::Of(const engine::World& world, const engine::Preferences& store) {
    Fnv1a hash;
    hash.Value(world.time().frameCount);
    const GameController* controller = world.FindObjectOfType<GameController>(true);
    const int state =
        controller != nullptr && controller->State() ? static_cast<int>(*controller->State()) : -1;
    hash.Value(state);
    if (GameData::IsCreated()) {
        const UserGameProgressData& progress = GameData::Current()->UserGameProgressData;
        hash.Value(progress.PrefsCurrentLevel());
        hash.Value(progress.PrefsCoins());
    }
    for (const HeroController* hero : world.FindObjectsOfType<HeroController>(true)) {
        hash.Placement(hero->gameObject());
    }
    for (const EnemyController* enemy : world.FindObjectsOfType<EnemyController>(true)) {
        hash.Placement(enemy->gameObject());
        const Health* health = enemy->gameObject().GetComponent<Health>();
        // An enemy without a Health still feeds an int, -1, so the sequence keeps its shape.
        hash.Value(health != nullptr ? health->CurrentHealth() : -1);
    }
    for (const engine::Preferences::Entry& entry : store.Entries()) {
        hash.Text(entry.key);
        // The kind separates entries whose values have the same bytes but different kinds.
        hash.Value(static_cast<int>(entry.kind));
        std::visit(
            [&hash](const auto& value) {
                // A std::string is not trivially copyable and would fail the assertion in Value,
                // so its characters go through Text.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    hash.Text(value);
                } else {
                    hash.Value(value);
                }
            },
            entry.value);
    }
    return hash.Result();
}

std::string StateHash::Hex(std::uint64_t hash) {
    // Sixteen digits and the terminating zero; shorter values are padded on the left, so 255
    // becomes 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace duskveil
