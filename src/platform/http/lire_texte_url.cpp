#include "platform/http/lire_texte_url.h"

#include <QByteArray>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace korvane {

namespace {

// Windows-1252 bytes 0x80..0x9F; the five bytes the code page leaves undefined
// keep their C1 code point, as the system's own conversion does.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string Cp1252VersUtf8(const QByteArray& octets) {
    std::string r;
    r.reserve(octets.size());
    for (const char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        const char16_t u = (b >= 0x80 && b < 0xA0) ? kCp1252[b - 0x80] : b;
        if (u < 0x80) {
            r += static_cast<char>(u);
        } else if (u < 0x800) {
            r += static_cast<char>(0xC0 | (u >> 6));
            r += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (u >> 12));
            r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return r;
}

bool enCours = false;

}  // namespace

std::string LireTexteURL(const std::string& adresse, int delaiMs) {
    if (enCours) return {};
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
    lire();

    // The HTTP status is not looked at, but a transfer that got no HTTP answer
    // at all (refused, unknown host, time-out, cancelled) gives nothing.
    const bool aRepondu = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QNetworkReply::NetworkError erreur = reponse->error();
    const bool echecTransport = erreur != QNetworkReply::NoError && erreur < QNetworkReply::ContentAccessDenied;
    reponse->deleteLater();
    enCours = false;
    if (tropLong || !aRepondu || echecTransport) return {};
    return Cp1252VersUtf8(corps);
}

}  // namespace korvane
