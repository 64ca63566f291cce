/*
 * Lets the user pick a branch code. The hook's own search is used when it is set; otherwise a list
 * is read from the SUBE table and shown through QInputDialog. Codes and display items are appended
 * in step, so the index of the chosen item gives its code.
 */
#include "shell/login/branch_choice.h"

#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "shell/login/login_hooks.h"

#include <QInputDialog>
#include <QStringList>

namespace tervona::login {

std::optional<QString> ChooseBranchCode(D_Genel& genel, const LoginHooks& hooks, QWidget* parent)
{
    if (hooks.chooseBranch)
        return hooks.chooseBranch(parent);

    QStringList codes;
    QStringList items;
    genel.Tervona_Tr.ensureStarted();
    {
        fb::Statement st(genel.Tervona_DB, genel.Tervona_Tr);
        st.prepare(QStringLiteral("SELECT SUBEKODU, SUBEADI FROM SUBE ORDER BY SUBEKODU"));
        auto cursor = st.openCursor();
        while (cursor->fetch()) {
            const QString code = cursor->value(0).toString().trimmed();
            codes << code;
            items << code + QStringLiteral(" - ") + cursor->value(1).toString().trimmed();
        }
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Şube Seçiniz"), QStringLiteral("Şube :"),
                                                 items, 0, false, &ok);
    // An empty table yields nothing even when the dialog was accepted. The list is not editable,
    // so an accepted choice is always one of the items.
    if (!ok || items.isEmpty())
        return std::nullopt;
    return codes.value(items.indexOf(chosen));
}

} // namespace tervona::login
