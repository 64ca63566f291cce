#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tervona {

class D_Genel;

// The data sets of both data modules with an edit or insert not yet
// posted, by name.
QStringList PendingEdits(D_Genel& genel);

// How the program ends on a signal: as "Kapat" does, without its question.
// Pending edits are dropped, not saved, and the error log says which; the
// main window's closing steps run (the notes write their windows'
// places); every transaction is rolled back and both connections closed.
// reason names the signal in the log.
void EndWithoutQuestion(D_Genel& genel, const std::function<void()>& closingSteps, const QString& reason);

} // namespace tervona
