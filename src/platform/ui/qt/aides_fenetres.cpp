/*
 * Gathers helpers the windows use on their controls: enabling a container's direct children,
 * converting between twips and pixels, moving the pointer, the wait cursor and choosing which
 * control takes the focus. Colours pass as 0x00BBGGRR integers through CouleurQt and CouleurVB.
 */
#include "platform/ui/qt/aides_fenetres.h"

#include <QCursor>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/focus_utilisateur.h"
#include "platform/ui/qt/formes.h"

namespace korvane {

namespace {
constexpr int32_t kGris = 0x808080;
constexpr int32_t kGrisClair = 0xC0C0C0;
}  // namespace

void ActiverCadre(QWidget* fenetre, QWidget* conteneur, bool activer) {
    if (!fenetre || !conteneur) return;
    const auto controles = fenetre->findChildren<QWidget*>();
    for (QWidget* c : controles) {
        // Only direct children change. Nested controls keep their own state while their container
        // is enabled or disabled as a single child.
        if (c->parentWidget() != conteneur) continue;
        if (qobject_cast<QDialog*>(c)) continue;
        if (auto* f = qobject_cast<Forme*>(c)) {
            // A shape gets a border of 0 (black) when enabled and kGris when disabled.
            f->setBorderColor(activer ? 0 : kGris);
            continue;
        }
        if (qobject_cast<Trait*>(c)) continue;
        c->setEnabled(activer);
    }
    if (conteneur->objectName().startsWith(QLatin1String("frame"), Qt::CaseSensitive)) {
        // The caption is drawn with the window text colour. Frames inside keep
        // their own caption colour: they must not inherit this one.
        std::vector<std::pair<QGroupBox*, QPalette>> cadresInternes;
        // Group boxes with no palette of their own are saved with their current, inherited palette
        // before the container's palette changes.
        for (QGroupBox* g : conteneur->findChildren<QGroupBox*>())
            if (!g->testAttribute(Qt::WA_SetPalette)) cadresInternes.emplace_back(g, g->palette());
        QPalette p = conteneur->palette();
        const QColor couleur = CouleurQt(activer ? 0 : kGrisClair);
        for (auto groupe : {QPalette::Active, QPalette::Inactive}) p.setColor(groupe, QPalette::WindowText, couleur);
        conteneur->setPalette(p);
        for (auto& [g, palette] : cadresInternes) {
            for (auto groupe : {QPalette::Active, QPalette::Inactive})  // pinned, not inherited
                palette.setColor(groupe, QPalette::WindowText, palette.color(groupe, QPalette::WindowText));
            g->setPalette(palette);
        }
    }
}

int32_t CouleurTitreCadre(const QWidget* cadre) {
    // Reads the active WindowText colour, and gives 0 (black) for a null frame.
    return cadre ? CouleurVB(cadre->palette().color(QPalette::Active, QPalette::WindowText)) : 0;
}

float PixelsEnTwips(int16_t pixels) { return static_cast<float>(pixels) * static_cast<float>(TwipsPerPixelX()); }

int32_t TwipsEnPixels(int32_t twips, double twipsParPixel) {
    // Half to even, as the program's conversions to whole numbers.
    const double pixels = std::nearbyint(twips / twipsParPixel);
    // For example, TwipsEnPixels(5, 2) gives 2.5, which rounds to 2 under the default rounding
    // mode, and 3 twips give 1.5, which rounds to 2.
    constexpr double bas = std::numeric_limits<int32_t>::min(), haut = std::numeric_limits<int32_t>::max();
    // 0/0 gives NaN, which becomes 0. A zero ratio with nonzero twips gives an infinity, which is
    // clamped to the int32 limits.
    return static_cast<int32_t>(std::isnan(pixels) ? 0.0 : std::clamp(pixels, bas, haut));
}

bool PlacerCurseurSouris(QWidget* controle, int32_t x, int32_t y) {
    if (!controle) return false;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
    const QPoint ecran = controle->mapToGlobal(QPoint(TwipsEnPixels(x, TwipsPerPixelX()), TwipsEnPixels(y, TwipsPerPixelY())));
    QCursor::setPos(controle->screen() ? controle->screen() : QGuiApplication::primaryScreen(), ecran);
    // Success is judged by reading the pointer back. It is false if the system ignored the move or
    // placed the pointer elsewhere.
    return QCursor::pos() == ecran;
}

void MontrerSablier(bool occupe) {
    // Qt stacks override cursors, so each true needs one matching false. Sablier pairs them.
    if (occupe)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

QWidget* DonnerLeFocusAUnControle(QWidget* fenetre, QWidget* prefere) {
    if (!fenetre) return nullptr;
    QWidget* choisi = nullptr;
    // Read before any focus change below, since giving the focus may alter it.
    QWidget* laisse = FocusLaisse(fenetre);
    // prefere is tried first, so a usable prefere wins even when the keys were left on the window
    // itself. The earlier candidates are tried as click focus, the Tab walk as tab focus.
    if (PrendLeFocus(fenetre, prefere, Qt::ClickFocus))
        choisi = prefere;
    else if (laisse == fenetre)
        return nullptr;  // the keys were left on the window itself
    else if (PrendLeFocus(fenetre, laisse, Qt::ClickFocus))
        choisi = laisse;
    else if (QWidget* dernier = fenetre->focusWidget(); PrendLeFocus(fenetre, dernier, Qt::ClickFocus))
        choisi = dernier;
    else
        for (QWidget* w = fenetre->nextInFocusChain(); w && w != fenetre; w = w->nextInFocusChain())
            if (PrendLeFocus(fenetre, w, Qt::TabFocus)) {
                // The walk stops on coming back round to fenetre, so it never loops forever and
                // never picks the window itself.
                choisi = w;
                break;
            }
    // Nothing changes when no candidate was found, and nullptr is returned.
    if (choisi) choisi->setFocus(Qt::OtherFocusReason);
    return choisi;
}

}  // namespace korvane
