#include "shell/boucle_imbriquee.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace korvane {

namespace {
std::vector<BoucleImbriquee*>& EnCours() {
    static std::vector<BoucleImbriquee*> b;
    return b;
}
std::vector<std::function<void()>>& Reportees() {
    static std::vector<std::function<void()>> a;
    return a;
}
}  // namespace

BoucleImbriquee::BoucleImbriquee(std::function<void()> fermer) : fermer_(std::move(fermer)) {
    EnCours().push_back(this);
}

BoucleImbriquee::~BoucleImbriquee() {
    std::erase(EnCours(), this);
    // An action may itself put off another (a loop it starts): take them in turn.
    while (!Reportees().empty() && EnCours().empty()) {
        std::function<void()> action = std::move(Reportees().front());
        Reportees().erase(Reportees().begin());
        if (action) action();
    }
}

bool BoucleImbriqueeEnCours() { return !EnCours().empty(); }

void ApresFermetureBoucles(std::function<void()> action) {
    if (EnCours().empty()) {
        if (action) action();
        return;
    }
    Reportees().push_back(std::move(action));
    // A copy: a closer only asks, but must not see the list change under it.
    const std::vector<BoucleImbriquee*> boucles = EnCours();
    for (BoucleImbriquee* b : boucles)
        if (b->fermer_) b->fermer_();
}

}  // namespace korvane
