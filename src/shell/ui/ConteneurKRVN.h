#pragma once
// The container of the 4-axis mode: the tab bar SSTabModeSoft above a
// multi-document area holding the design window (tab 0), the cutting window
// (tab 1) and the children shown in front of them (materials, manual moves).

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>

#include <array>
#include <functional>

#include "core/fenetres_conception.h"

class QKeyEvent;

namespace korvane {

// The windows of the two tabs install their creator (the window, made each
// time the container opens, as a widget the container shows frameless). A tab
// without one shows an empty page.
using CreateurFenetreConteneur = std::function<QWidget*()>;
void InstallerCreateurFenetreConteneur(int16_t onglet, CreateurFenetreConteneur creer);

class ConteneurKRVN : public QMainWindow, public InterfaceConteneurKRVN {
public:
    // The container, loaded on first use.
    static ConteneurKRVN& Instance();
    static bool EstCharge() { return instance_ != nullptr; }

    QTabBar* SSTabModeSoft;
    QMdiArea* zoneEnfants;
    // The windows of the two tabs (their frameless subwindows).
    std::array<QMdiSubWindow*, 2> fenetresOnglets{};

    // InterfaceConteneurKRVN
    void AfficherOnglet(int16_t n) override;
    int16_t OngletAffiche() const override;
    void DefinirLegendeOnglet(int16_t n, const std::string& legende) override;
    std::string LegendeOnglet(int16_t n) const override;
    void ActiverOnglets(bool actif) override;
    bool OngletsActifs() const override;

    // Sizes the children from the container's size.
    void MDIForm_Resize();
    // A child shown in front at the given place (pixels of the area).
    void AfficherEnfant(QWidget* fenetre, const QRect& place);
    // The cutting window's place and size in the area.
    QRect PlaceFenetreDecoupe() const;
    // Something over the window in use or in its way has ended (a child shown
    // in front gone, a run over): the window in use is active again, in front,
    // and a control of it has the keys: prefere when it can take them, else
    // the one that had them last, else the first Tab reaches.
    void RendreLeClavier(QWidget* prefere = nullptr);
    // Leaves the 4-axis mode for the chooser once its questions are answered:
    // the windows of the caller's that must go first (fermerFenetres), then
    // no question, the settings are written, the container closes and the
    // chooser shows again. Under the 3D preview's loop, the preview is closed
    // and all of it done as the loop returns (QuitterModeApresBoucles).
    void RetournerAuChoix(const std::function<void()>& fermerFenetres = {});

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ConteneurKRVN();
    void Form_Load();
    void SSTabModeSoft_Change(int nouvelOnglet);
    QMdiSubWindow* Enfant(QWidget* fenetre);
    // A key of the area's window cycling, reaching one of its windows: taken
    // (true), and the tab changed when the tab bar allows it.
    bool CyclageFenetres(QKeyEvent* k);
    // The area made a window active. A window of a tab is active only under
    // its tab: brought forward any other way (a control of it given the
    // focus), the window in use is made active again.
    void SousFenetreActivee(QMdiSubWindow* s);
    // The window in use under the tab: the last one made active by right
    // (a child shown in front of the tab's window), else the tab's window.
    QMdiSubWindow* FenetreEnService(const QMdiSubWindow* sauf = nullptr) const;
    // The keys go only to the window in use: when the window of the other
    // tab is active or holds the focus (a handler of it took the focus back
    // while it was being left), or, after a change of tab, the focus is not
    // in the window shown (montree), the window in use is made active again,
    // in front, and given the focus.
    void GarderLeClavier(QMdiSubWindow* montree = nullptr);

    bool legendesEnCours_ = false;
    bool fermetureReportee_ = false;  // a close waits for a loop's return
    int ongletPrecedent_ = 0;  // the tab in use, once its change was accepted
    QPointer<QMdiSubWindow> activeAcceptee_;  // the window last made active by right
    bool verificationClavier_ = false;         // a check of the focus is posted
    QList<QPointer<QMdiSubWindow>> enfants_;
    static inline QPointer<ConteneurKRVN> instance_;
};

// Installs the 4-axis mode: the chooser's opener (the container on its design
// tab), the container behind InterfaceConteneurKRVN, and the host of the
// children shown in front of the cutting window.
void InstallerConteneurKRVN();

}  // namespace korvane
