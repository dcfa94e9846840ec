#pragma once
// A loop that runs inside a window's handler and serves the program's events
// meanwhile (the 3D preview of the design window). While one runs, nothing may
// destroy the windows under it: leaving the 4-axis mode or closing the program
// waits, and is carried out once the loop has returned.

#include <functional>

namespace korvane {

// Held for the time of the loop. When the last one ends, the actions put off
// meanwhile run, in the order they were asked.
class BoucleImbriquee {
public:
    BoucleImbriquee();
    ~BoucleImbriquee();
    BoucleImbriquee(const BoucleImbriquee&) = delete;
    BoucleImbriquee& operator=(const BoucleImbriquee&) = delete;
};

bool BoucleImbriqueeEnCours();
// Runs the action once no loop runs (at once when none does).
void ApresBoucleImbriquee(std::function<void()> action);

}  // namespace korvane
