/*
 * Performs one blocking HTTP GET at a time: a local network manager sends the request, and a local
 * event loop runs until the reply finishes while the body is gathered chunk by chunk. The
 * announced length and the gathered size are both checked against kTailleMaxTexteURL, and going
 * over aborts the transfer. Only a reply that carried an HTTP status and had no transport error
 * gives its body, converted byte for byte to UTF-8.
 */
#include "platform/http/lire_texte_url.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <string_view>

#include "platform/text/texte.h"

namespace korvane {

namespace {

// Set for the length of a call, so a call reached from an event processed in the nested loop
// returns empty instead of starting a second loop.
bool enCours = false;

}  // namespace

std::string LireTexteURL(const std::string& adresse, int delaiMs) {
    if (enCours || !QCoreApplication::instance()) return {};
    const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return {};
    enCours = true;

    QNetworkAccessManager reseau;
    reseau.setProxy(QNetworkProxy::NoProxy);  // a direct connection
    QNetworkRequest requete(url);
    requete.setHeader(QNetworkRequest::UserAgentHeader, "Korvane Client");
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    requete.setTransferTimeout(delaiMs);

    QNetworkReply* reponse = reseau.get(requete);
    QByteArray corps;
    bool tropLong = false;
    QEventLoop boucle;
    auto lire = [&] {
        if (tropLong || !reponse->isOpen()) return;
        corps += reponse->readAll();
        if (corps.size() > kTailleMaxTexteURL) {
            tropLong = true;
            reponse->abort();
        }
    };
    QObject::connect(reponse, &QNetworkReply::metaDataChanged, &boucle, [&] {
        const QVariant longueur = reponse->header(QNetworkRequest::ContentLengthHeader);
        if (longueur.isValid() && longueur.toLongLong() > kTailleMaxTexteURL) {
            tropLong = true;
            reponse->abort();
        }
    });
    QObject::connect(reponse, &QNetworkReply::readyRead, &boucle, lire);
    QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    // A safety net over the transfer time-out, should the request never finish.
    QTimer::singleShot(delaiMs + 5000, &boucle, [&] { reponse->abort(); });
    if (!reponse->isFinished()) boucle.exec();
    // Picks up bytes left unread after the last readyRead, including those of a reply already
    // finished before the loop would have run.
    lire();

    // The HTTP status is not looked at, but a transfer that got no HTTP answer
    // at all (refused, unknown host, time-out, cancelled) gives nothing.
    const bool aRepondu = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QNetworkReply::NetworkError erreur = reponse->error();
    // Qt's codes below ContentAccessDenied are connection, host, time-out and proxy failures;
    // codes from it upward are HTTP-level errors such as 404, whose body is still returned.
    const bool echecTransport = erreur != QNetworkReply::NoError && erreur < QNetworkReply::ContentAccessDenied;
    reponse->deleteLater();
    enCours = false;
    if (tropLong || !aRepondu || echecTransport) return {};
    return Windows1252VersUtf8(std::string_view(corps.constData(), static_cast<size_t>(corps.size())));
}

}  // namespace korvane
