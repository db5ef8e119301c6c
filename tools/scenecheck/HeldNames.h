#pragma once
// Which compared names the shipped scenes hold: the tags and names of their objects (inactive ones
// too) and the clips their animations carry.
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "tools/scenecheck/ComparedNames.h"

namespace scenecheck {

class HeldNames {
public:
    // Adds what a loaded scene holds.
    void collect(const engine::World& world);
    bool holds(const ComparedName& name) const;

private:
    void collectObject(const engine::GameObject& object);
    std::set<std::string, std::less<>> tags_, objectNames_, clips_;
};

// One line per compared name that no scene holds and per expected-missing name that one does;
// returns how many of them fail the check (the expected-missing that are missing do not).
int reportComparedNames(const HeldNames& held, std::FILE* out);

} // namespace scenecheck
