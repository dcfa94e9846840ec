#include "design4x/ui/CPX_DessinVue3D.h"

#include <GL/freeglut.h>

#include <utility>

#include "design4x/etat.h"
#include "design4x/vue3d.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "platform/ui/evenements_lecture.h"
#include "shell/boucle_imbriquee.h"

namespace korvane {

static_assert(ToucheHautVue3D == GLUT_KEY_UP && ToucheBasVue3D == GLUT_KEY_DOWN);
static_assert(BoutonGaucheVue3D == GLUT_LEFT_BUTTON && BoutonMilieuVue3D == GLUT_MIDDLE_BUTTON &&
              BoutonDroitVue3D == GLUT_RIGHT_BUTTON);
static_assert(BoutonEnfonceVue3D == GLUT_DOWN && BoutonRelacheVue3D == GLUT_UP);

namespace {

// The longest wait of a turn of the loop while nothing comes, milliseconds:
// woken up by the display's events and the program's, the loop sleeps while
// the preview is left alone; without its display's connection it polls.
constexpr int kVeilleVue3D = 1000;
constexpr int kPauseBoucleVue3D = 10;

std::function<EtatAffichage3D()>& Sonde() {
    static std::function<EtatAffichage3D()> s;
    return s;
}

void Redessiner() {
    if (FenetreVue3D != 0) glutPostWindowRedisplay(FenetreVue3D);
}

}  // namespace

std::function<EtatAffichage3D()> InstallerSondeAffichage3D(std::function<EtatAffichage3D()> sonde) {
    return std::exchange(Sonde(), std::move(sonde));
}

void AfficherVue3D() {
    if (FenetreVue3D != 0) {
        // The camera stays; the new vertices show at the next redraw.
        Redessiner();
        return;
    }
    switch (Sonde() ? Sonde()() : SonderAffichage3D()) {
        case EtatAffichage3D::SansAffichage:
            MsgBox(TexteAjoute("vue3d_sans_affichage"), vbOKOnly + vbCritical, TitreAjoute("vue3d_sans_affichage"));
            return;
        case EtatAffichage3D::SansOpenGL:
            MsgBox(Messages[45], vbOKOnly + vbCritical, Titres[45]);
            return;
        case EtatAffichage3D::Pret:
            break;
    }

    int nombreArguments = 0;
    char vide[] = "";
    char* arguments[] = {vide, nullptr};
    glutInit(&nombreArguments, arguments);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(LargeurFenetreVue3D, HauteurFenetreVue3D);
    glutInitWindowPosition(0, 0);
    const int fenetre = glutCreateWindow("Korvane - 3D OpenGL");
    LibererSondeAffichage3D();
    if (fenetre <= 0) {
        glutExit();
        MsgBox(Messages[45], vbOKOnly + vbCritical, Titres[45]);
        return;
    }
    FenetreVue3D = fenetre;
    // Closing the window ends the loop, not the program.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutCloseFunc(FermetureVue3D);
    glutDisplayFunc(AffichageVue3D);
    glutIdleFunc(AttenteVue3D);
    glutSpecialFunc(ToucheSpecialeVue3D);
    glutMouseWheelFunc(MoletteVue3D);
    glutMouseFunc(SourisVue3D);
    glutMotionFunc(MouvementSourisVue3D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    InitialiserCameraVue3D();

    {
        // Leaving the 4-axis mode or closing the program closes the preview:
        // the loop returns at its next turn, and the way out goes ahead then.
        bool fermer = false;
        const BoucleImbriquee boucle([&fermer] { fermer = true; });
        while (FenetreVue3D != 0) {
            if (fermer) {
                // As its close button: freeglut lets the window go in its event turn.
                glutDestroyWindow(FenetreVue3D);
                glutMainLoopEvent();
                FermetureVue3DAppliquee();
                break;
            }
            glutMainLoopEvent();
            if (FenetreVue3D == 0) break;
            // The program's events in turns with freeglut's, waiting for the
            // first of either while none comes.
            const int connexion = ConnexionVue3DAuRepos();
            if (connexion >= 0) AttendreEvenementOuLecture(connexion, kVeilleVue3D);
            else if (connexion == ConnexionVue3DOccupee) DoEvents();
            else AttendreEvenement(kPauseBoucleVue3D);
        }
        // freeglut may only be initialised again after it has been ended.
        LacherContexteVue3D();
        glutExit();
    }
}

void FermetureVue3D() { FermetureVue3DAppliquee(); }

void AttenteVue3D() {}

void AffichageVue3D() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The aspect stays 1 whatever the window's shape.
    gluPerspective(AngleChampVue3D, 1.0, ProcheVue3D, LointainVue3D);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(CentreVue3DX, CentreVue3DY, DistanceVue3D, CentreVue3DX, CentreVue3DY, 0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glRotated(AngleVue3DX, 1, 0, 0);
    glRotated(AngleVue3DY, 0, 1, 0);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const int32_t paires = PairesVue3D();
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 1; i <= paires; ++i) {
        glColor4f(1, 0, 0, 0.5f);
        glVertex3d(PointsVue3DE[i].X, PointsVue3DE[i].Y, PointsVue3DE[i].Z);
        glColor4f(0, 0, 1, 0.5f);
        glVertex3d(PointsVue3DS[i].X, PointsVue3DS[i].Y, PointsVue3DS[i].Z);
    }
    glEnd();
    glColor4f(1, 0, 0, 1);
    glBegin(GL_LINE_STRIP);
    for (const TypePoint3D& p : PointsVue3DE) glVertex3d(p.X, p.Y, p.Z);
    glEnd();
    glColor4f(0, 0, 1, 1);
    glBegin(GL_LINE_STRIP);
    for (const TypePoint3D& p : PointsVue3DS) glVertex3d(p.X, p.Y, p.Z);
    glEnd();
    glDisable(GL_BLEND);

    glPopMatrix();
    glutSwapBuffers();
}

void ToucheSpecialeVue3D(int touche, int, int) {
    if (ToucheSpecialeVue3DAppliquee(touche)) Redessiner();
}

void MoletteVue3D(int, int direction, int, int) {
    if (MoletteVue3DAppliquee(direction)) Redessiner();
}

void SourisVue3D(int bouton, int etat, int x, int y) {
    if (SourisVue3DAppliquee(bouton, etat, x, y)) Redessiner();
}

void MouvementSourisVue3D(int x, int y) {
    if (MouvementSourisVue3DApplique(x, y)) Redessiner();
}

}  // namespace korvane
