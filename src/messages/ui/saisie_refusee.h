#pragma once
// The input error of a number box (message 10), shown by the windows whose
// boxes have no error of their own.

class QLineEdit;

namespace korvane {

// Message 10, then the box's text selected for the user to type over.
void RefuserNombreSaisi(QLineEdit* boite);

}  // namespace korvane
