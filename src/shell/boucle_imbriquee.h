#pragma once
// A loop that runs inside a window's handler and serves the program's events
// meanwhile (the 3D preview of the design window, a 4-axis cut). While one
// runs, nothing may destroy the windows under it: leaving the 4-axis mode or
// closing the program is carried out once the loop has returned. A loop that
// can be closed (the preview) is closed for it, so the way out goes ahead at
// once instead of waiting on the user.

#include <functional>

namespace korvane {

// Held for the time of the loop. fermer, when given, asks the loop to return
// at its next turn (it must not destroy anything itself). When the last loop
// ends, the actions put off meanwhile run, in the order they were asked.
class BoucleImbriquee {
public:
    explicit BoucleImbriquee(std::function<void()> fermer = {});
    ~BoucleImbriquee();
    BoucleImbriquee(const BoucleImbriquee&) = delete;
    BoucleImbriquee& operator=(const BoucleImbriquee&) = delete;

private:
    std::function<void()> fermer_;
    friend void ApresFermetureBoucles(std::function<void()> action);
};

bool BoucleImbriqueeEnCours();
// Runs the action once no loop runs: at once when none does; else the loops
// that can be closed are asked to close, and the action runs as the last one
// returns.
void ApresFermetureBoucles(std::function<void()> action);

}  // namespace korvane
