#include "shell/boucle_imbriquee.h"

#include <utility>
#include <vector>

namespace korvane {

namespace {
int& Profondeur() {
    static int n = 0;
    return n;
}
std::vector<std::function<void()>>& Reportees() {
    static std::vector<std::function<void()>> a;
    return a;
}
}  // namespace

BoucleImbriquee::BoucleImbriquee() { ++Profondeur(); }

BoucleImbriquee::~BoucleImbriquee() {
    if (--Profondeur() > 0) return;
    // An action may itself put off another (a loop it starts): take them in turn.
    while (!Reportees().empty() && Profondeur() == 0) {
        std::function<void()> action = std::move(Reportees().front());
        Reportees().erase(Reportees().begin());
        if (action) action();
    }
}

bool BoucleImbriqueeEnCours() { return Profondeur() > 0; }

void ApresBoucleImbriquee(std::function<void()> action) {
    if (Profondeur() > 0)
        Reportees().push_back(std::move(action));
    else if (action)
        action();
}

}  // namespace korvane
