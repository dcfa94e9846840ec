#pragma once
// Clocks of the interpolator link. The software board runs on one; the bounded
// waits of the link (a board that stops answering) measure their time on the
// clock installed for the link, which the program leaves on the wall clock and
// tests set to the virtual clock of their simulated board.

#include <cstdint>

namespace korvane {

class Horloge {
public:
    virtual ~Horloge() = default;
    // Nanoseconds since an origin of the clock's own.
    virtual int64_t MaintenantNs() = 0;
    // Called once per exchange with the board (a virtual clock may step on).
    virtual void Echange() {}
};

// Steady time, scaled by a speed factor (2 runs twice as fast as real time).
class HorlogeMurale : public Horloge {
public:
    explicit HorlogeMurale(double facteur = 1.0);
    int64_t MaintenantNs() override;

private:
    double facteur_;
    int64_t origine_;
};

// Time that moves only when told: by the test (Avancer) or by a fixed step at
// every exchange with the board.
class HorlogeVirtuelle : public Horloge {
public:
    explicit HorlogeVirtuelle(int64_t pasParEchangeNs = 1'000'000) : pas_(pasParEchangeNs) {}
    int64_t MaintenantNs() override { return maintenant_; }
    void Echange() override { maintenant_ += pas_; }
    void Avancer(int64_t ns) { maintenant_ += ns; }
    void AvancerSecondes(double s) { maintenant_ += static_cast<int64_t>(s * 1e9); }
    void DefinirPasParEchange(int64_t ns) { pas_ = ns; }

private:
    int64_t maintenant_ = 0;
    int64_t pas_;
};

// The speed factor of the software board's wall clock: the environment variable
// KORVANE_VITESSE_CARTE ("10" runs the board ten times faster), else 1.
double FacteurVitesseCarte();

// The clock of the link's bounded waits (never null; the wall clock by default).
Horloge& HorlogeLien();
// Installs h (not owned) and returns the previous one; nullptr restores the wall clock.
Horloge* InstallerHorlogeLien(Horloge* h);

}  // namespace korvane
