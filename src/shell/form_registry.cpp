/*
 * Counts, per window name, the modal showings now running. OpenFormScope adds one for its own
 * lifetime and drops the entry when the count reaches zero. ShowFormModal wraps exec in such a
 * scope and deletes the dialog afterwards.
 */
#include "shell/form_registry.h"

#include <QDialog>
#include <QHash>
#include <memory>

namespace tervona {

namespace {

QHash<QString, int>& openForms()
{
    static QHash<QString, int> forms;
    return forms;
}

} // namespace

bool isFormOpen(const QString& formName)
{
    return openForms().value(formName) > 0;
}

OpenFormScope::OpenFormScope(QString formName) : name_(std::move(formName))
{
    ++openForms()[name_];
}

OpenFormScope::~OpenFormScope()
{
    if (--openForms()[name_] <= 0)
        openForms().remove(name_);
}

int ShowFormModal(QDialog* form)
{
    // Declared before the scope, so it is destroyed after it: the count falls before the dialog is
    // deleted.
    std::unique_ptr<QDialog> owned(form);
    OpenFormScope open(form->objectName());
    return form->exec();
}

} // namespace tervona
