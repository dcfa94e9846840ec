#pragma once
// Keeping the desktop session awake while a window needs it (a long cut must
// not be watched through a screen saver): an idle inhibition asked of the
// session's screen-saver service, org.freedesktop.ScreenSaver on the session
// bus. No setting of the system is changed; the session drops the request
// when it is released or when the program ends. Requests return at once;
// where no such service answers they do nothing.

#include <QDBusConnection>
#include <QObject>

#include <cstdint>
#include <string>

namespace korvane {

class ServiceVeille {
public:
    virtual ~ServiceVeille() = default;
    // Asks the session to stay awake; nothing when already held or asked.
    virtual void Inhiber(const std::string& application, const std::string& raison) = 0;
    // Gives the request back (also one still waiting for its answer).
    virtual void Lever() = 0;
};

// The freedesktop screen-saver service on a bus (the session bus by default).
class ServiceVeilleSession : public ServiceVeille {
public:
    ServiceVeilleSession();
    explicit ServiceVeilleSession(const QDBusConnection& bus);
    void Inhiber(const std::string& application, const std::string& raison) override;
    void Lever() override;
    // The session accepted the request and holds it.
    bool Tenue() const { return etat_ == Etat::Tenue; }
    // A request is on its way and its answer has not come yet.
    bool EnAttente() const { return etat_ == Etat::Demandee; }

private:
    enum class Etat { Libre, Demandee, Tenue };
    void Liberer(uint32_t cookie);

    QDBusConnection bus_;
    QObject reponses_;  // owns the calls waiting for their answer
    Etat etat_ = Etat::Libre;
    uint32_t cookie_ = 0;
    uint32_t demande_ = 0;  // number of the request in flight
};

// Installs the service used (not owned); nullptr puts back the session's.
// Returns the previous one.
ServiceVeille* InstallerServiceVeille(ServiceVeille* s);

// The program's request, named after it, and its release.
void InhiberMiseEnVeille(const std::string& raison);
void LeverInhibitionVeille();

}  // namespace korvane
