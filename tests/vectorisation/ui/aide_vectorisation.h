#pragma once
// The vectorisation window in the tests: shown (not modal) with a client
// area that leaves a visible zone of 560 x 445 pixels, the dialogs scripted,
// the French texts; pictures written into a temporary folder to be opened.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "core/nombres.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "vectorisation/etat.h"
#include "vectorisation/ui/frmVectorisation.h"
#include "vectorisation/ui/image_travail.h"

namespace korvane::test {

inline QString Donnees(const char* nom) { return QStringLiteral(KORVANE_TEST_DATA "/vectorisation/") + nom; }

class BancVectorisation {
public:
    BancVectorisation() {
        Langue = "Francais";
        DefinirSeparateurDecimal(".");
        ReinitialiserEtatVectorisation();
    }
    ~BancVectorisation() { delete f; }

    // A new window shown; 790 x 486 gives the container 575 x 460.
    frmVectorisation* Ouvrir(QSize client = QSize(790, 486)) {
        delete f;
        f = new frmVectorisation();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->resize(client);
        f->show();
        return f;
    }

    // A picture of one colour written as a .bmp; its path.
    std::string Image(int w, int h, QColor couleur = Qt::white, const char* nom = "image.bmp") {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(couleur);
        const QString chemin = dossier.filePath(QString::fromLatin1(nom));
        image.save(chemin, "BMP");
        return chemin.toStdString();
    }

    // Opens a file through the open button, the chooser answering chemin.
    void OuvrirFichier(const std::string& chemin) {
        d->fichiers = {chemin};
        f->cmdOuvrirOuCollerImage[0]->click();
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> m;
        for (const auto& b : d.fake.boites) m.push_back(b.prompt);
        return m;
    }

    QTemporaryDir dossier;
    DialoguesDeTest d;
    frmVectorisation* f = nullptr;
};

}  // namespace korvane::test
