/*
 * Turns a sighting or the hero's last blow into a loss reason, and a reason into a short phrase.
 * Only being seen, shot or struck carries a guard's name; the other reasons leave it empty, and
 * their phrases don't use it.
 */
#include "game/flow/LevelLossReason.h"

#include <utility>

namespace duskveil {
namespace {

// An empty name still gives a full phrase: "shot by a guard" instead of "shot by Foreman".
std::string Named(const char* what, const std::string& guard) {
    return std::string(what) + (guard.empty() ? " by a guard" : " by " + guard);
}

}  // namespace

LevelLossReason LevelLossReason::SeenBy(std::string guard) {
    return {Kind::Seen, std::move(guard)};
}

LevelLossReason LevelLossReason::KilledBy(const DamageCause& cause) {
    switch (cause.kind) {
        case DamageCause::Kind::Bullet:
            return {Kind::Shot, cause.dealer};
        case DamageCause::Kind::Melee:
            return {Kind::Struck, cause.dealer};
        case DamageCause::Kind::Laser:
            return {Kind::Laser, {}};
        case DamageCause::Kind::Spikes:
            return {Kind::Spikes, {}};
        case DamageCause::Kind::Pit:
            return {Kind::Pit, {}};
        case DamageCause::Kind::Unknown:
            break;
    }
    // An unknown cause ends here, so a death gives a reason for which IsSet() is true.
    return {Kind::Died, {}};
}

std::string LevelLossReason::Describe() const {
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::Seen:
            return Named("seen", guard);
        case Kind::Shot:
            return Named("shot", guard);
        case Kind::Struck:
            return Named("struck down", guard);
        case Kind::Laser:
            return "killed by a laser";
        case Kind::Spikes:
            return "killed by spikes";
        case Kind::Pit:
            return "fell into a pit";
        case Kind::Died:
            return "died";
    }
    return {};
}

}  // namespace duskveil
