/*
 * Connects the messaging module to its windows. The constructor installs wait-form hooks into
 * module_.hooks, and the destructor empties them. Each show function creates a dialog, passes it
 * through the optional dress callback and shows it modally with ShowFormModal. chooseTemplate
 * returns the text picked in the template window, and menuEntry maps a menu place to a window or a
 * gateway command.
 */
#include "messaging/ui/messaging_windows.h"

#include "messaging/sms_recipient_filter.h"
#include "messaging/sms_texts.h"
#include "messaging/ui/bulk_sms_window.h"
#include "messaging/ui/sms_template_window.h"
#include "common/ui/filter_form.h"
#include "uicore/form_registry.h"
#include "uicore/wait_form.h"

#include <QApplication>
#include <QPointer>
#include <memory>

namespace tervona {

MessagingWindows::MessagingWindows(MessagingModule& module, ReferenceWindows& reference)
    : module_(module), reference_(reference)
{
    // The window the clerk works in gets the keyboard back after the wait
    // form, which takes it while it shows.
    auto active = std::make_shared<QPointer<QWidget>>();
    // Both hooks share one QPointer through the shared_ptr. If the remembered window is destroyed
    // during the wait, the pointer becomes null and endWait skips activating it.
    module_.hooks.beginWait = [active] {
        *active = QApplication::activeWindow();
        ShowWaitForm();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    module_.hooks.endWait = [active] {
        // Undoes beginWait in reverse order: the cursor is restored first, then the wait form is
        // hidden.
        QApplication::restoreOverrideCursor();
        HideWaitForm();
        if (QWidget* window = active->data())
            window->activateWindow();
    };
}

MessagingWindows::~MessagingWindows()
{
    // After destruction the module holds no hooks from this object.
    module_.hooks = {};
}

void MessagingWindows::showBulkSms(QWidget* parent)
{
    auto* window = new BulkSmsWindow(*this, parent);
    if (dress)
        dress(window);
    ShowFormModal(window);
}

void MessagingWindows::showBulkSmsFor(QWidget* parent, const QString& memberKeys, bool birthday)
{
    auto* window = new BulkSmsWindow(*this, parent);
    // If select() throws, the half-built window is deleted before the exception goes on. The
    // QPointer yields null if the window is already gone, and deleting null does nothing.
    QPointer<BulkSmsWindow> guard(window);
    window->setPresetMembers(memberKeys);
    // Set before select(), so the first selection already lists only members with a mobile number.
    window->filterForm()->setValue(sms_filter::kMobileOnly, true);
    try {
        // Runs before the window is shown, while the preset keys still apply.
        window->select();
    } catch (...) {
        delete guard.data();
        throw;
    }
    if (birthday)
        window->setMessage(sms_texts::kBirthdayMessage);
    if (dress)
        dress(window);
    ShowFormModal(window);
}

std::optional<QString> MessagingWindows::chooseTemplate(QWidget* parent)
{
    auto* window = new SmsTemplateWindow(parent);
    if (dress)
        dress(window);
    // ShowFormModal deletes the window; the choice is taken before.
    QString chosen;
    // Writes into the local chosen while ShowFormModal runs, before the window is deleted.
    QObject::connect(window, &QDialog::accepted, window, [window, &chosen] { chosen = window->chosen(); });
    if (ShowFormModal(window) != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}

void MessagingWindows::menuEntry(int place, QWidget* parent)
{
    switch (place) {
    case 0:
        module_.startGateway(SmsGatewayCommand::Single);
        break;
    case 1:
        showBulkSms(parent);
        break;
    case 2:
        module_.startGateway(SmsGatewayCommand::Report);
        break;
    case 3:
        module_.startGateway(SmsGatewayCommand::Credit);
        break;
    case 4:
        module_.startGateway(SmsGatewayCommand::Account);
        break;
    // Places outside 0 to 4 do nothing.
    default:
        break;
    }
}

} // namespace tervona
