#include "game/player/EnemyLink.h"

#include "game/player/Peers.h"

namespace game::enemy {

namespace {
constexpr std::string_view kEnemy = "EnemyAIVexa";
constexpr std::string_view kEye = "EnemyEye";
} // namespace

void set(const engine::GameObject& vexa, std::string_view name, bool value) {
    peers::set(vexa, kEnemy, name, value);
}

void setNumber(const engine::GameObject& vexa, std::string_view field, float value) {
    peers::set(vexa, kEnemy, field, value);
}

bool flag(const engine::GameObject& vexa, std::string_view name) {
    const engine::Json v = peers::get(vexa, kEnemy, name, false);
    return v.is_boolean() && v.get<bool>();
}

bool knockedOut(const engine::GameObject& vexa) {
    return flag(vexa, "hitByArrow") || flag(vexa, "hitByGun") || flag(vexa, "hitByCar") ||
           flag(vexa, "bastuKilled") || flag(vexa, "freeze");
}

void setSeeRange(const engine::GameObject& eye, float range) {
    peers::set(eye, kEye, "seeRange", range);
}

} // namespace game::enemy
