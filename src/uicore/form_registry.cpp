#include "uicore/form_registry.h"

#include <QDialog>
#include <memory>

namespace tervona {

int ShowFormModal(QDialog* form)
{
    std::unique_ptr<QDialog> owned(form);
    OpenFormScope open(form->objectName());
    return form->exec();
}

} // namespace tervona
