/*
 * Counts open windows by name in one process-wide table: each OpenFormScope adds one while it
 * lives, so a name stays open until its last scope ends.
 */
#include "common/open_forms.h"

#include <QHash>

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

} // namespace tervona
