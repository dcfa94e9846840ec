/*
 * Asks the freedesktop screen-saver service over D-Bus for an idle inhibition, without waiting for
 * the answer. The session implementation moves between the states Libre, Demandee and Tenue, and
 * numbers each request so that an answer arriving after Lever or after a newer request is
 * recognised as stale and its cookie handed back at once. The free functions go to the installed
 * service when one is set, else to one shared instance on the session bus.
 */
#include "platform/shell/veille.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace korvane {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kChemin = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage Appel(const QString& methode) { return QDBusMessage::createMethodCall(kService, kChemin, kService, methode); }

ServiceVeille*& Installe() {
    static ServiceVeille* s = nullptr;
    return s;
}

ServiceVeille& EnService() {
    if (ServiceVeille* s = Installe()) return *s;
    // Made once and kept to the end: the bus outlives every window.
    static auto* session = new ServiceVeilleSession;
    return *session;
}

}  // namespace

ServiceVeilleSession::ServiceVeilleSession() : ServiceVeilleSession(QDBusConnection::sessionBus()) {}

ServiceVeilleSession::ServiceVeilleSession(const QDBusConnection& bus) : bus_(bus) {}

void ServiceVeilleSession::Inhiber(const std::string& application, const std::string& raison) {
    if (etat_ != Etat::Libre || !bus_.isConnected()) return;
    QDBusMessage m = Appel(QStringLiteral("Inhibit"));
    m << QString::fromStdString(application) << QString::fromStdString(raison);
    etat_ = Etat::Demandee;
    // Each Inhiber and each Lever bumps demande_; the answer compares the number it captured with
    // the current one.
    const uint32_t demande = ++demande_;
    auto* attente = new QDBusPendingCallWatcher(bus_.asyncCall(m), &reponses_);
    QObject::connect(attente, &QDBusPendingCallWatcher::finished, &reponses_, [this, attente, demande] {
        // Watchers are children of reponses_, so those still pending are destroyed with the
        // service and their handlers never run.
        attente->deleteLater();
        const QDBusPendingReply<uint> r = *attente;
        if (demande != demande_) {
            // Released, or asked again, while the answer was on its way.
            if (r.isValid()) Liberer(r.value());
            return;
        }
        if (r.isValid()) {
            cookie_ = r.value();
            etat_ = Etat::Tenue;
        } else {
            etat_ = Etat::Libre;  // no service: a later request may find one
        }
    });
}

void ServiceVeilleSession::Lever() {
    ++demande_;
    // Only a held request has a cookie to give back; a pending one is released when its answer
    // comes, through the stale-number check.
    if (etat_ == Etat::Tenue) Liberer(cookie_);
    etat_ = Etat::Libre;
}

void ServiceVeilleSession::Liberer(uint32_t cookie) {
    QDBusMessage m = Appel(QStringLiteral("UnInhibit"));
    m << cookie;
    bus_.send(m);
}

ServiceVeille* InstallerServiceVeille(ServiceVeille* s) { return std::exchange(Installe(), s); }

void InhiberMiseEnVeille(const std::string& raison) { EnService().Inhiber("Korvane", raison); }

void LeverInhibitionVeille() { EnService().Lever(); }

}  // namespace korvane
