#pragma once
// Clocks of the interpolator link. The software board runs on one; the bounded
// waits of the link (a board that stops answering) measure their time on the
// clock installed for the link, which the program leaves on the wall clock and
// tests set to the virtual clock of their simulated board.

#include <cstdint>
#include <vector>

namespace korvane {

class Horloge {
public:
    virtual ~Horloge() = default;
    // Nanoseconds since an origin of the clock's own.
    virtual int64_t MaintenantNs() = 0;
    // Called once per exchange with the board (a virtual clock may step on).
    virtual void Echange() {}
    // Lets ns of this clock pass while the program waits for its events. A
    // clock that can be moved steps on by them and returns true; one that
    // cannot (the wall clock) returns false, and the caller waits for real.
    virtual bool Patienter(int64_t ns) {
        (void)ns;
        return false;
    }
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
    // Steps on by ns, or up to the first event announced in that time (which
    // is then forgotten), as a wait on the program's events ends at the first
    // of them: one announced at or before now ends the wait at once.
    bool Patienter(int64_t ns) override;
    // An event of the user's comes at this instant (a test acts on it in the
    // events processed after the wait).
    void EvenementA(int64_t instantNs) { evenements_.push_back(instantNs); }

private:
    int64_t maintenant_ = 0;
    int64_t pas_;
    std::vector<int64_t> evenements_;
};

// The speed factor of the software board's wall clock: the environment variable
// KORVANE_VITESSE_CARTE ("10" runs the board ten times faster), else 1.
double FacteurVitesseCarte();

// The clock of the link's bounded waits (never null; the wall clock by default).
Horloge& HorlogeLien();
// Installs h (not owned) and returns the previous one; nullptr restores the wall clock.
Horloge* InstallerHorlogeLien(Horloge* h);

}  // namespace korvane
