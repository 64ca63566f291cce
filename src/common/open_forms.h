#pragma once

#include <QString>

namespace tervona {

// A window counts as open exactly while it is shown modally through
// ShowFormModal (or an OpenFormScope lives); rules elsewhere ask by the
// window's name (its object name, e.g. "K_OgrenimF").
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

} // namespace tervona
