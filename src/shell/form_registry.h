#pragma once

#include <QString>

class QDialog;

namespace tervona {

// A window counts as open exactly while it is shown modally through
// ShowFormModal; rules elsewhere ask by the window's name (its object
// name, e.g. "K_OgrenimF").
bool isFormOpen(const QString& formName);

// Registers a window as open for the life of the object.
class OpenFormScope {
public:
    explicit OpenFormScope(QString formName);
    ~OpenFormScope();
    OpenFormScope(const OpenFormScope&) = delete;
    OpenFormScope& operator=(const OpenFormScope&) = delete;

private:
    QString name_;
};

// Shows the dialog modally under its object name, then deletes it;
// returns the dialog's result.
int ShowFormModal(QDialog* form);

} // namespace tervona
