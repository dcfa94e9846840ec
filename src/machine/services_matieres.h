#pragma once
// Choosing a machine table rebuilds the material base of the new table and the
// material lists of the 4-axis windows; saving one rebuilds the default
// material from the table. These belong to the materials part,
// which sits above this one: it installs its services here at program start
// (main wires them). Until then a recording stand-in is in place, which does
// nothing; tests install their own to see the calls.

#include <string>
#include <vector>

namespace korvane {

class ServicesMatieres {
public:
    virtual ~ServicesMatieres() = default;
    // Rebuilds the material base of MachineCourante. False when the INI could
    // not be read (the message has been shown; nothing was loaded).
    virtual bool ChargerMatieres() = 0;
    // Refills the material lists of the 4-axis cutting and materials windows
    // and makes the material in use current in them.
    virtual void RemplirCombosMatieres4Axes() = 0;
    // Element 0 of the material base, "Par defaut", from the defaults of
    // MachineCourante. A zero default speed becomes 4.0 in the table and in its
    // INI section, after message 228.
    virtual void ConstruireMatiereParDefaut() = 0;
};

// The services in use (never null).
ServicesMatieres& Matieres();
// Installs s (not owned) and returns the previous one; nullptr restores the stand-in.
ServicesMatieres* InstallerServicesMatieres(ServicesMatieres* s);

// The stand-in: records every call by name, in order.
class ServicesMatieresEnregistres : public ServicesMatieres {
public:
    std::vector<std::string> appels;
    bool resultatChargement = true;
    bool ChargerMatieres() override {
        appels.push_back("ChargerMatieres");
        return resultatChargement;
    }
    void RemplirCombosMatieres4Axes() override { appels.push_back("RemplirCombosMatieres4Axes"); }
    void ConstruireMatiereParDefaut() override { appels.push_back("ConstruireMatiereParDefaut"); }
};

}  // namespace korvane
