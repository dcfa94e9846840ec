#include "platform/ui/qt/fermetures.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <vector>

#include "platform/ui/qt/filtre_application.h"

namespace korvane {

namespace {

class SuiviFermetures : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() != QEvent::Close || !objet->isWindowType()) return false;
        if (objet == relivree_) {
            // The close handed on below: delivered as usual.
            relivree_ = nullptr;
            return false;
        }
        if (std::find(enCours_.begin(), enCours_.end(), objet) != enCours_.end()) {
            // Asked again while the first request is still being decided.
            e->ignore();
            return true;
        }
        // The close is delivered here, so that its end is known: until then
        // the window's close is under way.
        enCours_.push_back(objet);
        relivree_ = objet;
        QCoreApplication::sendEvent(objet, e);
        relivree_ = nullptr;
        enCours_.erase(std::find(enCours_.begin(), enCours_.end(), objet));
        return true;
    }

private:
    std::vector<const QObject*> enCours_;  // windows whose close is being decided
    const QObject* relivree_ = nullptr;
};

SuiviFermetures* suivi = nullptr;

}  // namespace

void InstallerSuiviFermetures() { InstallerFiltreApplication(suivi); }

}  // namespace korvane
